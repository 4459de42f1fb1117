#include "app/paso2/Paso2.h"

#include "app/paso2/cabezas/EditoresCabezas.h"
#include "app/paso2/formato/EditoresTextos.h"
#include "app/paso2/rango/EditoresRango.h"
#include "app/paso2/tabla/EditorTablaTexto.h"
#include "core/base/Lenguaje.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/ColorQt.h"
#include "platform/Fuentes.h"
#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/Dibujo.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/common/EventosIntrinsecos.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

// The controls of the page, found once under its panel by their names.
struct Paso2::Controles {
    explicit Controles(PictureBox* panel);

    PictureBox* fr2;
    QTabBar* TabStrip1;
    PictureBox* Frame9;
    PictureBox* Frame10;
    PictureBox* Frame11;
    PictureBox* Frame12;
    PictureBox* Frame17;
    McListBox* lista2;
    QListWidget* List;
    QPushButton* btSel;
    QPushButton* btDes;
    QPushButton* btInv;
    QPushButton* btLimpiar;
    QLabel* imgOk;
    QLabel* imgListo;
    QLabel* lbEjemplo;
    upDown* upMin;
    upDown* upTope;
    upDown* upcifras;
    QCheckBox* chCifras;
    QLineEdit* Text3;
    QLineEdit* txReemplazo;
    QLineEdit* txAntes;
    QLineEdit* txDespues;
    QPushButton* btAplicar;
    QLabel* lbInicio;
    QLabel* lbFin;
    QLabel* lbSalto;
    QLabel* lbReem;
    QLabel* lbTexAnt;
    QLabel* lbTexDes;
    QLineEdit* txPosX;
    QLineEdit* txPosY;
    QLineEdit* txIncX;
    QLineEdit* txIncY;
    PictureBox* picEspecial;
    std::array<QRadioButton*, 10> Option4{};
    std::array<QLineEdit*, 10> Text1{};
    QPushButton* Command1;
    QPushButton* btSeries;
    QPushButton* btMas;
    QComboBox* cboTipo;
    QLineEdit* txInic;
    QLineEdit* txSalto;
    QLineEdit* txSerie1;
    QLineEdit* txSerie2;
    std::array<QRadioButton*, 3> Option3{};
    GrillaTexto* Grid1;
    QuillEditHost* txtEdit;
    QLineEdit* txtColumns;
    QLineEdit* txtRows;
    QPushButton* cmdSet;
    QPushButton* cmdCut;
    QPushButton* cmdCopy;
    QPushButton* cmdPaste;
    QPushButton* cmdDelete;
    QPushButton* cmdExcel;
    QLabel* lbCol;
    QLabel* lbRow;
};

namespace {

template <typename T> T* control(PictureBox* panel, const char* nombre, int indice = -1) {
    return buscarControl<T>(panel, QString::fromLatin1(nombre), indice);
}

} // namespace

