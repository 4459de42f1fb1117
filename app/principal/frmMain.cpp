#include "app/principal/frmMain.h"
#include "platform/Fuentes.h"

#include "app/look/frmSkin.h"
#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/DialogosProyecto.h"
#include "app/paso4/Paso4.h"
#include "app/principal/AyudaEstado.h"
#include "app/principal/DisenoMain.h"
#include "app/principal/EnlaceApariencia.h"
#include "app/principal/PosicionVentana.h"
#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "platform/FinPrograma.h"
#include "platform/TeclasAcceso.h"
#include "platform/TeclasEscritorio.h"
#include "platform/TraduccionesQt.h"
#include "widgets/McImageList/McImageList.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/Dibujo.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/AvisoPegado.h"
#include "widgets/common/CargarIdioma.h"
#include "widgets/common/ControlUsuario.h"
#include "widgets/common/Controles.h"
#include "widgets/common/DisenoVentana.h"
#include "widgets/common/EstiloFocoClaro.h"
#include "widgets/common/NombresAccesibles.h"
#include "widgets/common/ParadaOpciones.h"
#include "widgets/common/PropertyBag.h"
#include "widgets/ctAsitente/PaginaAsistente.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace {
// The design client area: 11760 x 7455 twips.
constexpr int kAnchoDiseno = 784;
constexpr int kAltoDiseno = 497;
} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    TeclasEscritorio::instalar();
    setFont(FuentePrograma(QStringLiteral("Tahoma"), 9));
    m_cliente = new QWidget(this);
    m_cliente->setObjectName(QString());
    setCentralWidget(m_cliente);
    ConstruirDisenoMain(m_cliente, m_c);
    // Step 2's editors give it computed hints as they are made.
    m_filtroAyuda = new FiltroAyudaEstado(this);
    // The pages place their controls in the steps' order, which is also the keyboard's order.
    crearPaso1();
    crearPaso2();
    crearPasos3y4();
    crearMenus();
    // Cancel ends the program: access keys reach it last, as they reach each page's buttons that lose work.
    TeclasAcceso::marcarDestructivo(m_c.ct->btCancelar());
    // Every page's controls are made by now.
    registrarAyudas();
    m_filtroAyuda->instalar(m_cliente);
    (new AvisoPegado(this))->instalar(m_cliente);
    m_cliente->installEventFilter(this);
    conectarManejadores();
    for (PaginaAsistente* pagina :
         std::initializer_list<PaginaAsistente*>{m_paso1.get(), m_paso2.get(), m_paso3.get(), m_paso4.get()}) {
        connect(pagina, &PaginaAsistente::completeChanged, this, [this] { refrescarBotones(); });
    }
    // The bar sets its own buttons after a step change; the shown page's answers have the last word.
    for (QPushButton* boton : {m_c.ct->btSiguiente(), m_c.ct->btAnterior()}) {
        connect(boton, &QPushButton::clicked, this, [this] { refrescarBotones(); });
    }
    connect(m_c.ct, &ctAsitente::Final, this, [this] { m_paso4->ct_Final(); });
    leerDiseno();
    ParadaOpciones::instalar(this);
    EstiloFocoClaro::aplicar(this);
    resize(kAnchoDiseno, kAltoDiseno + menuBar()->sizeHint().height());
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        move(pantalla->availableGeometry().center() - rect().center());
    }
}

frmMain::~frmMain() = default;

ListaRecientes& frmMain::recientes() {
    return m_paso4->recientes();
}

void frmMain::crearPaso2() {
    Paso2::Ventana ventana{.ct = *m_c.ct,
                           .lbEstado = *m_c.lbEstado,
                           .AyudaCalculada =
                               [this](QWidget* control, std::function<QString()> texto) {
                                   m_filtroAyuda->setTextoCalculado(control, std::move(texto));
                               },
                           .ElegirNuevo = [this] { m_paso1->ElegirNuevo(); },
                           .HabilitarAgregarEspecial = [this] { m_paso1->HabilitarAgregarEspecial(); }};
    m_paso2 = std::make_unique<Paso2>(m_c.fr[2], m_e, std::move(ventana), ConstruirFilasDiseno);
}

