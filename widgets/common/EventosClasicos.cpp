/*
 * Converts Qt key, modifier and mouse button values into the numeric codes that the classic event
 * arguments carry.
 */
#include "widgets/common/EventosClasicos.h"

#include "core/base/CodigosTecla.h"

#include <QKeyEvent>

int codigoTecla(int teclaQt) {
    return CodigoTeclaVirtual(teclaQt);
}

int estadoShift(Qt::KeyboardModifiers modificadores) {
    return EstadoShiftClasico(modificadores);
}

// Flags add up: left and middle held give 1 | 4 = 5, and no listed button gives 0.
int botonRaton(Qt::MouseButtons botones) {
    int boton = 0;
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
    switch (evento.key()) {
    // Return and the keypad's Enter both give 13; these keys are mapped before text() is read.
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
    // Keys that type nothing, such as arrows, have empty text and give 0.
    return texto.isEmpty() ? 0 : texto.at(0).unicode();
}
