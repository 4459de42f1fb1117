#pragma once

#include <QNetworkRequest>

class QNetworkReply;
class QObject;

namespace renovar {

// A request that follows redirects only where they keep it as safe (never https to http).
QNetworkRequest PedidoSeguro(const QString& url);
// Stops a reply without letting it call back, and forgets it.
void CortarRespuesta(QNetworkReply*& respuesta, QObject* receptor);

} // namespace renovar
