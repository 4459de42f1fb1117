#pragma once

class QWidget;

// Selects the whole text of a text box (or of a control with SelStart/SelLength/Text properties).
void SeleccionarTodo(QWidget* control);
