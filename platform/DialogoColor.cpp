/*
 * Shows QColorDialog, or answers from an installed DialogoColorGuion. The request carries the 16
 * custom colours in and the answer carries them back out.
 */
#include "platform/DialogoColor.h"
#include "platform/ColorQt.h"

#include <QColorDialog>

namespace {

DialogoColorGuion* g_guion = nullptr;

std::optional<RespuestaColor> mostrarReal(QWidget* dueno, const PeticionColor& p) {
    // The custom colours are the dialog's own, shared by every colour dialog of the program.
    for (int i = 0; i < 16; ++i) {
        QColorDialog::setCustomColor(i, aQColor(p.personalizados[std::size_t(i)]));
    }
    QColorDialog dialogo(aQColor(p.inicial), dueno);
    const bool aceptado = dialogo.exec() == QDialog::Accepted;
    RespuestaColor r;
    for (int i = 0; i < 16; ++i) {
        r.personalizados[std::size_t(i)] = desdeQColor(QColorDialog::customColor(i));
    }
    if (!aceptado) {
        return std::nullopt;
    }
    r.color = desdeQColor(dialogo.selectedColor());
    return r;
}

} // namespace

std::optional<RespuestaColor> MostrarDialogoColor(QWidget* dueno, const PeticionColor& peticion) {
    return g_guion ? g_guion->mostrar(peticion) : mostrarReal(dueno, peticion);
}

DialogoColorGuion::DialogoColorGuion() : m_anterior(g_guion) {
    g_guion = this;
}

DialogoColorGuion::~DialogoColorGuion() {
    g_guion = m_anterior;
}

std::optional<RespuestaColor> DialogoColorGuion::mostrar(const PeticionColor& peticion) {
    m_mostrados.push_back(peticion);
    // An empty queue and a queued cancel both give no answer; only a queued cancel removes an
    // entry.
    if (m_respuestas.empty() || !m_respuestas.front()) {
        if (!m_respuestas.empty()) {
            m_respuestas.pop_front();
        }
        return std::nullopt;
    }
    const Respuesta r = *m_respuestas.front();
    m_respuestas.pop_front();
    // When the queued answer names no custom colours, the request's own are returned unchanged.
    return RespuestaColor{r.color, r.personalizados.value_or(peticion.personalizados)};
}
