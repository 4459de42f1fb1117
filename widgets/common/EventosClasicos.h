#pragma once

#include <QObject>
#include <Qt>

class QKeyEvent;

// Events whose arguments the host may change are signals with non-const reference parameters.
// They only work connected directly: the control reads the values back after the emit.
template <typename Emisor, typename Senal, typename Contexto, typename Manejador>
QMetaObject::Connection conectarEvento(Emisor* emisor, Senal senal, Contexto* contexto, Manejador manejador) {
    return QObject::connect(emisor, senal, contexto, manejador, Qt::DirectConnection);
}

// The classic codes the event arguments carry.
enum EstadoShift : int { kShift = 1, kCtrl = 2, kAlt = 4 };
enum BotonRaton : int { kBotonIzquierdo = 1, kBotonDerecho = 2, kBotonCentral = 4 };

// Virtual key code of a Qt key (38 Up, 40 Down, 13 Enter, 65 'A' ...); 0 for a key without one.
int codigoTecla(int teclaQt);
// Shift state: 1 Shift, 2 Ctrl, 4 Alt, added together.
int estadoShift(Qt::KeyboardModifiers modificadores);
// Mouse buttons: 1 left, 2 right, 4 middle, added together.
int botonRaton(Qt::MouseButtons botones);
// The character a key press types (13 Enter, 8 Backspace, 27 Escape), 0 when it types none.
int codigoAscii(const QKeyEvent& evento);
