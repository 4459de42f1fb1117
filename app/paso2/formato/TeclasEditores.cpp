/*
 * Decides, as pure functions of a control and an EstadoFoco, which keys the head editors' boxes
 * keep and where Enter sends the focus. FiltrarTeclaEditor returns the key code or 0 to refuse it,
 * choosing its rule by box. DestinoEnter walks a fixed chain of controls whose branches read the
 * tab, the series type and which buttons and panels are usable. Its consumido flag tells the
 * caller whether the key press is then cancelled.
 */
#include "app/paso2/formato/TeclasEditores.h"

#include "core/base/Filtros.h"
#include "core/base/Windows1252.h"

// A letter series start may only be one of these characters, ñ and Ñ included; any other decoded
// key is refused in txInic.
const QString kLetrasInicioSerie = QStringLiteral("abcdefghijklmnñopqrstuvwxyzABCDEFGHIJKLMNÑOPQRSTUVWXYZ");

namespace {

constexpr int kEnter = 13;
constexpr int kRetroceso = 8;

using C = ControlFoco;

// These boxes refuse both ',' and '/'; txReemplazo and Text3 refuse only '/'.
bool esTextoFijo(ControlFoco caja) {
    return caja == C::txAntes || caja == C::txDespues || caja == C::txSerie1 || caja == C::txSerie2;
}

// The key code is taken as one byte and decoded as Windows-1252, so it is only meaningful for
// 0..255; an empty decoding gives a null QChar.
QChar caracterDe(int tecla) {
    const QString c = decodificarWindows1252(QByteArray(1, static_cast<char>(tecla)));
    return c.isEmpty() ? QChar() : c.at(0);
}

// A filled optional is what tells the caller that Enter moves the focus at all.
std::optional<MovimientoEnter> mover(ControlFoco destino, bool consumido) {
    return MovimientoEnter{destino, consumido};
}

} // namespace

int FiltrarTeclaEditor(ControlFoco caja, int tecla, const EstadoFoco& estado) {
    if (esTextoFijo(caja)) {
        return (tecla == ',' || tecla == '/') ? 0 : tecla;
    }
    if (caja == C::txReemplazo || caja == C::Text3) {
        return tecla == '/' ? 0 : tecla;
    }
    if (caja == C::txInic) {
        // In a digit series SoloDigitos alone decides, and may change the code in place; Enter and
        // Backspace get no exception here.
        if (estado.serieDigitos) {
            int codigo = tecla;
            SoloDigitos(codigo);
            return codigo;
        }
        // Enter and Backspace pass the letter check, so the box stays editable and Enter still
        // reaches DestinoEnter.
        if (tecla == kEnter || tecla == kRetroceso) {
            return tecla;
        }
        // caracterDe can only decode one byte, so wider codes are refused before it.
        if (tecla < 0 || tecla > 255) {
            return 0;
        }
        // An empty filtered text means the character is not in kLetrasInicioSerie: 'b' is kept,
        // '5' gives 0.
        return FiltrarCaracteres(QString(caracterDe(tecla)), kLetrasInicioSerie).isEmpty() ? 0 : tecla;
    }
    return tecla;
}

std::optional<MovimientoEnter> DestinoEnter(ControlFoco caja, const EstadoFoco& e) {
    switch (caja) {
    case C::upMin:
        return mover(C::txReemplazo, true);
    case C::txReemplazo:
        return mover(C::Text3, true);
    case C::Text3:
        // upcifras is skipped while disabled (automatic digits), straight to the checkbox.
        return mover(e.upcifrasHabilitado ? C::upcifras : C::chCifras, true);
    case C::upcifras:
        return mover(C::chCifras, true);
    case C::chCifras:
        // The manual tab goes on to the fixed texts; the automatic tab goes to the placement
        // position if its panel is shown, else to the series type.
        if (!e.automatico) {
            return mover(C::txAntes, true);
        }
        return mover(e.frame17Visible ? C::txPosX : C::cboTipo, true);
    case C::cboTipo:
        return mover(C::txInic, true);
    case C::Option3:
        // With btSeries disabled Enter moves nothing from the placement options.
        if (e.btSeriesHabilitado) {
            return mover(C::btSeries, true);
        }
        return std::nullopt;
    case C::txInic:
        // A digit series start has no Enter move; its filter has already refused the key.
        if (e.serieDigitos) {
            return std::nullopt;
        }
        return mover(C::txSerie1, true);
    case C::txSerie1:
        return mover(C::txSerie2, true);
    case C::txSerie2:
        return mover(C::txSalto, true);
    case C::txSalto:
        return mover(C::txAntes, true);
    case C::txAntes:
        // consumido is false: the focus moves but the key press is not cancelled.
        return mover(C::txDespues, false);
    case C::txDespues:
        if (!e.automatico) {
            return mover(C::txPosX, false);
        }
        return mover(e.btSeriesHabilitado ? C::btSeries : C::btMas, true);
    case C::txPosX:
        return mover(C::txPosY, true);
    case C::txPosY:
        // Without the increment boxes the chain jumps to Apply, or to the wizard bar while Apply
        // is disabled.
        if (e.txIncXVisible) {
            return mover(C::txIncX, false);
        }
        return mover(e.btAplicarHabilitado ? C::btAplicar : C::ct, false);
    case C::txIncX:
        return mover(C::txIncY, false);
    case C::txIncY:
        return mover(C::Option3, false);
    case C::btSeries:
    case C::btAplicar:
    case C::btMas:
    case C::ct:
        // Buttons take Enter themselves.
        return std::nullopt;
    }
    // Reached only for a value outside the enumerators.
    return std::nullopt;
}