Paso2::Controles::Controles(PictureBox* panel)
    : fr2(panel), TabStrip1(control<QTabBar>(panel, "TabStrip1")), Frame9(control<PictureBox>(panel, "Frame9")),
      Frame10(control<PictureBox>(panel, "Frame10")), Frame11(control<PictureBox>(panel, "Frame11")),
      Frame12(control<PictureBox>(panel, "Frame12")), Frame17(control<PictureBox>(panel, "Frame17")),
      lista2(control<McListBox>(panel, "lista2")), List(control<QListWidget>(panel, "List")),
      btSel(control<QPushButton>(panel, "btSel")), btDes(control<QPushButton>(panel, "btDes")),
      btInv(control<QPushButton>(panel, "btInv")), btLimpiar(control<QPushButton>(panel, "btLimpiar")),
      imgOk(control<QLabel>(panel, "imgOk")), imgListo(control<QLabel>(panel, "imgListo")),
      lbEjemplo(control<QLabel>(panel, "lbEjemplo")), upMin(control<upDown>(panel, "upMin")),
      upTope(control<upDown>(panel, "upTope")), upcifras(control<upDown>(panel, "upcifras")),
      chCifras(control<QCheckBox>(panel, "chCifras")), Text3(control<QLineEdit>(panel, "Text3")),
      txReemplazo(control<QLineEdit>(panel, "txReemplazo")), txAntes(control<QLineEdit>(panel, "txAntes")),
      txDespues(control<QLineEdit>(panel, "txDespues")), btAplicar(control<QPushButton>(panel, "btAplicar")),
      lbInicio(control<QLabel>(panel, "lbInicio")), lbFin(control<QLabel>(panel, "lbFin")),
      lbSalto(control<QLabel>(panel, "lbSalto")), lbReem(control<QLabel>(panel, "lbReem")),
      lbTexAnt(control<QLabel>(panel, "lbTexAnt")), lbTexDes(control<QLabel>(panel, "lbTexDes")),
      txPosX(control<QLineEdit>(panel, "txPosX")), txPosY(control<QLineEdit>(panel, "txPosY")),
      txIncX(control<QLineEdit>(panel, "txIncX")), txIncY(control<QLineEdit>(panel, "txIncY")),
      picEspecial(control<PictureBox>(panel, "picEspecial")), Command1(control<QPushButton>(panel, "Command1")),
      btSeries(control<QPushButton>(panel, "btSeries")), btMas(control<QPushButton>(panel, "btMas")),
      cboTipo(control<QComboBox>(panel, "cboTipo")), txInic(control<QLineEdit>(panel, "txInic")),
      txSalto(control<QLineEdit>(panel, "txSalto")), txSerie1(control<QLineEdit>(panel, "txSerie1")),
      txSerie2(control<QLineEdit>(panel, "txSerie2")), Grid1(control<GrillaTexto>(panel, "Grid1")),
      txtEdit(control<QuillEditHost>(panel, "txtEdit")), txtColumns(control<QLineEdit>(panel, "txtColumns")),
      txtRows(control<QLineEdit>(panel, "txtRows")), cmdSet(control<QPushButton>(panel, "cmdSet")),
      cmdCut(control<QPushButton>(panel, "cmdCut")), cmdCopy(control<QPushButton>(panel, "cmdCopy")),
      cmdPaste(control<QPushButton>(panel, "cmdPaste")), cmdDelete(control<QPushButton>(panel, "cmdDelete")),
      cmdExcel(control<QPushButton>(panel, "cmdExcel")), lbCol(control<QLabel>(panel, "lbCol")),
      lbRow(control<QLabel>(panel, "lbRow")) {
    for (int i = 0; i < int(Option4.size()); ++i) {
        Option4[size_t(i)] = control<QRadioButton>(panel, "Option4", i);
        Text1[size_t(i)] = control<QLineEdit>(panel, "Text1", i);
    }
    for (int i = 0; i < int(Option3.size()); ++i) {
        Option3[size_t(i)] = control<QRadioButton>(panel, "Option3", i);
    }
}

namespace {

void ponerTexto(QLineEdit* caja, const char* texto) {
    if (caja) {
        caja->setText(QString::fromLatin1(texto));
    }
}

void apagarCaja(QLineEdit* caja) {
    if (!caja) {
        return;
    }
    caja->setEnabled(false);
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, aQColor(0xE0E0E0));
    caja->setPalette(p);
}

// The table's cell editor: a frameless white box over the cell.
void prepararEditorCelda(QuillEditHost* host) {
    if (!host || !host->valido()) {
        return;
    }
    host->setBorderStyle(0);
    host->setBorderWidth(2);
    host->setBorderColor(0xFFFFFF);
    host->setBackColor(0xFFFFFF);
    host->setText(QStringLiteral("0"));
    host->setCaption(QString());
    host->setFont(FuentePrograma(QStringLiteral("MS Sans Serif"), 8));
    host->setSeleccionarEntrar(true);
    host->hide();
}

} // namespace

