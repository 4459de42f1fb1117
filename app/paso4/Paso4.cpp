/*
 * Step 4's page: the design slice is built into the panel, each control is found by its object
 * name, and signals are wired to handlers that forward to the OpcionesDestino functions. Each
 * handler records in m_perdidos any setting it could not write, to be reported after Finish. Every
 * change of the destination goes into the job state's mDestino and is followed by EstadoCambiado
 * so the wizard can re-evaluate Finish. The look methods take rules from the window and apply them
 * to this page's controls.
 */
#include "app/paso4/Paso4.h"

#include "app/paso4/DisenoPaso4.h"
#include "app/paso4/ListaRecientes.h"
#include "app/paso4/OpcionesDestino.h"
#include "core/base/Lenguaje.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/TeclasAcceso.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/PictureBox/Dibujo.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/PictureBox/PincelPanel.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/ColoresControl.h"
#include "widgets/common/Controles.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/common/EventosIntrinsecos.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Frame colour of the comment panel while it is disabled.
constexpr ColorWin kGris = 0x00C0C0C0;
} // namespace

Paso4::Paso4(PictureBox* panel, EstadoTrabajo& estado, Llamadas llamadas, const ConstructorDiseno& construir)
    : m_panel(panel), m_e(estado), m_llamadas(std::move(llamadas)) {
    // The design must be built before enlazar, which looks the controls up by name inside the
    // panel.
    construir(DisenoPaso4(), panel);
    enlazar();
    // Deleting recent entries and ending the program lose work: access keys reach those buttons last.
    for (QPushButton* boton : {m_c.Command3, m_c.Command5}) {
        TeclasAcceso::marcarDestructivo(boton);
    }
    // Created before conectar, whose lambdas capture a reference to this list.
    m_recientes = std::make_unique<ListaRecientes>(m_c.ListView1);
    conectar();
}

Paso4::~Paso4() = default;

void Paso4::enlazar() {
    QWidget* raiz = m_panel;
    // Each name must match the object name given in the design.
    m_c.Frame14 = controlRequerido<PictureBox>(raiz, QStringLiteral("Frame14"));
    m_c.bxFrame14 = controlRequerido<bxTitulo>(raiz, QStringLiteral("bxFrame14"));
    m_c.Frame15 = controlRequerido<PictureBox>(raiz, QStringLiteral("Frame15"));
    m_c.lbPic51 = controlRequerido<QLabel>(raiz, QStringLiteral("lbPic51"));
    m_c.txPath = controlRequerido<QLineEdit>(raiz, QStringLiteral("txPath"));
    m_c.btCarpeta = controlRequerido<QPushButton>(raiz, QStringLiteral("btCarpeta"));
    m_c.btExaminar = controlRequerido<QPushButton>(raiz, QStringLiteral("btExaminar"));
    m_c.Check3 = controlRequerido<QCheckBox>(raiz, QStringLiteral("Check3"));
    m_c.Check1 = controlRequerido<QCheckBox>(raiz, QStringLiteral("Check1"));
    m_c.Picture1 = controlRequerido<PictureBox>(raiz, QStringLiteral("Picture1"));
    m_c.Text2 = controlRequerido<QPlainTextEdit>(raiz, QStringLiteral("Text2"));
    m_c.Picture7 = controlRequerido<PictureBox>(raiz, QStringLiteral("Picture7"));
    m_c.ListView1 = controlRequerido<ListaReporte>(raiz, QStringLiteral("ListView1"));
    m_c.Command3 = controlRequerido<QPushButton>(raiz, QStringLiteral("Command3"));
    m_c.Command4 = controlRequerido<QPushButton>(raiz, QStringLiteral("Command4"));
    m_c.Command5 = controlRequerido<QPushButton>(raiz, QStringLiteral("Command5"));
}

