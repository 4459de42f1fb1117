#include "updater/Peticiones.h"

#include <QNetworkReply>
#include <QUrl>

namespace renovar {

QNetworkRequest PedidoSeguro(const QString& url) {
    QNetworkRequest p{QUrl(url)};
    p.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return p;
}

void CortarRespuesta(QNetworkReply*& respuesta, QObject* receptor) {
    if (respuesta) {
        respuesta->disconnect(receptor);
        // Queued: inside the reply's own signal an abort would report its end a second time.
        QMetaObject::invokeMethod(respuesta, &QNetworkReply::abort, Qt::QueuedConnection);
        respuesta->deleteLater();
        respuesta = nullptr;
    }
}

} // namespace renovar
