#pragma once

class ClsCabezas;
struct EditorCabeza;
struct SerieTrabajo;

// A head's own values into the editors' state, as a click on the head loads them. A head with a range gives
// its start, digit count, texts, fill, position and step; its end is left to follow from the start. A head
// without one sets the range to 0 - 0 and the positions to 0, and the fill to "0" unless it is a space.
// True when the head held a range.
bool CargarCabezaEnEditor(const ClsCabezas& cabeza, EditorCabeza& editor, SerieTrabajo& serie);
