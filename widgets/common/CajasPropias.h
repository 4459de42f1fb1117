#pragma once

#include <QString>
#include <cstdint>

class McListBox;
class QWidget;
class QuillEditHost;

// The few uses of the program's own controls by the step pages that need more than one call.

// The item at a position of the list's selection, or -1 past its end.
int32_t ElementoSeleccionado(const McListBox& lista, int32_t posicion);
// A text the box refuses leaves it as it was.
void PonerTextoCaja(QuillEditHost& caja, const QString& texto);
// A colour the box refuses leaves its border as it was.
void PonerBordeCaja(QuillEditHost& caja, uint32_t color);
// Moves the focus on to the next control of the tab order that takes it, as a Tab key stroke would.
void PasarAlSiguiente(QWidget& caja);
