/*
 * Serves HTTP on loopback for tests. Each connection buffers its input until the header block
 * ends, records the request path in m_pedidos, and is answered once by atender. atender looks the
 * path up in m_respuestas, or makes a 404 page, and writes the headers; the body goes out in timed
 * pieces, or never, or as endless headers, as the Respuesta fields say. Answers should be set with
 * responder before a request arrives, since atender reads the table at answer time.
 */
#include "support/ServidorHttpPrueba.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

ServidorHttpPrueba::ServidorHttpPrueba() {
    // Port 0 by default, so the system picks a free port; direccion reads it back.
    m_servidor.listen(QHostAddress::LocalHost);
    connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = m_servidor.nextPendingConnection()) {
            // A buffer per connection, shared by that socket's readyRead lambda, collects partial
            // reads.
            auto buffer = std::make_shared<QByteArray>();
            connect(s, &QTcpSocket::readyRead, this, [this, s, buffer] {
                buffer->append(s->readAll());
                // The "atendido" property makes sure a socket gets only one answer even if more
                // data arrives after the blank line.
                if (buffer->contains("\r\n\r\n") && !s->property("atendido").toBool()) {
                    s->setProperty("atendido", true);
                    // The request line "GET /a HTTP/1.1" splits into three parts; value(1) gives
                    // "/a", or an empty path when the line has fewer parts.
                    const QList<QByteArray> linea = buffer->left(buffer->indexOf("\r\n")).split(' ');
                    m_pedidos.append(QString::fromLatin1(linea.value(1)));
                    atender(s);
                }
            });
            // The socket deletes itself after disconnecting, and the QPointer in atender sees
            // that.
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

QString ServidorHttpPrueba::direccion() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_servidor.serverPort());
}

void ServidorHttpPrueba::responder(const QString& ruta, const Respuesta& respuesta) {
    m_respuestas[ruta] = respuesta;
}

void ServidorHttpPrueba::responder(const QString& ruta, const QByteArray& cuerpo, const QByteArray& tipo) {
    Respuesta r;
    r.cuerpo = cuerpo;
    r.tipo = tipo;
    responder(ruta, r);
}

void ServidorHttpPrueba::configurarComoServidor() const {
    EscribirINI(QStringLiteral("Actualizacion"), QStringLiteral("Servidor"), direccion(), RutaConfig());
}

void ServidorHttpPrueba::atender(QTcpSocket* socket) {
    const QString ruta = m_pedidos.last();
    Respuesta r;
    // Any path not registered gets a 404 HTML page.
    if (m_respuestas.contains(ruta)) {
        r = m_respuestas.value(ruta);
    } else {
        r.estado = 404;
        r.tipo = "text/html";
        r.cuerpo = "<html><body>Not Found</body></html>";
    }
    // The path is recorded already, but nothing is written and the connection stays open.
    if (r.sinRespuesta) {
        return;
    }
    // Only 200 gets "OK"; any other status, 301 for instance, goes out as "HTTP/1.1 301 Error".
    QByteArray cabecera = "HTTP/1.1 " + QByteArray::number(r.estado) + (r.estado == 200 ? " OK" : " Error") + "\r\n";
    if (r.cabecerasSinFin) {
        socket->write(cabecera);
        // The timer is parented to the socket, so it stops when the socket is deleted.
        auto* reloj = new QTimer(socket);
        connect(reloj, &QTimer::timeout, socket, [socket, n = 0]() mutable {
            socket->write("X-Relleno-" + QByteArray::number(++n) + ": " + QByteArray(64, 'r') + "\r\n");
        });
        reloj->start(r.pausa);
        return;
    }
    cabecera += "Content-Type: " + r.tipo + "\r\n";
    if (!r.sinLargo) {
        // A declared length can differ from the body, e.g. 100 for a 10-byte body.
        const qint64 largo = r.largoDeclarado >= 0 ? r.largoDeclarado : r.cuerpo.size();
        cabecera += "Content-Length: " + QByteArray::number(largo) + "\r\n";
    }
    if (!r.ubicacion.isEmpty()) {
        cabecera += "Location: " + r.ubicacion + "\r\n";
    }
    if (!r.codificacion.isEmpty()) {
        cabecera += "Content-Encoding: " + r.codificacion + "\r\n";
    }
    cabecera += "Connection: close\r\n\r\n";
    socket->write(cabecera);
    // At least one piece, so the division below never divides by zero.
    const int trozos = std::max(1, r.trozos);
    // Rounds up: a 10-byte body in 3 pieces gives paso 4, sent as 4, 4 and 2 bytes.
    const qsizetype paso = (r.cuerpo.size() + trozos - 1) / trozos;
    QPointer<QTcpSocket> s(socket);
    // When fewer pieces go out than trozos, the last piece is never sent, so the server never
    // disconnects.
    const int enviados = r.trozosEnviados >= 0 ? std::min(trozos, r.trozosEnviados) : trozos;
    for (int i = 0; i < enviados; ++i) {
        const QByteArray parte = r.cuerpo.mid(i * paso, paso);
        const bool ultimo = i == trozos - 1;
        // Piece i is sent pausa*i ms after the headers; a piece whose socket is already gone is
        // skipped.
        QTimer::singleShot(r.pausa * i, this, [s, parte, ultimo] {
            if (!s) {
                return;
            }
            s->write(parte);
            s->flush();
            if (ultimo) {
                s->disconnectFromHost();
            }
        });
    }
}