void frmMain::registrarAyudas() {
    // A step's panel itself says the window is ready.
    for (int i = 1; i <= kPaneles; ++i) {
        m_filtroAyuda->setTextoCalculado(m_c.fr[i], [] {
            return TextoIdioma(QStringLiteral("frTol"), QStringLiteral("listo..."), QStringLiteral("listo..."));
        });
    }
    m_paso2->RegistrarAyudas(*m_filtroAyuda);
    m_paso3->RegistrarAyudas(*m_filtroAyuda);
}

void frmMain::crearPaso1() {
    Paso1::Enlaces enlaces;
    enlaces.setAnteriorHabilitado = [this](bool habilitado) { setAnteriorHabilitado(habilitado); };
    enlaces.PonerTitulo = [this](const QString& prefijo) { PonerTitulo(prefijo); };
    enlaces.Repintar = [this] { repaint(); };
    enlaces.ElegirArchivo = [this](QString& archivo) { return ABrirArchivo(this, archivo, m_e); };
    enlaces.EnfocarAsistente = [this] { m_c.ct->setFocus(); };
    enlaces.MostrarEstado = [this](const QString& texto) { m_c.lbEstado->setText(texto); };
    enlaces.CabezasCompletas = [this] { return m_paso2->CabezasCompletas(); };
    enlaces.SeleccionMultipleCabezas = [this](bool multiple) { m_paso2->SeleccionMultipleCabezas(multiple); };
    enlaces.MostrarSoloPaso1 = [this] {
        for (int i = 2; i <= kPaneles; ++i) {
            m_c.fr[i]->hide();
        }
        m_c.fr[1]->show();
        m_c.fr[1]->raise();
    };
    enlaces.VaciarTabla = [this] {
        if (m_paso2) {
            m_paso2->VaciarTabla();
        }
    };
    m_paso1 = std::make_unique<Paso1>(*m_c.fr[1], m_e, std::move(enlaces), ConstruirFilasDiseno);
}

void frmMain::leerDiseno() {
    // The controls the stored design names read it; the others keep the start state the window
    // gives them, except the wizard bar below.
    const DisenoVentana diseno(DisenoVentana::rutaDe(objectName()));
    auto guardado = [&diseno](const ControlUsuario* control) {
        return diseno.cargado() && diseno.archivo().tieneSeccion(DisenoVentana::seccionDe(control));
    };
    for (ControlUsuario* control : m_cliente->findChildren<ControlUsuario*>()) {
        if (esControlConNombre(control) && guardado(control)) {
            diseno.leer(control);
        }
    }
    // A placed bar always loads its saved settings: with none stored, its own defaults apply (Help
    // hidden, as btAyudaVisible defaults to false).
    if (!guardado(m_c.ct)) {
        const PropertyBag ninguno;
        m_c.ct->ReadProperties(ninguno);
    }
}

void frmMain::Form_Initialize() {
    const QString leido = LeerINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), RutaConfig());
    // The toolkit's own texts and the dates follow the program's language.
    setAlCambiarLenguaje([](const QString& archivo) { AplicarIdiomaPlataforma(archivo); });
    setArchivoLenguaje(leido == kVacio ? QStringLiteral("vqzEsp.ini") : NombreLenguajeValido(leido));
    Form_Load();
    MarcarLenguaje(ArchivoLenguaje());
    setAnteriorHabilitado(false);
    AplicarTextosIdioma();
    PonerNombresAccesibles(this);
    // The keyboard starts on the first control of step 1, never on a wizard button.
    m_paso1->EnfocarInicio();
}

void frmMain::Form_Load() {
    CargarIdioma(this, ArchivoLenguaje());
    RestaurarPosicion(this);
    PonerTitulo(QString());
    m_e.mPreviaPrincipal = true;
    m_paso1->PonerImagenes(m_c.McImageList1);
    m_paso2->Form_Load(m_c.McImageList1);
    ConfigurarControles();
    frmSkin::Skin1().ApplySkin(this);
    m_c.ct->setNUM_PASOS(kPaneles - 1);
    m_c.fr[1]->show();
    m_c.fr[1]->raise();
    refrescarBotones();
    AplicarSkinBotones(*this);
}

