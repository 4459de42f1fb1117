#pragma once

#include <array>

class McImageList;
class PictureBox;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class ctAsitente;

// The main window's own controls: the step panels, the status strip, the wizard bar, the logo, the
// picture list, the timer and the menus. Each step's page keeps its controls to itself. The panels keep
// their indexes (fr[1]..fr[4]). Pointers stay valid while the window lives.
struct ControlesMain {
    // Wizard panels (index 0 unused) and the status strips.
    std::array<PictureBox*, 5> fr{};
    PictureBox* ESTADO = nullptr;
    QLabel* lbEstado = nullptr;
    ctAsitente* ct = nullptr;
    PictureBox* picLogo = nullptr;
    McImageList* McImageList1 = nullptr;

    // The window's timer: after a project's heads are loaded it enables the wizard buttons.
    QTimer* Timer1 = nullptr;

    // Menus.
    QMenu* menuArchivo = nullptr;
    QAction* mnuArchivo = nullptr;
    QAction* mnuAbrir = nullptr;
    QAction* mnuNuevo = nullptr;
    QAction* mnuNum = nullptr;
    QAction* mnuTexto = nullptr;
    QAction* mnuLenguaje = nullptr;
    QAction* mnuEsp = nullptr;
    QAction* mnuIng = nullptr;
    QAction* mnuAle = nullptr;
    QAction* mnuPor = nullptr;
    QAction* mnuAyuda = nullptr;
    QAction* mnututo = nullptr;
    QAction* mnuLicencia = nullptr;
    QAction* mnuAct = nullptr;
    QAction* mnuacerca = nullptr;
};
