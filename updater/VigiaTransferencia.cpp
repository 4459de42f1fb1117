/*
 * Watches one reply with two single-shot timers: an idle timer restarted by each header or
 * progress signal, and an overall deadline started once per vigilar. Either timer firing emits
 * agotado; only the deadline sets m_vencido. The time limits live in one object shared by every
 * instance and are read at each restart.
 */
#include "updater/VigiaTransferencia.h"

#include <QNetworkReply>
#include <QTimer>

namespace {

VigiaTransferencia::Plazos g_plazos;

} // namespace

VigiaTransferencia::Plazos VigiaTransferencia::plazos() {
    return g_plazos;
}

void VigiaTransferencia::setPlazos(const Plazos& plazos) {
    g_plazos = plazos;
}

VigiaTransferencia::VigiaTransferencia(QObject* parent)
    : QObject(parent), m_inactividad(new QTimer(this)), m_plazo(new QTimer(this)) {
    m_inactividad->setSingleShot(true);
    connect(m_inactividad, &QTimer::timeout, this, &VigiaTransferencia::agotado);
    m_plazo->setSingleShot(true);
    connect(m_plazo, &QTimer::timeout, this, [this] {
        m_vencido = true;
        emit agotado();
    });
}

void VigiaTransferencia::vigilar(QNetworkReply* respuesta, std::chrono::milliseconds plazo) {
    // detener runs first, so signals from a reply watched earlier no longer restart the idle
    // timer.
    detener();
    m_respuesta = respuesta;
    m_vencido = false;
    m_plazo->start(plazo);
    reiniciarInactividad();
    connect(respuesta, &QNetworkReply::metaDataChanged, this, &VigiaTransferencia::reiniciarInactividad);
    connect(respuesta, &QNetworkReply::downloadProgress, this, &VigiaTransferencia::reiniciarInactividad);
}

void VigiaTransferencia::reiniciarInactividad() {
    m_inactividad->start(g_plazos.inactividad);
}

void VigiaTransferencia::detener() {
    if (m_respuesta) {
        // disconnect(this) removes only this watcher's connections and leaves the reply's other
        // receivers in place.
        m_respuesta->disconnect(this);
        m_respuesta = nullptr;
    }
    m_inactividad->stop();
    m_plazo->stop();
}
