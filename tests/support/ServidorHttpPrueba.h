#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

// A loopback HTTP server for one test: answers GET requests by path from a table; unknown paths get
// a 404 error page.
class ServidorHttpPrueba : public QObject {
    Q_OBJECT
public:
    struct Respuesta {
        int estado = 200;
        QByteArray tipo = "text/plain";
        QByteArray cuerpo;
        bool sinLargo = false;        // no Content-Length: the body ends when the connection closes
        int trozos = 1;               // the body goes out in this many writes, 20 ms apart
        bool sinRespuesta = false;    // the request is left hanging
        int pausa = 20;               // milliseconds between two writes of the body
        qint64 largoDeclarado = -1;   // the Content-Length sent in place of the body's own, when not negative
        QByteArray codificacion;      // a Content-Encoding header, when not empty
        QByteArray ubicacion;         // a Location header (with a 3xx status), when not empty
        int trozosEnviados = -1;      // when not negative, only this many writes go out; the connection stays open
        bool cabecerasSinFin = false; // after the status line one more header every `pausa` ms, for ever
    };

    ServidorHttpPrueba();
    // "http://127.0.0.1:<port>"
    QString direccion() const;
    void responder(const QString& ruta, const Respuesta& respuesta);
    void responder(const QString& ruta, const QByteArray& cuerpo, const QByteArray& tipo = "text/plain");
    const QStringList& pedidos() const { return m_pedidos; }
    // Points the program's update server setting at this server.
    void configurarComoServidor() const;

private:
    void atender(QTcpSocket* socket);

    QTcpServer m_servidor;
    QHash<QString, Respuesta> m_respuestas;
    QStringList m_pedidos;
};
