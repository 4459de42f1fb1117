#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>

class QNetworkReply;
class QTimer;

// Gives a transfer up: a server that sends nothing for a while, or has not finished within its deadline,
// has failed. A silent server, a drip or endless headers would otherwise hold a transfer for ever.
class VigiaTransferencia : public QObject {
    Q_OBJECT
public:
    struct Plazos {
        std::chrono::milliseconds inactividad{30000};
        std::chrono::milliseconds instalador{30 * 60 * 1000};
        std::chrono::milliseconds firma{30000};
    };
    // The same for every transfer of the program; tests shorten them.
    static Plazos plazos();
    static void setPlazos(const Plazos& plazos);

    explicit VigiaTransferencia(QObject* parent);

    // Watches `respuesta`: each byte it brings restarts the idle time; the whole must end within `plazo`.
    void vigilar(QNetworkReply* respuesta, std::chrono::milliseconds plazo);
    void reiniciarInactividad();
    // Stops the clocks and lets go of the reply: nothing it still does counts.
    void detener();
    // The deadline passed (not only the idle time).
    bool vencido() const { return m_vencido; }

signals:
    void agotado();

private:
    QPointer<QNetworkReply> m_respuesta;
    QTimer* m_inactividad;
    QTimer* m_plazo;
    bool m_vencido = false;
};
