/*
 * Declares the window's controls only through forward declarations, so a file can reach every
 * control without including the widget headers; each pointer and array slot starts null until set.
 */
#pragma once

#include <array>

class McImageList;
class McListBox;
class PictureBox;
class QuillEditHost;
class GrillaTexto;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTimer;
class QWidget;
class bxTitulo;
class ctAsitente;
class frmMain;
class upDown;

// Typed access to every control of the main window, so the procedures of each subsystem can reach
// the controls they work on without going through the window's own files. Control arrays keep their
// indexes (fr[1]..fr[4]; Option1[0], Option1[1] ...). Pointers stay valid while the window lives.
struct ControlesMain {
    // The window the controls belong to.
    frmMain* ventana = nullptr;

    // Wizard panels (index 0 unused) and the status strips.
    std::array<PictureBox*, 5> fr{};
    PictureBox* ESTADO = nullptr;
    QLabel* lbEstado = nullptr;
    ctAsitente* ct = nullptr;
    PictureBox* picLogo = nullptr;
    McImageList* McImageList1 = nullptr;

    // Step 2, numeric heads.
    QTimer* Timer1 = nullptr;
    PictureBox* Frame7 = nullptr;
    bxTitulo* bxFrame7 = nullptr;
    // Tab 0 is series mode and tab 1 the other mode, as CargarConfiguracion picks it from the
    // file.
    QTabBar* TabStrip1 = nullptr;
    PictureBox* Frame8 = nullptr;
    QLabel* lbFrame8 = nullptr;
    // Receives one line per head, with the values icon, when an opened project's heads are loaded.
    McListBox* lista2 = nullptr;
    QListWidget* List = nullptr;
    QPushButton* btSel = nullptr;
    QPushButton* btDes = nullptr;
    QPushButton* btInv = nullptr;
    QPushButton* btLimpiar = nullptr;
    PictureBox* estado1 = nullptr;
    QLabel* lbEjemplo = nullptr;
    PictureBox* Frame9 = nullptr;
    upDown* upMin = nullptr;
    upDown* upTope = nullptr;
    QLineEdit* txReemplazo = nullptr;
    QLineEdit* txAntes = nullptr;
    QLineEdit* txDespues = nullptr;
    QPushButton* btAplicar = nullptr;
    PictureBox* Frame10 = nullptr;
    upDown* upcifras = nullptr;
    QCheckBox* chCifras = nullptr;
    PictureBox* Frame11 = nullptr;
    PictureBox* picEspecial = nullptr;
    bxTitulo* bxFrame8 = nullptr;
    // One option per copy count from 0 to 9; cargarCabezas checks the option for the last head's
    // max only when it falls in that range.
    std::array<QRadioButton*, 10> Option4{};
    QPushButton* Command1 = nullptr;
    PictureBox* Frame12 = nullptr;
    QPushButton* btSeries = nullptr;
    QPushButton* btMas = nullptr;
    PictureBox* Frame18 = nullptr;
    QComboBox* cboTipo = nullptr;
    QLineEdit* txInic = nullptr;
    // Both series texts are read when the head lines are built.
    QLineEdit* txSerie1 = nullptr;
    QLineEdit* txSerie2 = nullptr;
    PictureBox* Frame17 = nullptr;
    // colocacionElegida gives 0 or 1 when one of the first two is checked and SerieAmbos
    // otherwise, so the third option needs no check of its own.
    std::array<QRadioButton*, 3> Option3{};

    // Step 2, dynamic-text table.
    PictureBox* Frame19 = nullptr;
    bxTitulo* bxTitulo1 = nullptr;
    PictureBox* Frame20 = nullptr;
    // CargarGrilla writes the file's rows starting at grid row 1, one row per page.
    GrillaTexto* Grid1 = nullptr;
    QuillEditHost* txtEdit = nullptr;
    // Columns hold the head count and rows the page count before cmdSet_Click sizes the table.
    QLineEdit* txtColumns = nullptr;
    QLineEdit* txtRows = nullptr;
    QPushButton* cmdCut = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdPaste = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExcel = nullptr;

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
