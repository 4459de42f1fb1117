#pragma once

#include <QByteArray>
#include <QDialog>
#include <QPoint>
#include <QStringList>
#include <chrono>
#include <functional>

class QGroupBox;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTimer;

// The update check: fetches the version file, compares its release date with the program's own and,
// when newer, offers to hand over to the update program. Hidden until a valid answer arrives.
class frmUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmUpdate(QWidget* parent = nullptr);
    ~frmUpdate() override;

    // The longest version file taken from the server.
    static constexpr qint64 kLargoMaximoVersion = 64 * 1024;
    // How long the server may take for its whole answer (30 s); tests shorten it.
    static std::chrono::milliseconds esperaMaxima();
    static void setEsperaMaxima(std::chrono::milliseconds espera);

    // Runs the pending events, holding back the user's input as a modal window would, until the
    // server's answer has been handled.
    void esperarRespuesta();
    bool esperando() const { return m_respuesta != nullptr; }

    void Command1_Click();
    void Command2_Click();
    void Label4_Click() { Command2_Click(); }
    void Timer1_Timer();
    void done(int resultado) override;

    // True once the dialog unloaded itself (no update, error, close).
    bool descargado() const { return m_descargado; }
    bool enlaceResaltado() const { return m_resaltado; }
    const QStringList& List1() const { return m_list1; }
    QTimer* Timer1() const { return m_timer1; }
    // Where the link-hover timer reads the mouse (tests replace it).
    void setPosicionCursor(std::function<QPoint()> posicion) { m_posicionCursor = std::move(posicion); }

signals:
    // The server's answer has been handled, whatever it was.
    void respuestaProcesada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    void crearControles();
    void Form_Load();
    void Inet1_Cabeceras();
    void Inet1_Datos();
    void Inet1_Terminado();
    void Inet1_TiempoAgotado();
    void Text2_Change(const QString& texto);
    void mostrarNuevaVersion(const QString& version);
    void fallo(const QString& texto);
    void terminarPedido();
    void descargar();
    void quitarSubrayado();

    QGroupBox* m_frame1 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QGroupBox* m_frame3 = nullptr;
    QLabel* m_label6 = nullptr;
    QLabel* m_label7 = nullptr;
    QLabel* m_label4 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QTimer* m_timer1 = nullptr;
    QTimer* m_espera = nullptr;
    QNetworkAccessManager* m_inet1 = nullptr;
    QNetworkReply* m_respuesta = nullptr;
    QByteArray m_cuerpo;
    QStringList m_list1;
    bool m_resaltado = false;
    bool m_descargado = false;
    std::function<QPoint()> m_posicionCursor;
};
