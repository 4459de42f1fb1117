#include "app/paso1/Paso1.h"

#include "app/paso1/DisenoPaso1.h"
#include "app/paso1/PasoUnoCompleto.h"
#include "core/base/Lenguaje.h"
#include "core/base/Seguir.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/QuillEditHost.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/Dibujo.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/Controles.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr ColorWin kGris = 0x00C0C0C0;
constexpr ColorWin kBlanco = 0x00FFFFFF;

void colorearBanda(bxTitulo* banda, ColorWin relleno, ColorWin texto, ColorWin borde) {
    banda->setFillColor(relleno);
    banda->setForeColor(texto);
    banda->setBorderColor(borde);
}

// Choosing an existing file chooses the numeric kind first, whose handler gives the counts the focus, and then
// disables the box that holds the counts: the toolkit drops that focus rather than move it, which leaves the
// keyboard with no control at all. It stays with the source the user chose.
void conservarFoco(QWidget* elegida) {
    const QWidget* foco = elegida->window()->focusWidget();
    if ((!foco || !foco->isVisible() || !foco->isEnabled()) && elegida->isVisible() && elegida->isEnabled()) {
        elegida->setFocus(Qt::OtherFocusReason);
    }
}
} // namespace

Paso1::Paso1(PictureBox& panel, EstadoTrabajo& estado, Enlaces enlaces, const ConstructorDiseno& construir)
    : m_panel(&panel), m_e(estado), m_enlaces(std::move(enlaces)) {
    construir(DisenoPaso1(), &panel);
    enlazar(panel);
    // The counts live in the job state as numbers; each box's change handler reads them first.
    m_e.mConteoCabezas.leer(m_c.upCabezas->Text());
    m_e.mConteoPaginas.leer(m_c.upPag->Text());
    // Design state: the numeric kind is chosen before any handler listens.
    m_c.Option2[0]->setChecked(true);
    conectar();
    conectarCampos();
}

Paso1::~Paso1() = default;

bool Paso1::isComplete() const {
    return !entradaFallida() && PasoUnoCompleto(m_e);
}

void Paso1::enlazar(PictureBox& panel) {
    auto control = [&panel]<typename T>(T*& destino, const char* nombre, int indice = -1) {
        destino = controlRequerido<T>(&panel, QString::fromLatin1(nombre), indice);
    };
    control(m_c.Frame2, "Frame2");
    control(m_c.Frame3, "Frame3");
    control(m_c.Frame4, "Frame4");
    control(m_c.Frame6, "Frame6");
    control(m_c.bxFrame2, "bxFrame2");
    control(m_c.bxFrame5, "bxFrame5");
    control(m_c.bxFrame6, "bxFrame6");
    for (int i = 0; i < int(m_c.Option1.size()); ++i) {
        control(m_c.Option1[i], "Option1", i);
    }
    for (int i = 0; i < int(m_c.Option2.size()); ++i) {
        control(m_c.Option2[i], "Option2", i);
    }
    control(m_c.btFolder, "btFolder");
    control(m_c.txFolder, "txFolder");
    control(m_c.lbPic11, "lbPic11");
    control(m_c.lbPic12, "lbPic12");
    control(m_c.upCabezas, "upCabezas");
    control(m_c.upPag, "upPag");
    control(m_c.lista, "lista");
    control(m_c.txPred, "txPred");
    control(m_c.chPred, "chPred");
    control(m_c.chEspecial, "chEspecial");
    control(m_c.Command2, "Command2");
    control(m_c.btEdit, "btEdit");
    control(m_c.txEdit, "txEdit");
}

void Paso1::conectar() {
    // Choosing an option in code runs its handler too, as a click would.
    for (int i = 0; i < 2; ++i) {
        connect(m_c.Option1[i], &QRadioButton::toggled, this, [this, i](bool elegido) {
            if (elegido) {
                m_e.mOrigen = i == 0 ? OrigenTrabajo::Nuevo : OrigenTrabajo::Existente;
                Option1_Click(i);
            }
        });
        connect(m_c.Option2[i], &QRadioButton::toggled, this, [this, i](bool elegido) {
            if (elegido) {
                Option2_Click(i);
            }
        });
    }
    connect(m_c.btFolder, &QPushButton::clicked, this, [this] { btFolder_Click(); });
    connect(m_c.txFolder, &QuillEditHost::Change, this, [this] { txFolder_Change(); });
    connect(
        m_c.txFolder, &QuillEditHost::KeyPress, this, [this](int16_t& KeyAscii) { txFolder_KeyPress(KeyAscii); },
        Qt::DirectConnection);
}

void Paso1::Option1_Click(int Index) {
    (void)Index;
    Controles& c = m_c;
    if (existente()) {
        seguir([&] { c.btFolder->setEnabled(true); });
        seguir([&] {
            c.Option2[0]->setChecked(true);
            c.Option2[0]->setEnabled(false);
            c.Option2[1]->setEnabled(false);
        });
        seguir([&] {
            c.Frame4->setEnabled(false);
            DibujarMarcoOrigen();
        });
        seguir([&] {
            c.Frame6->setEnabled(false);
            c.Frame6->hide();
            c.chPred->setEnabled(false);
            c.chEspecial->setEnabled(false);
            HabilitarConteos(false);
        });
        seguir([&] { AjustarPropios(true); });
    } else {
        seguir([&] { AjustarPropios(false); });
        seguir([&] { c.chEspecial->setEnabled(true); });
        seguir([&] {
            c.Frame4->setEnabled(true);
            DibujarMarcoOrigen();
        });
        seguir([&] { c.btFolder->setEnabled(false); });
        seguir([&] {
            c.Option2[0]->setEnabled(true);
            c.Option2[1]->setEnabled(true);
        });
        seguir([&] {
            c.Frame6->setEnabled(true);
            c.Frame6->show();
            c.chPred->setEnabled(true);
            HabilitarConteos(true);
        });
    }
    seguir([&] { EnfocarCabezas(); });
    seguir([&] { LimpiarLista(); });
    // After the list is cleared: a valid file fills it again with its own field names.
    if (existente()) {
        seguir([&] { ComprobarCarpeta(); });
    }
    seguir([&] { conservarFoco(c.Option1[existente() ? 1 : 0]); });
    // The source is another: the wizard asks the page again.
    EstadoCambiado();
    m_enlaces.Repintar();
}

