/*
 * Builds and runs step 2's page. It lays out the panel from the design table, finds every control
 * by name into one ControlesPaso2, binds the kept ones to the job state, prepares both tabs'
 * placements, and then creates the range, text, table and head editors. The page keeps the editors
 * as children and forwards most public calls to the head editors. The head editors reach back to
 * the page and the other editors through callbacks set in crearEditoresCabezas. The constructor's
 * order matters: controls must exist before they are found, the state is shown before handlers
 * listen, and editors come after those they call.
 */
#include "app/paso2/Paso2.h"

#include "app/paso2/ControlesEditores.h"
#include "app/paso2/ControlesPaso2.h"
#include "app/paso2/DisenoPaso2.h"
#include "app/paso2/EnlacesPaso2.h"
#include "app/paso2/PasoDosCompleto.h"

#include "core/base/Lenguaje.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/ColorQt.h"
#include "platform/Fuentes.h"
#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/Dibujo.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/Controles.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/common/LugaresDiseno.h"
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

namespace {

// Index -1 finds a single control; 0 or more finds one member of a named array such as Option4.
template <typename T> T* control(PictureBox* panel, const char* nombre, int indice = -1) {
    return controlRequerido<T>(panel, QString::fromLatin1(nombre), indice);
}

// Every control of the step the page or its editors work on, found once under its panel by their names.
void buscarControles(PictureBox* panel, ControlesPaso2& c) {
    c.Frame7 = control<PictureBox>(panel, "Frame7");
    c.Frame19 = control<PictureBox>(panel, "Frame19");
    c.Frame8 = control<PictureBox>(panel, "Frame8");
    c.estado1 = control<PictureBox>(panel, "estado1");
    c.TabStrip1 = control<QTabBar>(panel, "TabStrip1");
    c.Frame9 = control<PictureBox>(panel, "Frame9");
    c.Frame10 = control<PictureBox>(panel, "Frame10");
    c.Frame11 = control<PictureBox>(panel, "Frame11");
    c.Frame12 = control<PictureBox>(panel, "Frame12");
    c.Frame17 = control<PictureBox>(panel, "Frame17");
    c.Frame18 = control<PictureBox>(panel, "Frame18");
    c.Frame20 = control<PictureBox>(panel, "Frame20");
    c.bxFrame7 = control<bxTitulo>(panel, "bxFrame7");
    c.bxFrame8 = control<bxTitulo>(panel, "bxFrame8");
    c.bxTitulo1 = control<bxTitulo>(panel, "bxTitulo1");
    c.lbFrame8 = control<QLabel>(panel, "lbFrame8");
    c.lista2 = control<McListBox>(panel, "lista2");
    c.btSel = control<QPushButton>(panel, "btSel");
    c.btDes = control<QPushButton>(panel, "btDes");
    c.btInv = control<QPushButton>(panel, "btInv");
    c.btLimpiar = control<QPushButton>(panel, "btLimpiar");
    c.imgOk = control<QLabel>(panel, "imgOk");
    c.imgListo = control<QLabel>(panel, "imgListo");
    c.lbEjemplo = control<QLabel>(panel, "lbEjemplo");
    c.lbInicio = control<QLabel>(panel, "lbInicio");
    c.lbFin = control<QLabel>(panel, "lbFin");
    c.lbSalto = control<QLabel>(panel, "lbSalto");
    c.lbReem = control<QLabel>(panel, "lbReem");
    c.lbTexAnt = control<QLabel>(panel, "lbTexAnt");
    c.lbTexDes = control<QLabel>(panel, "lbTexDes");
    c.Label2 = control<QLabel>(panel, "Label2");
    c.Label8 = control<QLabel>(panel, "Label8");
    c.Label10 = control<QLabel>(panel, "Label10");
    c.Label9 = control<QLabel>(panel, "Label9");
    c.upMin = control<upDown>(panel, "upMin");
    c.upTope = control<upDown>(panel, "upTope");
    c.upcifras = control<upDown>(panel, "upcifras");
    c.chCifras = control<QCheckBox>(panel, "chCifras");
    c.Text3 = control<QLineEdit>(panel, "Text3");
    c.txReemplazo = control<QLineEdit>(panel, "txReemplazo");
    c.txAntes = control<QLineEdit>(panel, "txAntes");
    c.txDespues = control<QLineEdit>(panel, "txDespues");
    c.btAplicar = control<QPushButton>(panel, "btAplicar");
    c.txPosX = control<QLineEdit>(panel, "txPosX");
    c.txPosY = control<QLineEdit>(panel, "txPosY");
    c.txIncX = control<QLineEdit>(panel, "txIncX");
    c.txIncY = control<QLineEdit>(panel, "txIncY");
    c.picEspecial = control<PictureBox>(panel, "picEspecial");
    c.Command1 = control<QPushButton>(panel, "Command1");
    c.btSeries = control<QPushButton>(panel, "btSeries");
    c.btMas = control<QPushButton>(panel, "btMas");
    c.cboTipo = control<QComboBox>(panel, "cboTipo");
    c.txInic = control<QLineEdit>(panel, "txInic");
    c.txSalto = control<QLineEdit>(panel, "txSalto");
    c.txSerie1 = control<QLineEdit>(panel, "txSerie1");
    c.txSerie2 = control<QLineEdit>(panel, "txSerie2");
    c.Grid1 = control<GrillaTexto>(panel, "Grid1");
    c.txtEdit = control<QuillEditHost>(panel, "txtEdit");
    c.txtColumns = control<QLineEdit>(panel, "txtColumns");
    c.txtRows = control<QLineEdit>(panel, "txtRows");
    c.cmdSet = control<QPushButton>(panel, "cmdSet");
    c.cmdCut = control<QPushButton>(panel, "cmdCut");
    c.cmdCopy = control<QPushButton>(panel, "cmdCopy");
    c.cmdPaste = control<QPushButton>(panel, "cmdPaste");
    c.cmdDelete = control<QPushButton>(panel, "cmdDelete");
    c.cmdExcel = control<QPushButton>(panel, "cmdExcel");
    c.lbCol = control<QLabel>(panel, "lbCol");
    c.lbRow = control<QLabel>(panel, "lbRow");
    // Option4 and Text1 share their ten indices, so one loop finds each radio button together with
    // its label box.
    for (int i = 0; i < int(c.Option4.size()); ++i) {
        c.Option4[size_t(i)] = control<QRadioButton>(panel, "Option4", i);
        c.Text1[size_t(i)] = control<QLineEdit>(panel, "Text1", i);
    }
    for (int i = 0; i < int(c.Option3.size()); ++i) {
        c.Option3[size_t(i)] = control<QRadioButton>(panel, "Option3", i);
    }
}

// Besides being disabled, the box gets a grey base, 0xE0E0E0, so its background also shows it is
// off.
void apagarCaja(QLineEdit* caja) {
    caja->setEnabled(false);
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, aQColor(0xE0E0E0));
    caja->setPalette(p);
}

