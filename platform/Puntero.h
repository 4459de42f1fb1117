#pragma once

// The screen's mouse pointer by its classic number: 0 default, 1 arrow, 3 text, 11 hourglass, 13 arrow and hourglass.
enum PunteroRaton : int { vbDefault = 0, vbArrow = 1, vbIbeam = 3, vbHourglass = 11, vbArrowHourglass = 13 };

int PunteroPantalla();
void setPunteroPantalla(int puntero);