Paso2::Paso2(PictureBox* panel, EstadoTrabajo& estado, const ControlesPaso1& paso1, Ventana ventana, QObject* parent)
    : QObject(parent), m_c(std::make_unique<Controles>(panel)) {
    estadoInicial();

    // The range, text and series editors first, then the table, then the head editors, which call both.
    ControlesEditores ce;
    ce.upMin = m_c->upMin;
    ce.upTope = m_c->upTope;
    ce.upcifras = m_c->upcifras;
    ce.upPag = paso1.upPag;
    ce.Text3 = m_c->Text3;
    ce.chCifras = m_c->chCifras;
    ce.lista2 = m_c->lista2;
    ce.TabStrip1 = m_c->TabStrip1;
    ce.btSeries = m_c->btSeries;
    ce.btAplicar = m_c->btAplicar;
    ce.btMas = m_c->btMas;
    ce.imgListo = m_c->imgListo;
    ce.lbEstado = ventana.lbEstado;
    ce.lbEjemplo = m_c->lbEjemplo;
    ce.txAntes = m_c->txAntes;
    ce.txDespues = m_c->txDespues;
    ce.txReemplazo = m_c->txReemplazo;
    ce.cboTipo = m_c->cboTipo;
    ce.txInic = m_c->txInic;
    ce.txSalto = m_c->txSalto;
    ce.txSerie1 = m_c->txSerie1;
    ce.txSerie2 = m_c->txSerie2;
    ce.Option3 = m_c->Option3;
    ce.Frame17 = m_c->Frame17;
    ce.txPosX = m_c->txPosX;
    ce.txPosY = m_c->txPosY;
    ce.txIncX = m_c->txIncX;
    ce.txIncY = m_c->txIncY;
    ce.ct = ventana.ct;
    m_rango = new EditoresRango(ce, estado, this);
    m_textos = new EditoresTextos(ce, estado, *m_rango, this);
    if (upDown* upMin = m_c->upMin; upMin && ventana.AyudaCalculada) {
        // In the automatic tab the start value starts the whole series, and the hint says so.
        QWidget* frame9 = m_c->Frame9;
        ventana.AyudaCalculada(upMin, [upMin, frame9] {
            if (frame9 && !frame9->isHidden()) {
                return TagControl(upMin);
            }
            return TextoIdioma(QStringLiteral("upMinTolSerie"),
                               QStringLiteral("Asignar valor al primer cabezal que dará origen a la Serie"),
                               QStringLiteral("Set the value of the first head, which starts the series"));
        });
    }

    ControlesTablaTexto ct;
    ct.Grid1 = m_c->Grid1;
    ct.txtEdit = m_c->txtEdit;
    prepararEditorCelda(m_c->txtEdit);
    ct.txtRows = m_c->txtRows;
    ct.txtColumns = m_c->txtColumns;
    ct.cmdSet = m_c->cmdSet;
    ct.cmdCopy = m_c->cmdCopy;
    ct.cmdCut = m_c->cmdCut;
    ct.cmdDelete = m_c->cmdDelete;
    ct.cmdPaste = m_c->cmdPaste;
    ct.cmdExcel = m_c->cmdExcel;
    ct.lbEstado = ventana.lbEstado;
    ct.lista = paso1.lista;
    upDown* cabezas = paso1.upCabezas;
    ct.cuentaCabezas = [cabezas] { return cabezas ? cabezas->Value() : 0; };
    m_tabla = new EditorTablaTexto(ct, estado, this);

    crearEditoresCabezas(estado, paso1, ventana);
}

Paso2::~Paso2() = default;

