/*
 * Shows QFontDialog, or answers from an installed DialogoFuenteGuion. The request's font is turned
 * into a QFont, and the chosen QFont back into a size in tenths of a point plus style flags.
 */
#include "platform/DialogoFuente.h"

#include <QFontDialog>

namespace {

DialogoFuenteGuion* g_guion = nullptr;

std::optional<RespuestaFuente> mostrarReal(QWidget* dueno, const PeticionFuente& p) {
    QFont inicial(p.fuente.nombre);
    // A size of zero or less keeps the QFont's own size.
    if (p.fuente.decimasPunto > 0) {
        inicial.setPointSizeF(p.fuente.decimasPunto / 10.0);
    }
    // The weight is clamped to 1–1000, Qt's weight range, before the cast.
    inicial.setWeight(static_cast<QFont::Weight>(qBound(1, p.fuente.peso, 1000)));
    inicial.setItalic(p.fuente.cursiva);
    inicial.setUnderline(p.fuente.subrayado);
    inicial.setStrikeOut(p.fuente.tachado);
    QFontDialog dialogo(inicial, dueno);
    if (dialogo.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QFont f = dialogo.selectedFont();
    RespuestaFuente r;
    r.fuente.nombre = f.family();
    // 10.5 pt becomes 105. minimo and maximo are whole points, so a minimo of 8 raises anything
    // under 80 to 80.
    r.fuente.decimasPunto = qRound(f.pointSizeF() * 10.0);
    if (p.minimo > 0) {
        r.fuente.decimasPunto = qMax(r.fuente.decimasPunto, p.minimo * 10);
    }
    if (p.maximo > 0) {
        r.fuente.decimasPunto = qMin(r.fuente.decimasPunto, p.maximo * 10);
    }
    r.fuente.peso = f.weight();
    r.fuente.cursiva = f.italic();
    // Without efectos, underline and strike-out come back off whatever was chosen.
    r.fuente.subrayado = p.efectos && f.underline();
    r.fuente.tachado = p.efectos && f.strikeOut();
    r.color = p.color; // the dialog offers no colour: the one given stays
    return r;
}

} // namespace

std::optional<RespuestaFuente> MostrarDialogoFuente(QWidget* dueno, const PeticionFuente& peticion) {
    return g_guion ? g_guion->mostrar(peticion) : mostrarReal(dueno, peticion);
}

DialogoFuenteGuion::DialogoFuenteGuion() : m_anterior(g_guion) {
    g_guion = this;
}

DialogoFuenteGuion::~DialogoFuenteGuion() {
    g_guion = m_anterior;
}

std::optional<RespuestaFuente> DialogoFuenteGuion::mostrar(const PeticionFuente& peticion) {
    m_mostrados.push_back(peticion);
    if (m_respuestas.empty()) {
        return std::nullopt;
    }
    // The queued entry is returned as it is, so a queued cancel gives nothing.
    const std::optional<RespuestaFuente> r = m_respuestas.front();
    m_respuestas.pop_front();
    return r;
}
