/*
 * Converts Qt key codes, modifiers, mouse buttons and typed text into the classic key codes, shift
 * state, button mask and character code that the controls' event handlers pass on. The functions
 * are independent; the bit values come from kShift, kCtrl, kAlt and the kBoton constants.
 */
#include "controls/common/EventosClasicos.h"

#include <QKeyEvent>

int codigoTecla(int teclaQt) {
    if ((teclaQt >= Qt::Key_0 && teclaQt <= Qt::Key_9) || (teclaQt >= Qt::Key_A && teclaQt <= Qt::Key_Z)) {
        // Qt's letter and digit codes equal their ASCII codes, so 'A' stays 65. The keypad is not
        // told apart here.
        return teclaQt; // digits and letters share their codes
    }
    if (teclaQt >= Qt::Key_F1 && teclaQt <= Qt::Key_F24) {
        // F5 gives 112 + 4 = 116.
        return 112 + (teclaQt - Qt::Key_F1);
    }
    switch (teclaQt) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        // Any key not listed, an arrow with a modifier aside, gives 0.
        return 0;
    }
}

int estadoShift(Qt::KeyboardModifiers modificadores) {
    int estado = 0;
    if (modificadores & Qt::ShiftModifier) {
        estado |= kShift;
    }
    if (modificadores & Qt::ControlModifier) {
        estado |= kCtrl;
    }
    if (modificadores & Qt::AltModifier) {
        estado |= kAlt;
    }
    return estado;
}

int botonRaton(Qt::MouseButtons botones) {
    int boton = 0;
    // When several buttons are held together, their bits add up.
    if (botones & Qt::LeftButton) {
        boton |= kBotonIzquierdo;
    }
    if (botones & Qt::RightButton) {
        boton |= kBotonDerecho;
    }
    if (botones & Qt::MiddleButton) {
        boton |= kBotonCentral;
    }
    return boton;
}

int codigoAscii(const QKeyEvent& evento) {
    // These four keys get fixed codes whatever text the event carries.
    switch (evento.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
        return 9;
    default:
        break;
    }
    const QString texto = evento.text();
    // Otherwise this is the first UTF-16 unit of the typed text, or 0 for a key that types
    // nothing, such as an arrow.
    return texto.isEmpty() ? 0 : texto.at(0).unicode();
}
