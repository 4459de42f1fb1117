#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Starts another program on its own, with an argument list (never through a shell). Tests install a
// ProcesoGrabado, which records the request and answers it instead.

// True when the program started.
bool IniciarProceso(const QString& programa, const QStringList& argumentos = {});

// A command line as a settings value gives it ("libreoffice --calc") split into program and arguments;
// quotes group words, nothing else of a shell applies. Empty for an empty line.
QStringList PartesLineaComando(const QString& linea);

struct ProcesoPedido {
    QString programa;
    QStringList argumentos;
};

class ProcesoGrabado {
public:
    ProcesoGrabado();
    ~ProcesoGrabado();
    ProcesoGrabado(const ProcesoGrabado&) = delete;
    ProcesoGrabado& operator=(const ProcesoGrabado&) = delete;

    // Whether the next starts succeed (they do unless set otherwise).
    void setResultado(bool resultado) { m_resultado = resultado; }
    const std::vector<ProcesoPedido>& pedidos() const { return m_pedidos; }

    bool iniciar(const QString& programa, const QStringList& argumentos);

private:
    bool m_resultado = true;
    std::vector<ProcesoPedido> m_pedidos;
    ProcesoGrabado* m_anterior;
};