void Paso1::Option2_Click(int Index) {
    try {
        if (Index == 0) {
            m_e.mExtension = QStringLiteral("vqz");
            m_c.chEspecial->setEnabled(true);
        } else if (Index == 1) {
            m_e.mExtension = QStringLiteral("wqz");
            m_c.chEspecial->setEnabled(false);
            m_c.chEspecial->setChecked(false);
        }
        EnfocarCabezas();
    } catch (...) {
        // the handler stops quietly
    }
}

// Source chosen: an existing project file greys the counts' bands and enables the path box; a new
// project sets the counts to 0 heads and 1 page and shows the bands active.
void Paso1::AjustarPropios(bool existente) {
    Controles& c = m_c;
    if (existente) {
        c.txFolder->setEnabled(true);
        colorearBanda(c.bxFrame5, ColorClaro(), kGris, kGris);
        colorearBanda(c.bxFrame6, ColorClaro(), kGris, kGris);
        c.upPag->setEnabled(false);
        c.upCabezas->setEnabled(false);
        c.txFolder->setBorderColor(ColorOscuro());
    } else {
        c.upCabezas->setText(QStringLiteral("0"));
        c.upPag->setText(QStringLiteral("1"));
        c.txFolder->setEnabled(false);
        c.txFolder->setBorderColor(ColorMedio());
        colorearBanda(c.bxFrame5, ColorOscuro(), kBlanco, ColorOscuro());
        colorearBanda(c.bxFrame6, ColorOscuro(), kBlanco, ColorOscuro());
        c.upPag->setEnabled(true);
        c.upCabezas->setEnabled(true);
    }
}

bool Paso1::nuevo() const {
    return m_e.mOrigen == OrigenTrabajo::Nuevo;
}

bool Paso1::existente() const {
    return m_e.mOrigen == OrigenTrabajo::Existente;
}

bool Paso1::numerico() const {
    return !texto();
}

bool Paso1::texto() const {
    return TrabajoTexto(m_e);
}

void Paso1::ElegirNuevo() {
    m_e.mOrigen = OrigenTrabajo::Nuevo;
    m_c.Option1[0]->setChecked(true);
}

void Paso1::ElegirExistente() {
    m_e.mOrigen = OrigenTrabajo::Existente;
    m_c.Option1[1]->setChecked(true);
}

void Paso1::ElegirTipo(bool texto) {
    // The option's handler sets the kind, as the user's click does; checked already, it is set here.
    m_e.mExtension = texto ? QStringLiteral("wqz") : QStringLiteral("vqz");
    m_c.Option2[texto ? 1 : 0]->setChecked(true);
}

int32_t Paso1::cabezas() const {
    return m_e.mConteoCabezas.valor();
}

int32_t Paso1::paginas() const {
    return m_e.mConteoPaginas.valor();
}

bool Paso1::paginasNumericas() const {
    return m_e.mConteoPaginas.numerico();
}

void Paso1::setConteos(const ConteoTrabajo& cabezas, const ConteoTrabajo& paginas) {
    m_e.mConteoCabezas = cabezas;
    m_e.mConteoPaginas = paginas;
    MostrarConteos();
}

void Paso1::MostrarConteos() {
    // The boxes' bindings read back what the state holds; the heads box's handler still runs its Part.
    m_c.upCabezas->setText(m_e.mConteoCabezas.texto());
    m_c.upPag->setText(m_e.mConteoPaginas.texto());
}

bool Paso1::hayCabezas() const {
    return conteoCabezas() >= 1;
}

void Paso1::HabilitarConteos(bool habilitados) {
    m_c.lbPic11->setEnabled(habilitados);
    m_c.lbPic12->setEnabled(habilitados);
    m_c.upCabezas->setEnabled(habilitados);
    m_c.upPag->setEnabled(habilitados);
}

void Paso1::EnfocarCabezas() {
    if (m_c.upCabezas->Enabled()) {
        m_c.upCabezas->setFocus();
    }
}

QString Paso1::carpeta() const {
    return m_c.txFolder->Text();
}

int32_t Paso1::conteoCabezas() const {
    return m_e.mConteoCabezas.valorHasta(upDown::kLimite);
}

int32_t Paso1::conteoPaginas() const {
    return m_e.mConteoPaginas.valorHasta(upDown::kLimite);
}

void Paso1::LimpiarLista() {
    m_e.mCampos.clear();
    MostrarCampos();
}

void Paso1::HabilitarMarcoTipos() {
    m_c.Frame4->setEnabled(true);
}

void Paso1::HabilitarEspecial(bool habilitado) {
    m_c.chEspecial->setEnabled(habilitado);
}

void Paso1::EnfocarInicio() {
    m_c.Option1[0]->setFocus(Qt::OtherFocusReason);
}

QString Paso1::TituloOrigen() {
    return TextoIdioma(QStringLiteral("Frame4"), QStringLiteral(" ORIGEN"), QStringLiteral(" SOURCE"));
}
