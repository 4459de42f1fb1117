/*
 * Builds, for each step-2 editor, the struct of control pointers it works on, copied field by
 * field from the page's full set in ControlesPaso2. Only pointers are copied, not widgets, and
 * several editors get the same ones (upMin, upTope and upcifras reach four of them), so what one
 * editor writes is what the others read. Each call returns a fresh struct and keeps no state.
 */
#include "app/paso2/RepartoControles.h"

#include "app/paso2/ControlesPaso2.h"

// A control added to FocoEditores::Controles must be assigned here too, or that field keeps
// whatever the struct itself gives it.
FocoEditores::Controles ControlesFoco(const ControlesPaso2& c) {
    FocoEditores::Controles r;
    r.TabStrip1 = c.TabStrip1;
    r.Frame17 = c.Frame17;
    r.upMin = c.upMin;
    r.upTope = c.upTope;
    r.upcifras = c.upcifras;
    r.Text3 = c.Text3;
    r.chCifras = c.chCifras;
    r.btSeries = c.btSeries;
    r.btAplicar = c.btAplicar;
    r.btMas = c.btMas;
    r.txAntes = c.txAntes;
    r.txDespues = c.txDespues;
    r.txReemplazo = c.txReemplazo;
    r.cboTipo = c.cboTipo;
    r.txInic = c.txInic;
    r.txSalto = c.txSalto;
    r.txSerie1 = c.txSerie1;
    r.txSerie2 = c.txSerie2;
    r.Option3 = c.Option3;
    r.txPosX = c.txPosX;
    r.txPosY = c.txPosY;
    r.txIncX = c.txIncX;
    r.txIncY = c.txIncY;
    r.ct = c.ct;
    return r;
}

// Besides the limits and digits boxes, the range editor gets the head list and lbEstado, which the
// head editors and the table editor also hold.
EditoresRango::Controles ControlesRango(const ControlesPaso2& c) {
    EditoresRango::Controles r;
    r.upMin = c.upMin;
    r.upTope = c.upTope;
    r.upcifras = c.upcifras;
    r.Text3 = c.Text3;
    r.chCifras = c.chCifras;
    r.btSeries = c.btSeries;
    r.btAplicar = c.btAplicar;
    r.imgListo = c.imgListo;
    r.lista2 = c.lista2;
    r.lbEstado = c.lbEstado;
    return r;
}

// lbEjemplo comes here and to the head editors alike, so both draw on the same label.
EditoresTextos::Controles ControlesTextos(const ControlesPaso2& c) {
    EditoresTextos::Controles r;
    r.upMin = c.upMin;
    r.upTope = c.upTope;
    r.upcifras = c.upcifras;
    r.txAntes = c.txAntes;
    r.txDespues = c.txDespues;
    r.txReemplazo = c.txReemplazo;
    r.txPosX = c.txPosX;
    r.txPosY = c.txPosY;
    r.txIncX = c.txIncX;
    r.txIncY = c.txIncY;
    r.cboTipo = c.cboTipo;
    r.txInic = c.txInic;
    r.txSalto = c.txSalto;
    r.txSerie1 = c.txSerie1;
    r.txSerie2 = c.txSerie2;
    r.Option3 = c.Option3;
    r.btMas = c.btMas;
    r.lbEjemplo = c.lbEjemplo;
    return r;
}

// The only editor with none of the up-down boxes: just the grid, its cell editor, the size fields
// and the cut, copy, paste, delete and excel buttons.
EditorTablaTexto::Controles ControlesTabla(const ControlesPaso2& c) {
    EditorTablaTexto::Controles r;
    r.Grid1 = c.Grid1;
    r.txtEdit = c.txtEdit;
    r.txtRows = c.txtRows;
    r.txtColumns = c.txtColumns;
    r.cmdSet = c.cmdSet;
    r.cmdCopy = c.cmdCopy;
    r.cmdCut = c.cmdCut;
    r.cmdDelete = c.cmdDelete;
    r.cmdPaste = c.cmdPaste;
    r.cmdExcel = c.cmdExcel;
    r.lbEstado = c.lbEstado;
    return r;
}

// The widest set, including Option4 whole, which Paso2::CargarCabezas indexes by the copies count.
EditoresCabezas::Controles ControlesCabezas(const ControlesPaso2& c) {
    EditoresCabezas::Controles r;
    r.ct = c.ct;
    r.fr2 = c.fr2;
    r.lista2 = c.lista2;
    r.List = c.List;
    r.upMin = c.upMin;
    r.upTope = c.upTope;
    r.upcifras = c.upcifras;
    r.chCifras = c.chCifras;
    r.Text3 = c.Text3;
    r.txAntes = c.txAntes;
    r.txDespues = c.txDespues;
    r.txReemplazo = c.txReemplazo;
    r.txPosX = c.txPosX;
    r.txPosY = c.txPosY;
    r.txIncX = c.txIncX;
    r.txIncY = c.txIncY;
    r.btSeries = c.btSeries;
    r.btAplicar = c.btAplicar;
    r.btMas = c.btMas;
    r.btLimpiar = c.btLimpiar;
    r.btSel = c.btSel;
    r.btDes = c.btDes;
    r.btInv = c.btInv;
    r.TabStrip1 = c.TabStrip1;
    r.Frame9 = c.Frame9;
    r.Frame10 = c.Frame10;
    r.Frame11 = c.Frame11;
    r.Frame12 = c.Frame12;
    r.Frame17 = c.Frame17;
    r.lbInicio = c.lbInicio;
    r.lbFin = c.lbFin;
    r.lbSalto = c.lbSalto;
    r.lbReem = c.lbReem;
    r.lbTexAnt = c.lbTexAnt;
    r.Label10 = c.Label10;
    r.Label9 = c.Label9;
    r.lbTexDes = c.lbTexDes;
    r.lbEjemplo = c.lbEjemplo;
    r.imgOk = c.imgOk;
    r.imgListo = c.imgListo;
    r.txSerie1 = c.txSerie1;
    r.txSerie2 = c.txSerie2;
    r.Option3 = c.Option3;
    r.picEspecial = c.picEspecial;
    r.Option4 = c.Option4;
    r.Text1 = c.Text1;
    r.Command1 = c.Command1;
    return r;
}