// The state a new window shows, set before the handlers listen so no setting is written.
void Paso2::estadoInicial() {
    Controles& c = *m_c;
    for (upDown* u : {c.upMin, c.upTope}) {
        if (u) {
            u->setText(QStringLiteral("0"));
            u->setEnabled(false);
        }
    }
    if (c.upcifras) {
        c.upcifras->setText(QStringLiteral("1"));
        c.upcifras->setEnabled(false);
    }
    if (c.chCifras) {
        c.chCifras->setChecked(true);
    }
    ponerTexto(c.Text3, "0");
    ponerTexto(c.txReemplazo, "0");
    ponerTexto(c.txSalto, "1");
    for (QLineEdit* caja : {c.txPosX, c.txPosY, c.txIncX, c.txIncY}) {
        ponerTexto(caja, "0");
    }
    if (c.cboTipo && c.cboTipo->count() == 0) {
        c.cboTipo->addItems({QStringLiteral("A_Z"), QStringLiteral("Z-A"), QStringLiteral("0-9"), QStringLiteral("9-0"),
                             QStringLiteral("ninguno")});
        c.cboTipo->setPlaceholderText(QStringLiteral("Tipos de Macros"));
        c.cboTipo->setCurrentIndex(-1);
    }
    if (c.txInic) {
        c.txInic->setMaxLength(5);
    }
    for (QLineEdit* caja : {c.txInic, c.txSalto, c.txSerie1, c.txSerie2}) {
        apagarCaja(caja);
    }
    if (c.Option3[0]) {
        c.Option3[0]->setChecked(true);
    }
    if (c.lbEjemplo) {
        const QString listo =
            TextoIdioma(QStringLiteral("lbEjemploListo"), QStringLiteral("listo"), QStringLiteral("listo"));
        c.lbEjemplo->setText(listo);
        // Kept so a change of language can tell the ready text from an example line.
        c.lbEjemplo->setProperty("TextoListo", listo);
    }
    // The size boxes and their button work behind the scenes.
    for (QWidget* w : std::initializer_list<QWidget*>{c.txtRows, c.txtColumns, c.cmdSet, c.lbRow, c.lbCol}) {
        if (w) {
            w->hide();
        }
    }
}

void Paso2::crearEditoresCabezas(EstadoTrabajo& estado, const ControlesPaso1& p1, const Ventana& ventana) {
    Controles& c = *m_c;
    ControlesCabezas cc;
    cc.upCabezas = p1.upCabezas;
    cc.upPag = p1.upPag;
    cc.upMin = c.upMin;
    cc.upTope = c.upTope;
    cc.upcifras = c.upcifras;
    cc.lista = p1.lista;
    cc.lista2 = c.lista2;
    cc.txPred = p1.txPred;
    cc.txEdit = p1.txEdit;
    cc.ct = ventana.ct;
    cc.chPred = p1.chPred;
    cc.chEspecial = p1.chEspecial;
    cc.Command2 = p1.Command2;
    cc.btEdit = p1.btEdit;
    cc.Option1 = p1.Option1;
    cc.Frame6 = p1.Frame6;
    cc.fr2 = c.fr2;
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
    QLabel* estadoLinea = ventana.lbEstado;
    enlaces.MostrarEstado = [estadoLinea](const QString& texto) {
        if (estadoLinea)
            estadoLinea->setText(texto);
    };
    m_cabezas = new EditoresCabezas(estado, cc, std::move(enlaces), this);
    m_cabezas->conectar();
    conectarPropios(p1);

    EditoresRango* rango = m_rango;
    EditoresTextos* textos = m_textos;
    EditoresCabezas* cabezas = m_cabezas;
    m_cabezas->enlaces().ValidarRangoMinMax = [rango](bool habilitar) { rango->ValidarRangoMinMax(habilitar); };
    m_cabezas->enlaces().CalcularMacro = [textos] { return textos->CalcularMacro(); };
    if (c.btMas && ventana.AyudaCalculada) {
        ventana.AyudaCalculada(c.btMas, [cabezas] { return cabezas->textoAyudaBtMas(); });
    }
    m_cabezas->enlaces().DibujarMarco = [](QWidget* panel, const QString& caption, uint32_t color) {
        if (auto* p = qobject_cast<PictureBox*>(panel)) {
            DibujarMarco(*p, caption, color);
        }
    };
}

void Paso2::alRecibirFoco(QWidget* caja, std::function<void()> manejador) {
    // The click that brings the focus places its cursor first; the whole text is selected after it.
    connect(EventosIntrinsecos::de(caja), &EventosIntrinsecos::GotFocus, this,
            [caja, manejador = std::move(manejador)] { QTimer::singleShot(0, caja, manejador); });
}

