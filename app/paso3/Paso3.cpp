/*
 * Runs step 3 of the wizard: it finds its named controls under the panel, wires the record tool
 * buttons and the interval boxes to the free functions that do the work, and keeps the job state's
 * mPreviaLlena flag in step with the preview. The design must be built before enlazar looks the
 * controls up, and enlazar must run before conectar connects them. Each tool button goes through
 * herramienta, which hands the shown lists and the selection option to EjecutarHerramienta. The
 * window hears of results through the Llamadas callbacks and EstadoCambiado.
 */
#include "app/paso3/Paso3.h"

#include "app/paso3/DisenoPaso3.h"
#include "app/paso3/HerramientasRegistros.h"
#include "core/base/Lenguaje.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/MsgBox.h"
#include "platform/TeclasAcceso.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/PictureBox/Dibujo.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/PictureBox/PincelPanel.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/AyudaControles.h"
#include "widgets/common/ColoresControl.h"
#include "widgets/common/Controles.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/common/EventosIntrinsecos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// A sample label whose "BackColor" property was never set keeps the job's own numbering colour,
// passed in as the fallback.
ColorWin colorDe(const QLabel* etiqueta, ColorWin predeterminado) {
    const QVariant v = etiqueta->property("BackColor");
    return v.isValid() ? ColorWin(v.toUInt()) : predeterminado;
}

} // namespace

Paso3::Paso3(PictureBox* panel, EstadoTrabajo& estado, Llamadas llamadas, const ConstructorDiseno& construir)
    : m_panel(panel), m_e(estado), m_llamadas(std::move(llamadas)) {
    // enlazar looks each control up by name under the panel, so the design must already be in
    // place here.
    construir(DisenoPaso3(), panel);
    enlazar();
    // The two sample colours of the preview's alternating pages.
    m_c.LBCOLOR[0]->setProperty("BackColor", 0x008000u);
    m_c.LBCOLOR[1]->setProperty("BackColor", 0x800000u);
    // Deleting records loses work: access keys reach the button last.
    TeclasAcceso::marcarDestructivo(m_c.btDel);
    conectar();
}

Paso3::~Paso3() = default;

bool Paso3::isComplete() const {
    // mPreviaLlena is true only after a build that reached its end. A deletion that empties the
    // list clears it again, so either case disables Next.
    return !entradaFallida() && m_e.mPreviaLlena;
}

void Paso3::enlazar() {
    QWidget* raiz = m_panel;
    for (int i = 0; i < int(m_c.LBCOLOR.size()); ++i) {
        // The two sample labels form an indexed control array named "LBCOLOR", with indices 0 and
        // 1 matching the array's size.
        m_c.LBCOLOR[i] = controlRequerido<QLabel>(raiz, QStringLiteral("LBCOLOR"), i);
    }
    m_c.Frame13 = controlRequerido<PictureBox>(raiz, QStringLiteral("Frame13"));
    m_c.bxFrame13 = controlRequerido<bxTitulo>(raiz, QStringLiteral("bxFrame13"));
    m_c.LWPrevia = controlRequerido<ListaReporte>(raiz, QStringLiteral("LWPrevia"));
    m_c.LWPrevia1 = controlRequerido<ListaReporte>(raiz, QStringLiteral("LWPrevia1"));
    m_c.Frame16 = controlRequerido<PictureBox>(raiz, QStringLiteral("Frame16"));
    m_c.btSel1 = controlRequerido<QPushButton>(raiz, QStringLiteral("btSel1"));
    m_c.btDes1 = controlRequerido<QPushButton>(raiz, QStringLiteral("btDes1"));
    m_c.btInv1 = controlRequerido<QPushButton>(raiz, QStringLiteral("btInv1"));
    m_c.btSelPar = controlRequerido<QPushButton>(raiz, QStringLiteral("btSelPar"));
    m_c.btSelImpar = controlRequerido<QPushButton>(raiz, QStringLiteral("btSelImpar"));
    m_c.btSelCada = controlRequerido<QPushButton>(raiz, QStringLiteral("btSelCada"));
    m_c.txCada = controlRequerido<QLineEdit>(raiz, QStringLiteral("txCada"));
    m_c.txCada1 = controlRequerido<QLineEdit>(raiz, QStringLiteral("txCada1"));
    m_c.btMed = controlRequerido<QPushButton>(raiz, QStringLiteral("btMed"));
    m_c.btDel = controlRequerido<QPushButton>(raiz, QStringLiteral("btDel"));
    m_c.btVol = controlRequerido<QPushButton>(raiz, QStringLiteral("btVol"));
    m_c.chSeleccion = controlRequerido<QCheckBox>(raiz, QStringLiteral("chSeleccion"));
}

