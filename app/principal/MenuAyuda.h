#pragma once

struct ControlesMain;
class QWidget;

// Connects the Help menu entries of the main window to the side windows.
void ConectarMenuAyuda(ControlesMain& c, QWidget* ventana);