// The events of the program's own controls the head editors handle.
void Paso2::conectarPropios(const ControlesPaso1& p1) {
    EditoresCabezas* ed = m_cabezas;
    if (p1.upCabezas) {
        connect(p1.upCabezas, &upDown::Change, this, [ed] { ed->upCabezas_Change(); });
        connect(p1.upCabezas, &upDown::LostFocus, this, [ed] { ed->upCabezas_LostFocus(); });
        conectarEvento(p1.upCabezas, &upDown::KeyPress, this, [ed](int& tecla) { ed->upCabezas_KeyPress(tecla); });
    }
    if (p1.upPag) {
        connect(p1.upPag, &upDown::Click, this, [ed] { ed->upPag_Click(); });
        connect(p1.upPag, &upDown::LostFocus, this, [ed] { ed->upPag_LostFocus(); });
        conectarEvento(p1.upPag, &upDown::KeyPress, this, [ed](int& tecla) { ed->upPag_KeyPress(tecla); });
    }
    if (p1.txEdit) {
        connect(p1.txEdit, &QuillEditHost::Change, this, [ed] { ed->txEdit_Change(); });
        alRecibirFoco(p1.txEdit, [ed] { ed->txEdit_GotFocus(); });
        conectarEvento(p1.txEdit, &QuillEditHost::KeyPress, this, [ed](int16_t& tecla) {
            int codigo = tecla;
            ed->txEdit_KeyPress(codigo);
            tecla = int16_t(codigo);
        });
    }
    if (p1.txPred) {
        conectarEvento(p1.txPred, &QuillEditHost::KeyPress, this, [ed](int16_t& tecla) {
            int codigo = tecla;
            ed->txPred_KeyPress(codigo);
            tecla = int16_t(codigo);
        });
        alRecibirFoco(p1.txPred, [ed] { ed->txPred_GotFocus(); });
    }
    if (p1.lista) {
        connect(p1.lista, &McListBox::Click, this, [ed] { ed->lista_Click(); });
        connect(p1.lista, &McListBox::DbClick, this, [ed] { ed->lista_DbClick(); });
        conectarEvento(p1.lista, &McListBox::MouseDown, this, [ed](int& boton, int&, float&, float&) {
            if (boton == McListBox::KeyMoveButton)
                ed->lista_MovidaConTeclado();
        });
        conectarEvento(p1.lista, &McListBox::KeyPress, this, [ed](int& tecla) { ed->lista_KeyPress(tecla); });
        conectarEvento(p1.lista, &McListBox::MouseUp, this, [ed](int&, int&, float&, float&) { ed->lista_MouseUp(); });
        conectarEvento(p1.lista, &McListBox::MouseMove, this,
                       [ed](int&, int&, float&, float&) { ed->lista_MouseMove(); });
    }
    if (McListBox* lista2 = m_c->lista2) {
        connect(lista2, &McListBox::Click, this, [ed] { ed->lista2_Click(); });
        conectarEvento(lista2, &McListBox::MouseDown, this, [ed](int& boton, int&, float&, float&) {
            if (boton == McListBox::KeyMoveButton)
                ed->lista2_MovidaConTeclado();
        });
        conectarEvento(lista2, &McListBox::MouseUp, this, [ed](int&, int&, float&, float&) { ed->lista2_MouseUp(); });
        conectarEvento(lista2, &McListBox::MouseMove, this,
                       [ed](int&, int&, float&, float&) { ed->lista2_MouseMove(); });
    }
}

void Paso2::LlenarListaCabezas() {
    m_cabezas->LlenarListaCabezas();
}

void Paso2::CargarListaCabezales() {
    m_cabezas->CargarListaCabezales(m_c->lista2);
}

void Paso2::lista2_Click() {
    m_cabezas->lista2_Click();
}

void Paso2::cmdSet_Click() {
    m_tabla->cmdSet_Click();
}

void Paso2::MostrarOpcionesEspecial() {
    m_cabezas->MostrarOpcionesEspecial();
}

void Paso2::TabStrip1_Click() {
    m_cabezas->TabStrip1_Click();
}
