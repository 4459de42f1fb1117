#pragma once

class QWidget;

// Saves the window's left, top, height and width (twips) under the program's "Settings".
void GuardarPosicion(QWidget* ventana);
// Moves the window to its saved left and top (1000 twips when missing or not a number; 0 past half the screen).
void RestaurarPosicion(QWidget* ventana);
