/*
 * Starts a detached program with an argument list, or records the request in the innermost
 * installed ProcesoGrabado, which answers with its preset result.
 */
#include "platform/Proceso.h"

#include <QProcess>

namespace {
ProcesoGrabado* g_grabado = nullptr;
}

bool IniciarProceso(const QString& programa, const QStringList& argumentos) {
    if (g_grabado) {
        // The recorder takes every request, an empty program name included, before the real path's
        // empty check.
        return g_grabado->iniciar(programa, argumentos);
    }
    if (programa.isEmpty()) {
        return false;
    }
    return QProcess::startDetached(programa, argumentos);
}

QStringList PartesLineaComando(const QString& linea) {
    return QProcess::splitCommand(linea);
}

ProcesoGrabado::ProcesoGrabado() : m_anterior(g_grabado) {
    g_grabado = this;
}

ProcesoGrabado::~ProcesoGrabado() {
    g_grabado = m_anterior;
}

bool ProcesoGrabado::iniciar(const QString& programa, const QStringList& argumentos) {
    m_pedidos.push_back({programa, argumentos});
    return m_resultado;
}
