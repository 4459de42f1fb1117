/*
 * Builds the control sets that the step-2 editors work on, each from the one ControlesPaso2 that
 * owns the widgets. Each function dereferences the pointers it reads into the editor's Controles
 * aggregate; Qt widgets cannot be copied, so those members bind to the widgets themselves. Every
 * pointer read must be non-null when the function runs, and the widgets must outlive the set built
 * from them. Several sets share widgets such as upMin, upcifras and txAntes, so each editor acts
 * on the same boxes the others see. Designated initializers have to follow the order in which each
 * Controles declares its members.
 */
#include "app/paso2/ControlesEditores.h"

#include "app/paso2/ControlesPaso2.h"
#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

// Only the first option button of Option3 goes into this set, whereas ControlesTextos takes the
// whole group.
FocoEditores::Controles ControlesFoco(const ControlesPaso2& c) {
    return {
        .Frame17 = *c.Frame17,
        .upMin = *c.upMin,
        .upcifras = *c.upcifras,
        .Text3 = *c.Text3,
        .chCifras = *c.chCifras,
        .btSeries = *c.btSeries,
        .btAplicar = *c.btAplicar,
        .btMas = *c.btMas,
        .txAntes = *c.txAntes,
        .txDespues = *c.txDespues,
        .txReemplazo = *c.txReemplazo,
        .cboTipo = *c.cboTipo,
        .txInic = *c.txInic,
        .txSalto = *c.txSalto,
        .txSerie1 = *c.txSerie1,
        .txSerie2 = *c.txSerie2,
        .Option3 = *c.Option3[0],
        .txPosX = *c.txPosX,
        .txPosY = *c.txPosY,
        .txIncX = *c.txIncX,
        .txIncY = *c.txIncY,
    };
}

// The range editor's set: the count and limit boxes, the digits controls, the series and apply
// buttons and the ready image.
EditoresRango::Controles ControlesRango(const ControlesPaso2& c) {
    return {
        .upMin = *c.upMin,
        .upTope = *c.upTope,
        .upcifras = *c.upcifras,
        .Text3 = *c.Text3,
        .chCifras = *c.chCifras,
        .btSeries = *c.btSeries,
        .btAplicar = *c.btAplicar,
        .imgListo = *c.imgListo,
    };
}

// The text editor's set: the before, after and replacement texts, the positions and increments,
// the series fields, the Option3 group and its sample label.
EditoresTextos::Controles ControlesTextos(const ControlesPaso2& c) {
    return {
        .txAntes = *c.txAntes,
        .txDespues = *c.txDespues,
        .txReemplazo = *c.txReemplazo,
        .txPosX = *c.txPosX,
        .txPosY = *c.txPosY,
        .txIncX = *c.txIncX,
        .txIncY = *c.txIncY,
        .cboTipo = *c.cboTipo,
        .txInic = *c.txInic,
        .txSalto = *c.txSalto,
        .txSerie1 = *c.txSerie1,
        .txSerie2 = *c.txSerie2,
        .Option3 = c.Option3,
        .btMas = *c.btMas,
        .lbEjemplo = *c.lbEjemplo,
    };
}

// The grid's set: the grid, its edit box and the set, copy, cut, delete, paste and Excel buttons.
EditorTablaTexto::Controles ControlesTabla(const ControlesPaso2& c) {
    return {
        .Grid1 = *c.Grid1,
        .txtEdit = *c.txtEdit,
        .cmdSet = *c.cmdSet,
        .cmdCopy = *c.cmdCopy,
        .cmdCut = *c.cmdCut,
        .cmdDelete = *c.cmdDelete,
        .cmdPaste = *c.cmdPaste,
        .cmdExcel = *c.cmdExcel,
    };
}

// The caller's panel becomes fr2. The rest are the widgets of step 2 that the head editor reads or
// enables, with Option4 and Text1 taken as whole groups.
EditoresCabezas::Controles ControlesCabezas(QWidget& panel, const ControlesPaso2& c) {
    return {
        .fr2 = panel,
        .lista2 = *c.lista2,
        .upMin = *c.upMin,
        .upTope = *c.upTope,
        .upcifras = *c.upcifras,
        .chCifras = *c.chCifras,
        .Text3 = *c.Text3,
        .txAntes = *c.txAntes,
        .txDespues = *c.txDespues,
        .txReemplazo = *c.txReemplazo,
        .txPosX = *c.txPosX,
        .txPosY = *c.txPosY,
        .txIncX = *c.txIncX,
        .txIncY = *c.txIncY,
        .btSeries = *c.btSeries,
        .btAplicar = *c.btAplicar,
        .btMas = *c.btMas,
        .btLimpiar = *c.btLimpiar,
        .btSel = *c.btSel,
        .btDes = *c.btDes,
        .btInv = *c.btInv,
        .TabStrip1 = *c.TabStrip1,
        .Frame9 = *c.Frame9,
        .Frame12 = *c.Frame12,
        .Frame17 = *c.Frame17,
        .lbEjemplo = *c.lbEjemplo,
        .imgOk = *c.imgOk,
        .imgListo = *c.imgListo,
        .picEspecial = *c.picEspecial,
        .Option4 = c.Option4,
        .Text1 = c.Text1,
        .Command1 = *c.Command1,
    };
}