void Paso3::conectar() {
    // Each pair ties a button's clicked signal to its member handler. The six tool buttons all
    // funnel into herramienta.
    const std::pair<QPushButton*, void (Paso3::*)()> botones[] = {
        {m_c.btSel1, &Paso3::btSel1_Click},         {m_c.btDes1, &Paso3::btDes1_Click},
        {m_c.btInv1, &Paso3::btInv1_Click},         {m_c.btSelPar, &Paso3::btSelPar_Click},
        {m_c.btSelImpar, &Paso3::btSelImpar_Click}, {m_c.btSelCada, &Paso3::btSelCada_Click},
        {m_c.btDel, &Paso3::btDel_Click},           {m_c.btVol, &Paso3::btVol_Click},
    };
    for (const auto& [boton, manejador] : botones) {
        connect(boton, &QPushButton::clicked, this, manejador);
    }
    // The interval boxes: Enter and Tab never reach their text, and the focus selects the whole text
    // once the click that brought it has placed its cursor.
    for (QLineEdit* caja : {m_c.txCada, m_c.txCada1}) {
        // The flag decides which of the two free handler sets a box uses: txCada's or txCada1's.
        const bool primera = caja == m_c.txCada;
        conectarEvento(EventosIntrinsecos::de(caja), &EventosIntrinsecos::KeyPress, this, [primera](int& KeyAscii) {
            // The handlers take a 16-bit code by reference, so the key is narrowed, passed, and
            // written back. A handler that changes it to swallow Enter or Tab thus changes the
            // event's key.
            auto codigo = int16_t(KeyAscii);
            primera ? txCada_KeyPress(codigo) : txCada1_KeyPress(codigo);
            KeyAscii = codigo;
        });
        connect(EventosIntrinsecos::de(caja), &EventosIntrinsecos::GotFocus, this, [caja, primera] {
            QTimer::singleShot(0, caja, [caja, primera] { primera ? txCada_GotFocus(caja) : txCada1_GotFocus(caja); });
        });
    }
    // toggled fires on every change of state, so the option is saved each time it flips.
    connect(m_c.chSeleccion, &QCheckBox::toggled, this, [](bool marcado) { chSeleccion_Click(marcado); });
}

ListasPrevia Paso3::listas() const {
    return ListasPrevia{m_c.LWPrevia, m_c.LWPrevia1};
}

PreviaFusion Paso3::previa() const {
    return DatosPrevia(m_e, listas());
}

int Paso3::registrosPrincipal() const {
    return m_c.LWPrevia->cantidad();
}

QString Paso3::marcasProyecto() const {
    return CadenaMarcasPrevia(m_e, listas(), m_llamadas.proyectoTexto && m_llamadas.proyectoTexto());
}

// The work order is taken by value, so the colour overrides below stay local to this build.
ResultadoLlenado Paso3::LlenarPrevia(TrabajoPrevia trabajo) {
    OpcionesNumeracion& o = trabajo.numeracion;
    o.colorPaginaPar = colorDe(m_c.LBCOLOR[0], o.colorPaginaPar);
    o.colorPaginaImpar = colorDe(m_c.LBCOLOR[1], o.colorPaginaImpar);
    // The page turns incomplete and says so before the build, so Next stays off while the lists
    // are filled.
    m_e.mPreviaLlena = false;
    EstadoCambiado();
    const ResultadoPrevia r = LlenarLWPRevia(m_e, listas(), trabajo);
    // The flag follows the outcome: an incomplete build leaves the page incomplete.
    m_e.mPreviaLlena = r.completo;
    EstadoCambiado();
    ResultadoLlenado resultado;
    resultado.completo = r.completo;
    if (!r.completo) {
        // The message is Msg090's text followed by the build's own error description. The same
        // text is shown in the box and returned for the status line.
        resultado.mensaje =
            MensajeO(QStringLiteral("Msg090"), QStringLiteral("No se pudieron generar todos los registros: ")) +
            r.descripcionError;
        MsgBox(resultado.mensaje, vbExclamation);
    }
    return resultado;
}