void frmMain::Form_Resize() {
    const int W = m_cliente->width();
    const int H = m_cliente->height();
    const int altoBarra = m_c.ct->height();
    // A size the panels cannot take (a negative height) leaves them as they are.
    if (H - altoBarra >= 0) {
        for (int i = 1; i <= kPaneles; ++i) {
            m_c.fr[i]->setGeometry(0, 0, W, H - altoBarra);
        }
    }
    PictureBox* estado = m_c.ESTADO;
    const int anchoEstado = m_c.fr[1]->width() - 4;
    estado->setGeometry(2, m_c.fr[1]->height() - estado->height(), qMax(0, anchoEstado), estado->height());
    if (estado->height() > 20) {
        estado->resize(estado->width(), estado->height() - 1);
    }
    if (m_paso2) {
        m_paso2->Form_Resize(estado->height());
    }
    // The bar stays along the bottom edge, across the client width.
    m_c.ct->setGeometry(0, qMax(0, H - altoBarra), W, altoBarra);
    try {
        AplicarSkin();
    } catch (...) {
        // the layout goes on whatever the look's drawing meets
    }
}

void frmMain::Form_Unload(int16_t& Cancel) {
    (void)Cancel;
    m_e.mExtension.clear();
    m_e.mPreviaPrincipal = false;
    m_e.mCabezas.assign(1, CabezaPtr());
    m_e.mCopias = CopiasTrabajo();
    GuardarPosicion(this);
    m_descargada = true;
    FinPrograma();
}

void frmMain::ct_Cancelar() {
    FinPrograma();
}

void frmMain::closeEvent(QCloseEvent* event) {
    int16_t cancelar = 0;
    if (!m_descargada) {
        Form_Unload(cancelar);
    }
    event->accept();
}

bool frmMain::eventFilter(QObject* objeto, QEvent* event) {
    if (objeto == m_cliente && event->type() == QEvent::Resize) {
        Form_Resize();
    }
    return QMainWindow::eventFilter(objeto, event);
}

void frmMain::PonerTitulo(const QString& Prefijo) {
    setWindowTitle(Prefijo + TituloPrograma());
}

void frmMain::EstablecerColores() {
    EstablecerColoresLook();
    ColorearTextos(*this, ColorOscuro());
}

void frmMain::MostrarPanel(int paso) {
    for (int i = 1; i <= kPaneles; ++i) {
        m_c.fr[i]->hide();
    }
    if (paso < 1 || paso > kPaneles) {
        m_pasoMostrado = 0;
        return;
    }
    m_pasoMostrado = paso;
    // Another page is shown: the bar takes its answers.
    refrescarBotones();
    PictureBox* panel = m_c.fr[paso];
    panel->show();
    panel->raise();
    if (m_c.ESTADO->parentWidget() != panel) {
        const QRect lugar = m_c.ESTADO->geometry();
        m_c.ESTADO->setParent(panel);
        m_c.ESTADO->setGeometry(lugar);
        m_c.ESTADO->show();
    }
}

QString frmMain::TituloOrigen() {
    return Paso1::TituloOrigen();
}

PaginaAsistente* frmMain::paginaActual() const {
    switch (m_pasoMostrado) {
    case 1:
        return m_paso1.get();
    case 2:
        return m_paso2.get();
    case 3:
        return m_paso3.get();
    case 4:
        return m_paso4.get();
    default:
        return nullptr;
    }
}

void frmMain::refrescarBotones() {
    const PaginaAsistente* pagina = paginaActual();
    const bool siguiente = pagina && pagina->isComplete();
    const bool terminar = pagina && pagina->puedeTerminar();
    // Finish turned off with the focus (it goes off while it writes) would pass it on along the bar, to
    // Cancel: the Enter after the closing question would end the program. The focus goes back to the step,
    // where a stray Enter ends nothing. (Next goes off with the focus only as the step changes, which
    // places the focus itself.)
    if (focusWidget() == m_c.ct->btFinal() && !terminar) {
        FocoEnPanel();
    }
    m_c.ct->setBtSiguienteEnabled(siguiente);
    m_c.ct->setBtFinalEnabled(terminar);
}

void frmMain::setAnteriorHabilitado(bool habilitado) {
    m_c.ct->setBtAnteriorEnabled(habilitado);
}

bool frmMain::siguienteHabilitado() const {
    return m_c.ct->btSiguienteEnabled();
}
bool frmMain::anteriorHabilitado() const {
    return m_c.ct->btAnteriorEnabled();
}
bool frmMain::finalHabilitado() const {
    return m_c.ct->btFinalEnabled();
}
