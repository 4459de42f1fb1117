/*
 * Connects the head editors to the main window's controls. The constructor wraps the program's own
 * controls in adapter ports that it owns, copies the plain Qt control pointers, builds the editors
 * and wires the controls' events to their handlers. One instance per window is reached through
 * de(), which makes it on first use and parents it to the window, so the adapters and editors live
 * as long as that window.
 */
#include "app/EnlaceCabezas.h"

#include "app/ControlesMain.h"
#include "app/paso2/cabezas/AdaptadorAsistente.h"
#include "app/paso2/cabezas/AdaptadorMcListBox.h"
#include "app/paso2/cabezas/AdaptadorQuillEdit.h"
#include "app/paso2/cabezas/AdaptadorUpDown.h"
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "platform/QuillEditHost.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/common/EventosIntrinsecos.h"
#include "widgets/upDown/upDown.h"

#include <QLabel>
#include <QTimer>

// A control that is absent gives a null port or pointer in ControlesCabezas; the editors receive
// null for it, and nothing fails here.
EnlaceCabezas::EnlaceCabezas(EstadoTrabajo& estado, ControlesMain& c, QObject* ventana) : QObject(ventana) {
    ControlesCabezas cc;
    auto updown = [this](upDown* caja) -> PuertoUpDown* {
        if (!caja)
            return nullptr;
        // The adapters are held by unique_ptr in a vector, so the pointer returned stays valid
        // when the vector grows.
        m_updowns.push_back(std::make_unique<AdaptadorUpDown>(caja));
        return m_updowns.back().get();
    };
    cc.upCabezas = updown(c.upCabezas);
    cc.upPag = updown(c.upPag);
    cc.upMin = updown(c.upMin);
    cc.upTope = updown(c.upTope);
    cc.upcifras = updown(c.upcifras);
    if (c.lista)
        m_lista = std::make_unique<AdaptadorMcListBox>(c.lista);
    if (c.lista2)
        m_lista2 = std::make_unique<AdaptadorMcListBox>(c.lista2);
    if (c.txPred)
        m_txPred = std::make_unique<AdaptadorQuillEdit>(c.txPred);
    if (c.txEdit)
        m_txEdit = std::make_unique<AdaptadorQuillEdit>(c.txEdit);
    if (c.ct)
        m_ct = std::make_unique<AdaptadorAsistente>(c.ct);
    // get() returns null for each adapter that was not made above.
    cc.lista = m_lista.get();
    cc.lista2 = m_lista2.get();
    cc.txPred = m_txPred.get();
    cc.txEdit = m_txEdit.get();
    cc.ct = m_ct.get();
    cc.chPred = c.chPred;
    cc.chEspecial = c.chEspecial;
    cc.Command2 = c.Command2;
    cc.btEdit = c.btEdit;
    cc.Option1 = c.Option1;
    cc.Frame6 = c.Frame6;
    cc.fr2 = c.fr[2];
    cc.Frame9 = c.Frame9;
    cc.Frame10 = c.Frame10;
    cc.Frame11 = c.Frame11;
    cc.Frame12 = c.Frame12;
    cc.Frame17 = c.Frame17;
    cc.picEspecial = c.picEspecial;
    cc.List = c.List;
    cc.chCifras = c.chCifras;
    cc.txAntes = c.txAntes;
    cc.txDespues = c.txDespues;
    cc.txReemplazo = c.txReemplazo;
    cc.txPosX = c.txPosX;
    cc.txPosY = c.txPosY;
    cc.txIncX = c.txIncX;
    cc.txIncY = c.txIncY;
    cc.Text3 = c.Text3;
    cc.txSerie1 = c.txSerie1;
    cc.txSerie2 = c.txSerie2;
    cc.Option3 = c.Option3;
    cc.btSeries = c.btSeries;
    cc.btAplicar = c.btAplicar;
    cc.btMas = c.btMas;
    cc.btLimpiar = c.btLimpiar;
    cc.btSel = c.btSel;
    cc.btDes = c.btDes;
    cc.btInv = c.btInv;
    cc.TabStrip1 = c.TabStrip1;
    cc.lbInicio = c.lbInicio;
    cc.lbFin = c.lbFin;
    cc.lbSalto = c.lbSalto;
    cc.lbReem = c.lbReem;
    cc.lbTexAnt = c.lbTexAnt;
    cc.lbTexDes = c.lbTexDes;
    cc.lbEjemplo = c.lbEjemplo;
    cc.imgOk = c.imgOk;
    cc.imgListo = c.imgListo;
    cc.Option4 = c.Option4;
    cc.Text1 = c.Text1;
    cc.Command1 = c.Command1;
    EnlacesCabezas enlaces;
    QLabel* estadoLinea = c.lbEstado;
    // The status label is captured by pointer and checked on each call, so a window without
    // lbEstado simply drops the text.
    enlaces.MostrarEstado = [estadoLinea](const QString& texto) {
        if (estadoLinea)
            estadoLinea->setText(texto);
    };
    // The editors are parented to this object, so Qt deletes them with it, and m_editores does not
    // own them. The editors' conectar() runs before the events of the program's own controls are
    // wired below.
    m_editores = new EditoresCabezas(estado, cc, std::move(enlaces), this);
    m_editores->conectar();
    conectarPropios(c);
}

