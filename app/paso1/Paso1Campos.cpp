// Step 1: the two counts and the field list.
#include "app/paso1/NombresCampo.h"
#include "app/paso1/Paso1.h"
#include "core/base/Lenguaje.h"
#include "core/base/Look.h"
#include "core/base/Numeros.h"
#include "core/base/Seguir.h"
#include "core/proyecto/ProyectoAbierto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/QuillEditHost.h"
#include "platform/Registro.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/McListBox/TextoLista.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/CRaton.h"
#include "widgets/common/CajasPropias.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/common/EventosIntrinsecos.h"
#include "widgets/common/SeleccionarTodo.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Keys as the key-press handlers receive them, as character codes: 13 is Enter and 9 is Tab.
constexpr int kEnter = 13;
constexpr int kTab = 9;
// The border of the edit box while no field is being edited.
constexpr uint32_t kGris = 0xC0C0C0;
// The settings key of the field-name prefix is named after the executable.
const QString kAplicacion = QStringLiteral("orvelle");

// The names as the field list holds them. A name longer than a list line holds is cut there, and the
// user is told which field and how much of it stays.
void nombresParaLista(const QStringList& nombres, std::vector<NombreCampo>& campos) {
    // The names are appended, so the reserve adds to what campos already holds.
    campos.reserve(campos.size() + size_t(nombres.size()));
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        const QString& nombre = nombres[i];
        std::optional<QString> mostrado = NombreParaLista(nombre);
        if (!mostrado) {
            const QString cortado = CortarParaLista(nombre);
            // The message gets the field's 1-based position, its length and the length kept. For
            // example, the third name of 40 characters cut to 30 gives "3", "40" and "30".
            MsgBox(Mensaje(QStringLiteral("Msg120"))
                       .arg(QString::number(i + 1), QString::number(nombre.size()), QString::number(cortado.size())),
                   vbExclamation | vbOKOnly);
            mostrado = NombreParaLista(cortado);
        }
        // An empty name is kept if even the cut name does not fit. This way each name of the file
        // still has its own row.
        campos.push_back({mostrado.value_or(QString()), kIconoCampo});
    }
}

// GotFocus of a text box, handled once the event that brought the focus is through: the click that
// brings the focus places its cursor first, and the whole text is selected after it.
void alRecibirFoco(QObject* contexto, QWidget* caja, std::function<void()> manejador) {
    // The handler is posted with a zero-delay timer bound to the box, so it runs after the pending
    // events and is dropped if the box is destroyed first. The connection ends with contexto.
    QObject::connect(EventosIntrinsecos::de(caja), &EventosIntrinsecos::GotFocus, contexto,
                     [caja, manejador = std::move(manejador)] { QTimer::singleShot(0, caja, manejador); });
}

// A key press of a text box as the handlers take it.
template <typename Manejador> auto comoTecla(Manejador manejador) {
    // Adapts a handler taking int& to the int16_t& key of the text boxes. The key is widened, the
    // handler may change it (0 swallows it), and the result is narrowed back.
    return [manejador](int16_t& tecla) {
        int codigo = tecla;
        manejador(codigo);
        tecla = int16_t(codigo);
    };
}

} // namespace

