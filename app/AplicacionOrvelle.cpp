/*
 * Catches whatever an event handler throws inside notify, turns it into text for the user and
 * reports the event as handled, so the event loop keeps going after the failure.
 */
#include "app/AplicacionOrvelle.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Lenguaje.h"
#include "platform/MsgBox.h"

#include <new>

namespace {

constexpr int kSinMemoria = 7;

} // namespace

AplicacionOrvelle::AplicacionOrvelle(int& argc, char** argv) : QApplication(argc, argv) {}

QString AplicacionOrvelle::TextoErrorEscapado(const QString& error) {
    return MensajeO(QStringLiteral("Msg097"), QStringLiteral("Ocurrió un error y la operación no se completó: ")) +
           error;
}

bool AplicacionOrvelle::notify(QObject* receptor, QEvent* evento) {
    QString error;
    try {
        return QApplication::notify(receptor, evento);
    } catch (const ErrorEjecucion& e) {
        error = e.textoLog();
    } catch (const std::bad_alloc&) {
        error = ErrorEjecucion(kSinMemoria, QStringLiteral("Out of memory")).textoLog();
    } catch (...) {
        // An exception of unknown type falls back to the description of error number 0.
        error = ErrorEjecucion::descripcionDe(0);
    }
    if (!m_mostrando) {
        m_mostrando = true;
        // A failing box is swallowed, so the flag below is always reset.
        try {
            MsgBox(TextoErrorEscapado(error), vbOKOnly | vbCritical);
        } catch (...) {
        }
        m_mostrando = false;
    }
    return true;
}
