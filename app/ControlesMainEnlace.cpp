#include "app/ControlesMain.h"
#include "app/ControlesPropios.h"
#include "app/DisenoMain.h"
#include "widgets/PictureBox/PictureBox.h"

#include "widgets/common/Controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

// The typed pointers of the program's own controls are filled where those controls are created.
void EnlazarControlesMain(QWidget* raiz, ControlesMain& c) {
    for (int i = 1; i < int(c.fr.size()); ++i) {
        c.fr[i] = buscarControl<PictureBox>(raiz, QStringLiteral("fr"), i);
    }
    c.ESTADO = buscarControl<PictureBox>(raiz, QStringLiteral("ESTADO"));
    c.lbEstado = buscarControl<QLabel>(raiz, QStringLiteral("lbEstado"));
    c.picLogo = buscarControl<PictureBox>(raiz, QStringLiteral("picLogo"));
    c.Timer1 = raiz->findChild<QTimer*>(QStringLiteral("Timer1"));
    c.Frame7 = buscarControl<PictureBox>(raiz, QStringLiteral("Frame7"));
    c.TabStrip1 = buscarControl<QTabBar>(raiz, QStringLiteral("TabStrip1"));
    c.Frame8 = buscarControl<PictureBox>(raiz, QStringLiteral("Frame8"));
    c.lbFrame8 = buscarControl<QLabel>(raiz, QStringLiteral("lbFrame8"));
    c.List = buscarControl<QListWidget>(raiz, QStringLiteral("List"));
    c.btSel = buscarControl<QPushButton>(raiz, QStringLiteral("btSel"));
    c.btDes = buscarControl<QPushButton>(raiz, QStringLiteral("btDes"));
    c.btInv = buscarControl<QPushButton>(raiz, QStringLiteral("btInv"));
    c.btLimpiar = buscarControl<QPushButton>(raiz, QStringLiteral("btLimpiar"));
    c.estado1 = buscarControl<PictureBox>(raiz, QStringLiteral("estado1"));
    c.lbEjemplo = buscarControl<QLabel>(raiz, QStringLiteral("lbEjemplo"));
    c.Frame9 = buscarControl<PictureBox>(raiz, QStringLiteral("Frame9"));
    c.txReemplazo = buscarControl<QLineEdit>(raiz, QStringLiteral("txReemplazo"));
    c.txAntes = buscarControl<QLineEdit>(raiz, QStringLiteral("txAntes"));
    c.txDespues = buscarControl<QLineEdit>(raiz, QStringLiteral("txDespues"));
    c.btAplicar = buscarControl<QPushButton>(raiz, QStringLiteral("btAplicar"));
    c.Frame10 = buscarControl<PictureBox>(raiz, QStringLiteral("Frame10"));
    c.chCifras = buscarControl<QCheckBox>(raiz, QStringLiteral("chCifras"));
    c.Frame11 = buscarControl<PictureBox>(raiz, QStringLiteral("Frame11"));
    c.picEspecial = buscarControl<PictureBox>(raiz, QStringLiteral("picEspecial"));
    for (int i = 0; i < int(c.Option4.size()); ++i) {
        c.Option4[i] = buscarControl<QRadioButton>(raiz, QStringLiteral("Option4"), i);
    }
    c.Command1 = buscarControl<QPushButton>(raiz, QStringLiteral("Command1"));
    c.Frame12 = buscarControl<PictureBox>(raiz, QStringLiteral("Frame12"));
    c.btSeries = buscarControl<QPushButton>(raiz, QStringLiteral("btSeries"));
    c.btMas = buscarControl<QPushButton>(raiz, QStringLiteral("btMas"));
    c.Frame18 = buscarControl<PictureBox>(raiz, QStringLiteral("Frame18"));
    c.cboTipo = buscarControl<QComboBox>(raiz, QStringLiteral("cboTipo"));
    c.txInic = buscarControl<QLineEdit>(raiz, QStringLiteral("txInic"));
    c.txSerie1 = buscarControl<QLineEdit>(raiz, QStringLiteral("txSerie1"));
    c.txSerie2 = buscarControl<QLineEdit>(raiz, QStringLiteral("txSerie2"));
    c.Frame17 = buscarControl<PictureBox>(raiz, QStringLiteral("Frame17"));
    for (int i = 0; i < int(c.Option3.size()); ++i) {
        c.Option3[i] = buscarControl<QRadioButton>(raiz, QStringLiteral("Option3"), i);
    }
    c.Frame19 = buscarControl<PictureBox>(raiz, QStringLiteral("Frame19"));
    c.Frame20 = buscarControl<PictureBox>(raiz, QStringLiteral("Frame20"));
    c.txtColumns = buscarControl<QLineEdit>(raiz, QStringLiteral("txtColumns"));
    c.txtRows = buscarControl<QLineEdit>(raiz, QStringLiteral("txtRows"));
    c.cmdCut = buscarControl<QPushButton>(raiz, QStringLiteral("cmdCut"));
    c.cmdCopy = buscarControl<QPushButton>(raiz, QStringLiteral("cmdCopy"));
    c.cmdPaste = buscarControl<QPushButton>(raiz, QStringLiteral("cmdPaste"));
    c.cmdDelete = buscarControl<QPushButton>(raiz, QStringLiteral("cmdDelete"));
    c.cmdExcel = buscarControl<QPushButton>(raiz, QStringLiteral("cmdExcel"));
    EnlazarControlesPropios(raiz, c);
}