// Check boxes by their value, so setting one in code runs its handler too.
void Paso1::conectarCampos() {
    // The job state takes the new count before anything that reads it runs.
    connect(m_c.upCabezas, &upDown::Change, this, [this] {
        m_e.mConteoCabezas.leer(m_c.upCabezas->Text());
        upCabezas_Change();
    });
    connect(m_c.upPag, &upDown::Change, this, [this] { m_e.mConteoPaginas.leer(m_c.upPag->Text()); });
    connect(m_c.upCabezas, &upDown::LostFocus, this, [this] { upCabezas_LostFocus(); });
    // conectarEvento passes the key by reference, so a handler can change it.
    conectarEvento(m_c.upCabezas, &upDown::KeyPress, this, [this](int& tecla) { upCabezas_KeyPress(tecla); });
    connect(m_c.upPag, &upDown::Click, this, [this] { upPag_Click(); });
    connect(m_c.upPag, &upDown::LostFocus, this, [this] { upPag_LostFocus(); });
    conectarEvento(m_c.upPag, &upDown::KeyPress, this, [this](int& tecla) { upPag_KeyPress(tecla); });
    connect(m_c.txEdit, &QuillEditHost::Change, this, [this] { txEdit_Change(); });
    alRecibirFoco(this, m_c.txEdit, [this] { txEdit_GotFocus(); });
    conectarEvento(m_c.txEdit, &QuillEditHost::KeyPress, this, comoTecla([this](int& t) { txEdit_KeyPress(t); }));
    conectarEvento(m_c.txPred, &QuillEditHost::KeyPress, this, comoTecla([this](int& t) { txPred_KeyPress(t); }));
    alRecibirFoco(this, m_c.txPred, [this] { txPred_GotFocus(); });
    connect(m_c.lista, &McListBox::Click, this, [this] { lista_Click(); });
    connect(m_c.lista, &McListBox::DbClick, this, [this] { lista_DbClick(); });
    // Only the list's keyboard-move button counts here; a mouse selection arrives through Click.
    conectarEvento(m_c.lista, &McListBox::MouseDown, this, [this](int& boton, int&, float&, float&) {
        if (boton == McListBox::KeyMoveButton)
            lista_MovidaConTeclado();
    });
    conectarEvento(m_c.lista, &McListBox::KeyPress, this, [this](int& tecla) { lista_KeyPress(tecla); });
    conectarEvento(m_c.lista, &McListBox::MouseUp, this, [this](int&, int&, float&, float&) { lista_MouseUp(); });
    conectarEvento(m_c.lista, &McListBox::MouseMove, this, [this](int&, int&, float&, float&) { lista_MouseMove(); });
    connect(m_c.chPred, &QCheckBox::toggled, this, [this] { chPred_Click(); });
    connect(m_c.chEspecial, &QCheckBox::toggled, this, [this] { chEspecial_Click(); });
    connect(m_c.Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(m_c.btEdit, &QPushButton::clicked, this, [this] { btEdit_Click(); });
    // Lets eventFilter see Enter on the check box, so it moves focus like the other boxes do.
    m_c.chPred->installEventFilter(this);
}

// Enter from either the main keyboard or the keypad reaches chPred_KeyPress as code 13. Returning
// true keeps the check box from acting on it too. Every other event goes to the base filter.
bool Paso1::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_c.chPred && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            int codigo = 13;
            chPred_KeyPress(codigo);
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void Paso1::LlenarListaCabezas() {
    // Every statement may fail (a name longer than the list takes, for one): the failing one is
    // skipped and the rest still runs.
    std::optional<QString> raiz;
    seguir([&] { raiz = RaizNombreCampo(); });
    const QString prefijo = m_c.txPred->Text();
    const bool usarPrefijo = m_c.chPred->isChecked();
    // The list is emptied and shown empty first, so a later failing step leaves no old names on
    // screen.
    m_e.mCampos.clear();
    seguir([&] { MostrarCampos(); });
    if (!existente()) {
        // A text that is no count, or one above the box's limit, gives the value that valorHasta
        // yields for it.
        const int cantidad = m_e.mConteoCabezas.valorHasta(upDown::kLimite);
        std::vector<NombreCampo> nombres;
        seguir([&] { nombres = NombresCampoNuevos(cantidad, prefijo, usarPrefijo, raiz); });
        m_e.mCampos.reserve(nombres.size());
        for (const NombreCampo& n : nombres) {
            // A name the list cannot hold is left out, of the job as of the list.
            if (std::optional<QString> mostrado = NombreParaLista(n.nombre))
                m_e.mCampos.push_back({std::move(*mostrado), n.icono});
        }
        seguir([&] { MostrarCampos(); });
        // With the copies box ticked, the copies field goes at the end, and the button that adds
        // it is turned off.
        if (m_c.chEspecial->isChecked())
            seguir([&] { Command2_Click(); });
    } else {
        int cantidad = 0;
        seguir([&] { cantidad = CInt(double(m_e.mConteoCabezas.valor())); });
        std::optional<NombresProyecto> nombres;
        // Tells apart a read that gave no names, which means the file is damaged and the program
        // ends, from a read that failed inside seguir, which leaves the list empty.
        bool leidos = false;
        seguir([&] {
            nombres = NombresCampoProyecto(ProyectoAbierto(m_e), cantidad, prefijo, usarPrefijo, raiz);
            leidos = true;
        });
        if (leidos && !nombres) {
            MsgBox(MensajeO(QStringLiteral("Msg074"),
                            QStringLiteral("Archivo de configuración dañado. El sistema se cerrará")),
                   vbCritical | vbOKOnly);
            FinPrograma();
            return;
        }
        if (nombres) {
            // Every name of the file must be listed: a missing one would leave the heads, this list and the
            // merge file's header apart. A name longer than the list holds is listed cut, as the job keeps it.
            std::vector<NombreCampo> campos;
            nombresParaLista(nombres->nombres, campos);
            m_e.mCampos = std::move(campos);
            // The copies field is appended only when the file calls for it and no field of that
            // name is among the names already.
            if (nombres->especial && !TieneCampoEspecial(m_e))
                m_e.mCampos.push_back({kNombreEspecial, kIconoEspecial});
            seguir([&] { MostrarCampos(); });
            if (nombres->especial)
                seguir([&] { m_c.chEspecial->setChecked(true); });
        }
    }
    seguir([&] { m_c.lista->Refresh(); });
}

// Consecutive fields with the same icon go in with one AddItems call. For example, icons A, A, B,
// A give three calls, of 2, 1 and 1 names. With no fields, the list is left cleared.
void Paso1::MostrarCampos() {
    McListBox& lista = *m_c.lista;
    lista.Clear();
    // In runs of one icon: a project's thousands of names go in at once.
    const std::vector<NombreCampo>& campos = m_e.mCampos;
    for (size_t desde = 0; desde < campos.size();) {
        QStringList nombres;
        size_t hasta = desde;
        for (; hasta < campos.size() && campos[hasta].icono == campos[desde].icono; ++hasta)
            nombres << campos[hasta].nombre;
        lista.AddItems(std::move(nombres), campos[desde].icono);
        desde = hasta;
    }
}

// The index must be valid in mCampos, or at() throws. An index past the list's rows is added as a
// new last row.
void Paso1::MostrarCampo(int indice) {
    const NombreCampo& campo = m_e.mCampos.at(size_t(indice));
    McListBox& lista = *m_c.lista;
    if (indice < lista.ListCount()) {
        lista.setList(indice, campo.nombre);
        lista.setListIcon(indice, campo.icono);
    } else {
        lista.AddItem(campo.nombre, -1, campo.icono);
    }
}

// Points into mCampos, so the pointer is good only until mCampos changes. It is null when no row
// is selected or the selected row has no field.
const QString* Paso1::campoActual() const {
    const int32_t actual = m_c.lista->ListIndex();
    if (actual < 0 || size_t(actual) >= m_e.mCampos.size())
        return nullptr;
    return &m_e.mCampos[size_t(actual)].nombre;
}

// The wait pointer stays while raton lives, to the end of this handler. Editing stops, the box is
// emptied, and adding the copies field is allowed again before the list is refilled.
void Paso1::upCabezas_Change() {
    CRaton raton;
    raton.setDefPuntero(11);
    m_enlaces.setAnteriorHabilitado(false);
    m_c.Command2->setEnabled(true);
    m_c.txEdit->setEnabled(false);
    PonerTextoCaja(*m_c.txEdit, QString());
    const int cantidad = m_e.mConteoCabezas.valorHasta(upDown::kLimite);
    if (cantidad >= 1)
        m_c.Frame6->setEnabled(true);
    if (m_enlaces.CabezasCompletas()) {
        // Once the heads are complete, they go back to one empty entry and the copies are reset
        // before the refill.
        m_e.mCabezas.assign(1, nullptr);
        m_e.mCopias = CopiasTrabajo();
    }
    LlenarListaCabezas();
    if (cantidad == 0)
        m_enlaces.setAnteriorHabilitado(false);
    EstadoCambiado();
}

void Paso1::conteoPerdioFoco(upDown* caja, bool cabezas) {
    // The text is clamped to the box's maximum when ConteoLimitado returns a value. The rest
    // applies only to an existing job read from a file.
    if (const auto limitado = ConteoLimitado(caja->Text(), caja->max()))
        caja->setText(*limitado);
    if (!existente() || m_e.mArchivo.isEmpty())
        return;
    const QString texto =
        cabezas ? MensajeO(QStringLiteral("Msg078"),
                           QStringLiteral("IMPORTANTE!, los parametros existentes fueron cargados de un archivo, si "
                                          "modifica la cantidad de cabezas, deberá tener en cuenta los últimos valores "
                                          "impresos!. Es aconsejable si no esta seguro dejar la cantidad de cabezas "
                                          "como estaba, avanzar y tomar nota del último valor y luego vuelva atrás y "
                                          "modifíquelo. ¿Desea volver a la cantidad de páginas según indica el "
                                          "archivo cargado?"))
                : MensajeO(QStringLiteral("Msg080"),
                           QStringLiteral("IMPORTANTE!, los parametros existentes fueron cargados de un archivo, si "
                                          "modifica la cantidad de páginas, deberá tener en cuenta los últimos valores "
                                          "impresos!. Es aconsejable si no esta seguro dejar la cantidad de páginas "
                                          "como estaba, avanzar y tomar nota del último valor y luego vuelva atrás y "
                                          "modifíquelo. ¿Desea volver a la cantidad de páginas según indica el "
                                          "archivo cargado?"));
    // Yes puts back the count saved in the file, and that runs the box's Change handler again.
    if (MsgBox(texto, vbYesNo | vbCritical) != vbYes)
        return;
    const EstadoLectura& leido = ProyectoAbierto(m_e).lectura;
    // A copy: the box's change handler looks the project up again.
    if (const std::optional<QString> guardado = cabezas ? leido.cabezasGuardadas : leido.paginasGuardadas)
        caja->setText(*guardado);
}

void Paso1::upCabezas_LostFocus() {
    conteoPerdioFoco(m_c.upCabezas, true);
}

void Paso1::upPag_LostFocus() {
    conteoPerdioFoco(m_c.upPag, false);
}

// Enter moves focus along heads, pages, prefix box and list, and from the list to the assistant.
void Paso1::upCabezas_KeyPress(int& tecla) {
    if (tecla == kEnter)
        m_c.upPag->setFocus();
}

void Paso1::upPag_KeyPress(int& tecla) {
    if (tecla == kEnter)
        m_c.chPred->setFocus();
}

void Paso1::chPred_KeyPress(int& tecla) {
    if (tecla == kEnter)
        m_c.lista->setFocus();
}

void Paso1::lista_KeyPress(int& tecla) {
    if (tecla == kEnter)
        m_enlaces.EnfocarAsistente();
}

void Paso1::txPred_KeyPress(int& tecla) {
    // The prefix box swallows Enter and Tab by setting the key to 0.
    if (tecla == kEnter || tecla == kTab)
        tecla = 0;
}

void Paso1::txPred_GotFocus() {
    SeleccionarTodo(m_c.txPred);
}

void Paso1::txEdit_GotFocus() {
    SeleccionarTodo(m_c.txEdit);
}

// The pointer shows only until this handler returns.
void Paso1::upPag_Click() {
    CRaton raton;
    raton.setDefPuntero(11);
}

// Unticked, the prefix box is enabled, and its text is saved with "Predeterminado" set to 1.
// Ticked, the box is disabled, the prefix is saved empty, and the flag is set to 0.
void Paso1::chPred_Click() {
    const QString seccion = QStringLiteral("Configuración");
    if (!m_c.chPred->isChecked()) {
        m_c.txPred->setEnabled(true);
        SaveSetting(kAplicacion, seccion, QStringLiteral("Nombre Campo"), m_c.txPred->Text());
        SaveSetting(kAplicacion, seccion, QStringLiteral("Predeterminado"), QStringLiteral("1"));
        m_c.txPred->SetFocus();
    } else {
        m_c.txPred->setEnabled(false);
        SaveSetting(kAplicacion, seccion, QStringLiteral("Nombre Campo"), QString());
        SaveSetting(kAplicacion, seccion, QStringLiteral("Predeterminado"), QStringLiteral("0"));
    }
}

void Paso1::chEspecial_Click() {
    // A new job refills the list first, and the refill adds the copies field when the box is
    // ticked.
    if (nuevo()) {
        upCabezas_Change();
        m_enlaces.SeleccionMultipleCabezas(true);
    }
    // This last call decides the result: multiple selection of heads is on only while the copies
    // box is unticked.
    m_enlaces.SeleccionMultipleCabezas(!m_c.chEspecial->isChecked());
}

void Paso1::Command2_Click() {
    // The button goes off even when the copies field already exists; a new field is appended and
    // only its row is drawn.
    m_c.Command2->setEnabled(false);
    // The copies field stands once, last.
    if (!TieneCampoEspecial(m_e)) {
        m_e.mCampos.push_back({kNombreEspecial, kIconoEspecial});
        MostrarCampo(int(m_e.mCampos.size()) - 1);
    }
}

void Paso1::HabilitarAgregarEspecial() {
    m_c.Command2->setEnabled(true);
}

void Paso1::lista_Click() {
    // The selected name is shown in the disabled edit box with a dark border. With nothing
    // selected, only the border goes grey.
    if (m_c.lista->ListIndex() != -1) {
        m_c.btEdit->setEnabled(true);
        m_c.txEdit->setEnabled(false);
        const QString* nombre = campoActual();
        PonerTextoCaja(*m_c.txEdit, nombre ? *nombre : QString());
        PonerBordeCaja(*m_c.txEdit, ColorOscuro());
    } else {
        PonerBordeCaja(*m_c.txEdit, kGris);
    }
}

void Paso1::lista_MovidaConTeclado() {
    lista_Click();
}

void Paso1::btEdit_Click() {
    // The copies field cannot be renamed. Any other selected field gets the box enabled and
    // focused, and from then on each keystroke renames it through txEdit_Change.
    if (const QString* nombre = campoActual(); nombre && *nombre == kNombreEspecial) {
        MsgBox(MensajeO(QStringLiteral("Msg089"), QStringLiteral("No se puede cambiar el nombre de este campo")),
               vbExclamation | vbOKOnly);
        return;
    }
    if (m_c.lista->ListIndex() != -1) {
        m_c.txEdit->setEnabled(true);
        m_c.txEdit->setVisible(true);
        m_c.txEdit->SetFocus();
    }
}

void Paso1::lista_DbClick() {
    btEdit_Click();
}

void Paso1::txEdit_Change() {
    const QString texto = m_c.txEdit->Text();
    // Runs only while the box is enabled, so filling the disabled box in lista_Click or
    // upCabezas_Change renames nothing. An empty text is ignored.
    if (m_c.txEdit->Enabled() && !texto.isEmpty() && campoActual()) {
        if (texto == kNombreEspecial) {
            // A second copies field would break the one the job may have.
            MsgBox(MensajeO(QStringLiteral("Msg089"), QStringLiteral("No se puede cambiar el nombre de este campo")),
                   vbExclamation | vbOKOnly);
        } else if (const std::optional<QString> mostrado = NombreParaLista(texto)) {
            // A name the list cannot hold leaves the field as it was.
            const int32_t actual = m_c.lista->ListIndex();
            // campoActual() was non-null, so the selected row is within mCampos.
            m_e.mCampos[size_t(actual)].nombre = *mostrado;
            MostrarCampo(actual);
        }
    }
    m_c.lista->Refresh();
}

void Paso1::txEdit_KeyPress(int& tecla) {
    if (tecla != kEnter)
        return;
    // Enter ends the edit: the key is swallowed, the box is disabled, focus moves on, and the
    // border goes grey.
    tecla = 0;
    m_c.txEdit->setEnabled(false);
    PasarAlSiguiente(*m_c.txEdit);
    PonerBordeCaja(*m_c.txEdit, kGris);
}

void Paso1::lista_MouseUp() {
    m_c.txEdit->Refresh();
}

void Paso1::lista_MouseMove() {
    // Hovering over the list shows the number of fields in the status line.
    m_enlaces.MostrarEstado(TextoCantidadCabezales(int(m_e.mCampos.size())));
}