void Paso4::conectar() {
    connect(m_c.btExaminar, &QPushButton::clicked, this, &Paso4::btExaminar_Click);
    connect(m_c.btCarpeta, &QPushButton::clicked, this, &Paso4::btCarpeta_Click);
    // toggled also fires on setChecked with a new value, so loading the options in CargarDestino
    // reaches these handlers too.
    connect(m_c.Check1, &QCheckBox::toggled, this, &Paso4::Check1_Click);
    connect(m_c.Check3, &QCheckBox::toggled, this, &Paso4::Check3_Click);
    conectarEvento(EventosIntrinsecos::de(m_c.Text2), &EventosIntrinsecos::KeyPress, this,
                   [](int& KeyAscii) { Text2_KeyPress(KeyAscii); });
    conectarEvento(EventosIntrinsecos::de(m_c.txPath), &EventosIntrinsecos::KeyPress, this,
                   [this](int& KeyAscii) { txPath_KeyPress(m_c.txPath, KeyAscii); });
    // textChanged also fires for setText, so a destination filled in by code reaches the job state
    // the same way as typing.
    connect(m_c.txPath, &QLineEdit::textChanged, this, &Paso4::txPath_Change);
    ListaRecientes& recientes = *m_recientes;
    connect(m_c.Command3, &QPushButton::clicked, this, [&recientes] { recientes.Command3_Click(); });
    connect(m_c.Command4, &QPushButton::clicked, this, [&recientes] { recientes.Command4_Click(); });
    connect(m_c.Command5, &QPushButton::clicked, this, [&recientes] { recientes.Command5_Click(); });
    // The only connection of the column sort: each click turns the direction once.
    connect(m_c.ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [&recientes](int columna) { recientes.ListView1_ColumnClick(columna); });
}

QString Paso4::comentario() const {
    return m_c.Text2->toPlainText();
}

void Paso4::setComentario(const QString& texto) {
    m_c.Text2->setPlainText(texto);
}

// The order matters: the options are loaded, the comment panel is synced, the destination is
// handed to the job state and announced, and then the recent list and the comment box are
// refreshed.
void Paso4::PasoCuatroAdelante(bool proyectoNuevo) {
    CargarDestino(m_e, m_c.txPath, m_c.Check3, m_c.Check1, proyectoNuevo);
    // Setting the box to the value it already has runs no click handler: the comment panel follows it here,
    // without writing the setting again.
    const bool comentario = m_c.Check3->isChecked();
    // isEnabledTo(parent) reads the panel's own enabled flag, so a disabled page or window does
    // not count as a mismatch.
    if (m_c.Picture1->isEnabledTo(m_c.Picture1->parentWidget()) != comentario ||
        m_c.Text2->isEnabledTo(m_c.Text2->parentWidget()) != comentario) {
        m_c.Picture1->setEnabled(comentario);
        m_c.Text2->setEnabled(comentario);
        marcoComentario();
    }
    // The destination shown is the job's, with nothing written there yet, even when the box kept its text.
    m_e.mDestino.cambiarRuta(m_c.txPath->text());
    EstadoCambiado();
    // An empty text empties the list before it is reloaded.
    m_recientes->PrepararListaRecientes(QString());
    // The design's placeholder text is cleared, and so is a comment that happens to read exactly
    // the same.
    if (m_c.Text2->toPlainText() == QStringLiteral("Text2")) {
        m_c.Text2->clear();
    }
}

void Paso4::btExaminar_Click() {
    ::btExaminar_Click(m_panel->window(), m_e, m_c.txPath);
}

void Paso4::btCarpeta_Click() {
    ::btCarpeta_Click(m_c.txPath);
}

void Paso4::Check1_Click() {
    // The flag is set on a failed write and cleared by a later successful one;
    // avisarAjustesPerdidos reports it after Finish.
    m_perdidos.unicode = !::Check1_Click(m_c.Check1);
}

void Paso4::Check3_Click() {
    // The frame is redrawn after the panel's enabled state changes, so its colour follows the
    // option.
    m_perdidos.guardar = !::Check3_Click(m_c.Check3, m_c.Picture1, m_c.Text2);
    marcoComentario();
}

void Paso4::txPath_Change() {
    ::txPath_Change(m_c.txPath, m_e.mDestino);
    EstadoCambiado();
}

bool Paso4::puedeTerminar() const {
    // mArchivo, the opened project file, is passed so the destination can be judged against it.
    return m_e.mDestino.puedeEscribirse(m_e.mArchivo);
}

void Paso4::marcarEscritura(EscrituraDestino estado) {
    m_e.mDestino.escritura = estado;
    EstadoCambiado();
}

