#pragma once

#include <QString>

class QWidget;

// Applies the captions and hint texts of a language file to every control of the window.
void CargarIdioma(QWidget* ventana, const QString& archivo);