void Paso3::OcultarPrevia() {
    m_c.LWPrevia->hide();
}

void Paso3::MostrarPrevia() {
    m_c.LWPrevia->mostrarColocada();
}

void Paso3::herramienta(HerramientaRegistros h) {
    // The tool gets a copy of the run length and may correct it, for example "0" or "" becomes
    // "1". The box is rewritten only when its text actually changed.
    QString cada = m_c.txCada->text();
    const std::optional<QString> estado =
        EjecutarHerramienta(h, listas(), m_c.chSeleccion->isChecked(), cada, m_c.txCada1->text());
    // The run length the tool corrected stays corrected in its box.
    if (cada != m_c.txCada->text()) {
        m_c.txCada->setText(cada);
    }
    if (estado) {
        m_llamadas.mostrarEstado(*estado);
    }
}

void Paso3::btSel1_Click() {
    herramienta(HerramientaRegistros::Todos);
}
void Paso3::btDes1_Click() {
    herramienta(HerramientaRegistros::Ninguno);
}
void Paso3::btInv1_Click() {
    herramienta(HerramientaRegistros::Invertir);
}
void Paso3::btSelPar_Click() {
    herramienta(HerramientaRegistros::Pares);
}
void Paso3::btSelImpar_Click() {
    herramienta(HerramientaRegistros::Impares);
}
void Paso3::btSelCada_Click() {
    herramienta(HerramientaRegistros::Cada);
}

void Paso3::btDel_Click() {
    // The free function asks, deletes, and returns true only when the list is left empty. Only
    // then does the page lose its full preview; otherwise the flag stays as it was.
    if (::btDel_Click(listas())) {
        m_e.mPreviaLlena = false;
        EstadoCambiado();
    }
}

void Paso3::btVol_Click() {
    ::btVol_Click(m_e, listas(), NombresCampos(m_e), m_llamadas.proyectoTexto());
}

int Paso3::ColocarMarco(int x, int y, int ancho) {
    // The frame is one unit narrower than the width given and always 420 high. The caller gets the
    // height as the frame applied it.
    m_c.Frame13->setGeometry(x, y, ancho - 1, 420);
    return m_c.Frame13->height();
}

void Paso3::AplicarABanda(const std::function<void(bxTitulo& banda, const char* titulo)>& regla) {
    regla(*m_c.bxFrame13, "VISTA PREVIA DE DATOS");
}

void Paso3::AplicarSkin(const std::function<void(QWidget*, ColorWin)>& colorFondo) {
    // Clearing the drawing: the back colour again, over the background picture.
    m_c.Frame13->setBackColor(m_c.Frame13->BackColor());
    ContornoPanel(*m_c.Frame13, 0, ColorClaro());
    PintarFondo(2, 1, *m_c.Frame16, ColorClaro(), ColorClaro(), kBlancoPaso);
    ContornoPanel(*m_c.Frame16, 0, ColorClaro());
    colorFondo(m_c.chSeleccion, ColorClaro());
}

void Paso3::AplicarSkinBotones(const std::function<void(QPushButton* boton, const char* elemento)>& skin) {
    skin(m_c.btSel1, "selecionar");
    skin(m_c.btDes1, "deselecionar");
    skin(m_c.btInv1, "invertir");
    skin(m_c.btSelPar, "par");
    skin(m_c.btSelImpar, "impar");
    skin(m_c.btSelCada, "cada");
    skin(m_c.btVol, "sentido");
    skin(m_c.btDel, "borrar");
    skin(m_c.btMed, "medios");
}

void Paso3::ColorearTextos(std::optional<ColorWin> color) {
    // Without a colour the texts are painted with 0, which is black.
    ColorearTextosBajo(m_panel, color.value_or(0));
}

void Paso3::RegistrarAyudas(AyudaControles& ayuda) const {
    ayuda.setMuestraTag(m_c.Frame13);
}

void Paso3::AplicarTextosIdioma() {
    for (ListaReporte* lista : {m_c.LWPrevia, m_c.LWPrevia1}) {
        // A list that was never prepared has no columns and is skipped. Column 1 is the records
        // column, the first one ColumnasPrevia builds.
        if (lista->cantidadColumnas() > 0) {
            lista->setTextoColumna(1, TituloColumnaRegistros());
        }
    }
}