void Paso4::ColocarMarco(int x, int y, int ancho) {
    // Only the position and width follow the caller; the frame keeps its own height.
    m_c.Frame14->setGeometry(x, y, ancho, m_c.Frame14->height());
}

void Paso4::AplicarABanda(const std::function<void(bxTitulo& banda, const char* titulo)>& regla) {
    regla(*m_c.bxFrame14, "DESTINO, COMENTARIO E HISTORIAL DE PLANTILLA DE TEXTO");
}

void Paso4::ConfigurarControles(const std::function<void(QWidget*, ColorWin)>& colorFondo) {
    colorFondo(m_c.Check1, ColorClaro());
    colorFondo(m_c.Check3, ColorClaro());
}

void Paso4::marcoComentario() {
    PictureBox& panel = *m_c.Picture1;
    // Clearing the kept picture first stops the previous frame from darkening the caption, as for
    // the panels in AplicarSkin.
    panel.setPicture(QImage());
    PintarFondo(2, 7, panel, ColorClaro(), ColorClaro(), kBlancoPaso);
    // Measured relative to the parent, as in PasoCuatroAdelante, so the frame colour follows the
    // panel's own flag.
    const bool activo = panel.isEnabledTo(panel.parentWidget());
    DibujarMarco(panel,
                 TextoIdioma(panel.objectName(), QStringLiteral(" COMENTARIO ADICIONAL SOBRE LA PLANTILLA"),
                             QStringLiteral(" ADDITIONAL COMMENTARY ON THE TEMPLATE")),
                 activo ? ColorOscuro() : kGris);
}

void Paso4::AplicarSkin(const std::function<void(QWidget*, ColorWin)>& colorTexto) {
    ContornoPanel(*m_c.Frame14, 0, ColorClaro());
    const struct {
        PictureBox* panel;
        const char* espanol;
        const char* ingles;
    } destino[] = {
        {m_c.Frame15, " DESTINO DE LA PLANTILLA", " DESTINY OF THE TEMPLATE"},
        {m_c.Picture7, " ÚLTIMOS ARCHIVOS GUARDADOS", " LAST KEPT ARCHIVES"},
    };
    // A captioned panel starts from its bare back colour: its last frame, kept as the background picture,
    // would otherwise show through above the gradient and blend the smoothed caption darker at every resize.
    for (const auto& d : destino) {
        d.panel->setPicture(QImage());
        PintarFondo(2, 7, *d.panel, ColorClaro(), ColorClaro(), kBlancoPaso);
    }
    for (const auto& d : destino) {
        // Frames are drawn only after both backgrounds are painted.
        MarcoPanel(*d.panel, d.espanol, d.ingles);
    }
    marcoComentario();
    colorTexto(m_c.txPath, ColorOscuro());
}

void Paso4::AplicarSkinBotones(const std::function<void(QPushButton* boton, const char* elemento)>& skin) {
    skin(m_c.btExaminar, "guardar");
    skin(m_c.btCarpeta, "folder");
    for (QPushButton* boton : {m_c.Command3, m_c.Command4, m_c.Command5}) {
        skin(boton, "BotonAzul");
    }
}

void Paso4::ColorearTextos(std::optional<ColorWin> color) {
    // Without a colour, 0 is passed, which is black.
    ColorearTextosBajo(m_panel, color.value_or(0));
}

void Paso4::AplicarTextosIdioma() {
    const struct {
        QPushButton* boton;
        const char* clave;
        const char* espanol;
        const char* ingles;
    } botones[] = {
        {m_c.Command3, "Command3", "&Eliminar Actual", "&Delete selected"},
        {m_c.Command4, "Command4", "&Ver Archivo", "&View File"},
        {m_c.Command5, "Command5", "Eliminar &Todo", "Delete &All"},
    };
    // Each button's object name is the key TextoIdioma looks up; the & in a text marks the access
    // key.
    for (const auto& b : botones) {
        b.boton->setText(
            TextoIdioma(QString::fromLatin1(b.clave), QString::fromUtf8(b.espanol), QString::fromUtf8(b.ingles)));
    }
    // The recent list's column titles follow the same language.
    m_recientes->AplicarTextosIdioma();
}