// The table's cell editor: a frameless white box over the cell.
void prepararEditorCelda(QuillEditHost* host) {
    // A host that is not valid is left unconfigured; EditorTablaTexto is built over it all the
    // same.
    if (!host->valido()) {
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

Paso2::Paso2(PictureBox* panel, EstadoTrabajo& estado, Ventana ventana, const ConstructorDiseno& construir,
             QObject* parent)
    : PaginaAsistente(parent), m_c(std::make_unique<ControlesPaso2>()), m_panel(panel), m_e(estado) {
    // The design is built first, since every lookup below needs the controls it creates.
    construir(DisenoPaso2(), panel);
    ControlesPaso2& c = *m_c;
    buscarControles(panel, c);
    // The bindings find their controls again by name, apart from ControlesPaso2.
    m_enlaces = std::make_unique<EnlacesPaso2>(panel, TablasPaso2());
    // One placement set per tab, index 0 automatic and 1 manual, so ColocarPestana can index
    // m_lugares by tab number.
    for (int pestana = 0; pestana < 2; ++pestana) {
        m_lugares.emplace_back(LugaresPestanaPaso2(pestana), panel);
    }
    MarcarBotonesDestructivos();
    estadoInicial();
    // The kept controls write the job state first: the editors' handlers of the same change read it.
    seguirEstado();

    // The range, text and series editors first, then the table, then the head editors, which call both.
    m_foco = std::make_unique<FocoEditores>(ControlesFoco(c), estado.mSerie, ventana.ct);
    m_rango = new EditoresRango(ControlesRango(c), ventana.lbEstado, *m_foco, estado, this);
    m_textos = new EditoresTextos(ControlesTextos(c), *m_foco, estado, *m_rango, this);
    // upMin gets a computed hint only when the window supplies AyudaCalculada.
    if (ventana.AyudaCalculada) {
        // In the automatic tab the start value starts the whole series, and the hint says so.
        upDown* upMin = c.upMin;
        // The series is captured by address, so each request for the hint reads the current tab,
        // not the one at construction. Tab 0 is the automatic one.
        const SerieTrabajo* serie = &estado.mSerie;
        ventana.AyudaCalculada(upMin, [upMin, serie] {
            if (serie->pestana != 0) {
                return TagControl(upMin);
            }
            return TextoIdioma(QStringLiteral("upMinTolSerie"),
                               QStringLiteral("Asignar valor al primer cabezal que dará origen a la Serie"),
                               QStringLiteral("Set the value of the first head, which starts the series"));
        });
    }

    // Set up before EditorTablaTexto, which receives the cell editor through ControlesTabla.
    prepararEditorCelda(c.txtEdit);
    m_tabla = new EditorTablaTexto(ControlesTabla(c), ventana.lbEstado, estado, this);

    crearEditoresCabezas(panel, estado, ventana);
}

Paso2::~Paso2() = default;

// A failed entry keeps the page incomplete whatever the state holds; otherwise PasoDosCompleto
// decides from the job state alone.
bool Paso2::isComplete() const {
    return !entradaFallida() && PasoDosCompleto(m_e);
}

// The state a new window shows, set before the handlers listen so no setting is written.
void Paso2::estadoInicial() {
    ControlesPaso2& c = *m_c;
    for (upDown* u : {c.upMin, c.upTope}) {
        u->setEnabled(false);
    }
    c.upcifras->setEnabled(false);
    editorInicial();
    // Filled only while empty, so a second estadoInicial does not repeat the five macro types.
    // Their indices, 0 to 4, are what cboTipo writes into the series' tipo.
    if (c.cboTipo->count() == 0) {
        c.cboTipo->addItems({QStringLiteral("A_Z"), QStringLiteral("Z-A"), QStringLiteral("0-9"), QStringLiteral("9-0"),
                             QStringLiteral("ninguno")});
        c.cboTipo->setPlaceholderText(QStringLiteral("Tipos de Macros"));
    }
    serieInicial();
    c.txInic->setMaxLength(5);
    // The series boxes start disabled and grey.
    for (QLineEdit* caja : {c.txInic, c.txSalto, c.txSerie1, c.txSerie2}) {
        apagarCaja(caja);
    }
    const QString listo =
        TextoIdioma(QStringLiteral("lbEjemploListo"), QStringLiteral("listo"), QStringLiteral("listo"));
    c.lbEjemplo->setText(listo);
    // Kept so a change of language can tell the ready text from an example line.
    c.lbEjemplo->setProperty("TextoListo", listo);
    // The size boxes and their button work behind the scenes.
    for (QWidget* w : std::initializer_list<QWidget*>{c.txtRows, c.txtColumns, c.cmdSet, c.lbRow, c.lbCol}) {
        w->hide();
    }
}

void Paso2::crearEditoresCabezas(PictureBox* panel, EstadoTrabajo& estado, const Ventana& ventana) {
    ControlesPaso2& c = *m_c;
    // The callbacks that need only the window are set before construction and moved in. The rest
    // go in afterwards through enlaces(), because they call editors that must already exist.
    EnlacesCabezas enlaces;
    QLabel* estadoLinea = &ventana.lbEstado;
    // The status label is captured by address, so it must outlive the head editors.
    enlaces.MostrarEstado = [estadoLinea](const QString& texto) { estadoLinea->setText(texto); };
    enlaces.ElegirNuevo = ventana.ElegirNuevo;
    enlaces.HabilitarAgregarEspecial = ventana.HabilitarAgregarEspecial;
    m_cabezas = new EditoresCabezas(estado, ControlesCabezas(*panel, c), ventana.ct, std::move(enlaces), this);
    m_cabezas->conectar();
    conectarPropios();

    // Raw pointers are captured because these editors were created with this page as parent and
    // last as long as the page.
    EditoresRango* rango = m_rango;
    EditoresTextos* textos = m_textos;
    EditoresCabezas* cabezas = m_cabezas;
    m_cabezas->enlaces().ValidarRangoMinMax = [rango](bool habilitar) { rango->ValidarRangoMinMax(habilitar); };
    m_cabezas->enlaces().RangoCargado = [rango](bool conRango) { rango->RangoCargado(conRango); };
    m_cabezas->enlaces().MostrarEditores = [this] { mostrarEditores(); };
    m_cabezas->enlaces().CifrasCargadas = [this] { cifrasCargadas(); };
    m_cabezas->enlaces().CalcularMacro = [textos] { return textos->CalcularMacro(); };
    if (ventana.AyudaCalculada) {
        ventana.AyudaCalculada(c.btMas, [cabezas] { return cabezas->textoAyudaBtMas(); });
    }
    // at throws std::out_of_range for any tab other than 0 or 1, instead of reading past the two
    // placement sets.
    m_cabezas->enlaces().ColocarPestana = [this](int pestana) {
        m_lugares.at(size_t(pestana)).aplicar();
        // Drawn once the frame has its new size, so all four edges show.
        DibujarMarcoPosicion();
    };
    m_cabezas->enlaces().CambioEstado = [this] { EstadoCambiado(); };
}

// The events of the program's own controls the head editors handle.
void Paso2::conectarPropios() {
    EditoresCabezas* ed = m_cabezas;
    McListBox* lista2 = m_c->lista2;
    // The list tells of a new selection before the press's and the release's own events, whose handlers
    // read it from the state.
    connect(lista2, &McListBox::SelChange, this, [ed] { ed->lista2_SelChange(); });
    connect(lista2, &McListBox::Click, this, [ed] { ed->lista2_Click(); });
    // Only a press flagged KeyMoveButton, one made by moving with the keyboard, reaches the head
    // editors; other presses do nothing here.
    conectarEvento(lista2, &McListBox::MouseDown, this, [ed](int& boton, int&, float&, float&) {
        if (boton == McListBox::KeyMoveButton)
            ed->lista2_MovidaConTeclado();
    });
    conectarEvento(lista2, &McListBox::MouseUp, this, [ed](int&, int&, float&, float&) { ed->lista2_MouseUp(); });
    conectarEvento(lista2, &McListBox::MouseMove, this, [ed](int&, int&, float&, float&) { ed->lista2_MouseMove(); });
}

void Paso2::CargarListaCabezales() {
    m_cabezas->CargarListaCabezales();
}

void Paso2::lista2_Click() {
    m_cabezas->lista2_Click();
}

void Paso2::EntrarEditores() {
    m_cabezas->EntrarEditores();
    // The editors are shown again only when the range editor reports FinSegunPaginas.
    if (m_rango->FinSegunPaginas()) {
        mostrarEditores();
    }
}

void Paso2::ClicPrimeraCabeza() {
    m_cabezas->ClicPrimeraCabeza();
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

bool Paso2::CabezasCompletas() const {
    // Needs both the head editors' whole range assigned and at least one head in the job state.
    return m_cabezas->RangoCompletoAsignado() && !m_e.mCabezas.empty();
}

void Paso2::SeleccionMultipleCabezas(bool multiple) {
    m_cabezas->SeleccionMultiple(multiple);
}
