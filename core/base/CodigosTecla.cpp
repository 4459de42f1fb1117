/*
 * Maps Qt key codes to classic virtual-key codes, using the keypad modifier to tell keypad digits
 * and operators from the main keyboard's. The shift state is folded into a 1/2/4 sum.
 */
#include "core/base/CodigosTecla.h"

int CodigoTeclaVirtual(int tecla, Qt::KeyboardModifiers modificadores) {
    if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) {
        return tecla;
    }
    if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) {
        // Keypad 5 gives 96 + 5 = 101; the main keyboard's 5 gives 53.
        return modificadores & Qt::KeypadModifier ? 96 + (tecla - Qt::Key_0) : tecla;
    }
    if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F24) {
        // F24 gives 112 + 23 = 135.
        return 112 + (tecla - Qt::Key_F1);
    }
    switch (tecla) {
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
    case Qt::Key_Asterisk:
        // The asterisk and the comma get one code whether or not they come from the keypad.
        return 106;
    case Qt::Key_Plus:
        // Each operator below has a keypad code and a main-keyboard code: plus is 107 or 187,
        // slash 111 or 191.
        return modificadores & Qt::KeypadModifier ? 107 : 187;
    case Qt::Key_Minus:
        return modificadores & Qt::KeypadModifier ? 109 : 189;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Period:
        return modificadores & Qt::KeypadModifier ? 110 : 190;
    case Qt::Key_Slash:
        return modificadores & Qt::KeypadModifier ? 111 : 191;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    default:
        return 0;
    }
}

int EstadoShiftClasico(Qt::KeyboardModifiers modificadores) {
    int m = 0;
    // Ctrl+Alt gives 2 + 4 = 6; Meta and the keypad flag are ignored.
    if (modificadores & Qt::ShiftModifier) {
        m |= 1;
    }
    if (modificadores & Qt::ControlModifier) {
        m |= 2;
    }
    if (modificadores & Qt::AltModifier) {
        m |= 4;
    }
    return m;
}