EnlaceCabezas::~EnlaceCabezas() = default;

// The timer uses the box as its context, so a pending handler is dropped if the box is destroyed
// first.
void EnlaceCabezas::alRecibirFoco(QWidget* caja, std::function<void()> manejador) {
    // The click that brings the focus places its cursor first; the whole text is selected after it.
    connect(EventosIntrinsecos::de(caja), &EventosIntrinsecos::GotFocus, this,
            [caja, manejador = std::move(manejador)] { QTimer::singleShot(0, caja, manejador); });
}

PuertoLista* EnlaceCabezas::lista2() {
    return m_lista2.get();
}

// Each group is wired only when its control exists. The MouseDown handlers react only to
// McListBox::KeyMoveButton and ignore every other button.
void EnlaceCabezas::conectarPropios(ControlesMain& c) {
    EditoresCabezas* ed = m_editores;
    if (c.upCabezas) {
        connect(c.upCabezas, &upDown::Change, this, [ed] { ed->upCabezas_Change(); });
        connect(c.upCabezas, &upDown::LostFocus, this, [ed] { ed->upCabezas_LostFocus(); });
        conectarEvento(c.upCabezas, &upDown::KeyPress, this, [ed](int& tecla) { ed->upCabezas_KeyPress(tecla); });
    }
    if (c.upPag) {
        connect(c.upPag, &upDown::Click, this, [ed] { ed->upPag_Click(); });
        connect(c.upPag, &upDown::LostFocus, this, [ed] { ed->upPag_LostFocus(); });
        conectarEvento(c.upPag, &upDown::KeyPress, this, [ed](int& tecla) { ed->upPag_KeyPress(tecla); });
    }
    if (c.txEdit) {
        connect(c.txEdit, &QuillEditHost::Change, this, [ed] { ed->txEdit_Change(); });
        alRecibirFoco(c.txEdit, [ed] { ed->txEdit_GotFocus(); });
        // The key arrives as a 16-bit reference. It is widened for the handler and then written
        // back, so a code the handler changes goes back to the box, cut to 16 bits.
        conectarEvento(c.txEdit, &QuillEditHost::KeyPress, this, [ed](int16_t& tecla) {
            int codigo = tecla;
            ed->txEdit_KeyPress(codigo);
            tecla = int16_t(codigo);
        });
    }
    if (c.txPred) {
        conectarEvento(c.txPred, &QuillEditHost::KeyPress, this, [ed](int16_t& tecla) {
            int codigo = tecla;
            ed->txPred_KeyPress(codigo);
            tecla = int16_t(codigo);
        });
        alRecibirFoco(c.txPred, [ed] { ed->txPred_GotFocus(); });
    }
    if (c.lista) {
        connect(c.lista, &McListBox::Click, this, [ed] { ed->lista_Click(); });
        connect(c.lista, &McListBox::DbClick, this, [ed] { ed->lista_DbClick(); });
        conectarEvento(c.lista, &McListBox::MouseDown, this, [ed](int& boton, int&, float&, float&) {
            if (boton == McListBox::KeyMoveButton)
                ed->lista_MovidaConTeclado();
        });
        conectarEvento(c.lista, &McListBox::KeyPress, this, [ed](int& tecla) { ed->lista_KeyPress(tecla); });
        conectarEvento(c.lista, &McListBox::MouseUp, this, [ed](int&, int&, float&, float&) { ed->lista_MouseUp(); });
        conectarEvento(c.lista, &McListBox::MouseMove, this,
                       [ed](int&, int&, float&, float&) { ed->lista_MouseMove(); });
    }
    if (c.lista2) {
        connect(c.lista2, &McListBox::Click, this, [ed] { ed->lista2_Click(); });
        conectarEvento(c.lista2, &McListBox::MouseDown, this, [ed](int& boton, int&, float&, float&) {
            if (boton == McListBox::KeyMoveButton)
                ed->lista2_MovidaConTeclado();
        });
        conectarEvento(c.lista2, &McListBox::MouseUp, this, [ed](int&, int&, float&, float&) { ed->lista2_MouseUp(); });
        conectarEvento(c.lista2, &McListBox::MouseMove, this,
                       [ed](int&, int&, float&, float&) { ed->lista2_MouseMove(); });
    }
}

// Only direct children are searched. The class declares no Q_OBJECT, so dynamic_cast is used
// instead of qobject_cast. The new instance is parented to the window, which lets the next call
// find it.
EnlaceCabezas& EnlaceCabezas::de(QObject* ventana, EstadoTrabajo& estado, ControlesMain& controles) {
    for (QObject* hijo : ventana->children()) {
        if (auto* existente = dynamic_cast<EnlaceCabezas*>(hijo))
            return *existente;
    }
    return *new EnlaceCabezas(estado, controles, ventana);
}
