#pragma once

#include <Qt>

// The classic virtual-key code of a Qt key (38 Up, 40 Down, 13 Enter, 65 'A', 96.. keypad digits ...);
// 0 for a key without one. Shared by the program's controls and the text-box library.
int CodigoTeclaVirtual(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
// Shift state: 1 Shift, 2 Ctrl, 4 Alt, added together.
int EstadoShiftClasico(Qt::KeyboardModifiers modificadores);
