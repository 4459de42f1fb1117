/*
 * A wizard button bar made of five push buttons and a sunken separator line, placed by
 * disponerBotones and held at a fixed height. Next and Back move a 16-bit step counter, emit
 * CambioPanel with the new and previous steps, and then enable, disable or raise buttons depending
 * on where the step landed. The property setters forward to the buttons and report each change
 * through PropertyChanged. ReadProperties and WriteProperties restore and save the captions,
 * style, mode, colour and Help visibility through a PropertyBag, writing only values that differ
 * from the defaults given here.
 */
#include "widgets/ctAsitente/ctAsitente.h"
#include "platform/ColorQt.h"

#include "core/base/ErrorEjecucion.h"
#include "platform/Puntero.h"
#include "widgets/common/EstiloFocoClaro.h"
#include "widgets/common/PropertyBag.h"
#include "widgets/common/Twips.h"
#include "widgets/ctAsitente/DisposicionBotones.h"

#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>
#include <limits>

namespace {

const QString kSiguiente = QStringLiteral("&Siguiente >");
const QString kAnterior = QStringLiteral("< &Anterior");
const QString kAyuda = QStringLiteral("&Ayuda");
const QString kFinal = QStringLiteral("&Final");
// This is the saved default for the Cancel caption. It differs from kCerrar, so a bar read back
// without a TextCancelar key shows "&Cancelar".
const QString kCancelar = QStringLiteral("&Cancelar");
const QString kCerrar = QStringLiteral("&Cerrar"); // the caption a new bar is drawn with
// The default back colour. A BackColor equal to it is not written to the design.
constexpr ColorWin kCaraBoton = 0x8000000Fu;

QPushButton* nuevoBoton(QWidget* padre, const QString& texto, double ancho) {
    auto* b = new QPushButton(texto, padre);
    // With autoDefault off, a button does not become a dialog's default button when it takes
    // focus, so Enter does not press it.
    b->setAutoDefault(false);
    // Sizes are converted from twips: 1155 x 375 gives 77 x 25 pixels, and Help's 2355 gives 157.
    b->resize(aPixeles(ancho), aPixeles(kAltoBoton));
    return b;
}

// A button's own enabled flag, not the one it inherits from the bar.
bool habilitado(const QWidget* w) {
    // setEnabled(false) sets WA_ForceDisabled on the button itself. The getters therefore still
    // report true for a button that is greyed only because the whole bar is disabled.
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

int16_t paso16(int valor) {
    // Outside -32768..32767, a runtime overflow error is thrown and nothing is stored.
    if (valor < std::numeric_limits<int16_t>::min() || valor > std::numeric_limits<int16_t>::max()) {
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    }
    return static_cast<int16_t>(valor);
}

} // namespace

ctAsitente::ctAsitente(QWidget* parent) : ControlUsuario(parent) {
    // Created from the left as the buttons are seen, which is the order Tab takes through them (Finish comes
    // after Next, so it lies over Next where a style puts both in one place).
    m_btAyuda = nuevoBoton(this, kAyuda, kAnchoAyuda);
    m_btAnterior = nuevoBoton(this, kAnterior, kAnchoBoton);
    m_btSiguiente = nuevoBoton(this, kSiguiente, kAnchoBoton);
    m_btFinal = nuevoBoton(this, kFinal, kAnchoBoton);
    m_btCancelar = nuevoBoton(this, kCerrar, kAnchoBoton);
    // At step 0 only Next, Cancel and Help can act.
    m_btAnterior->setEnabled(false);
    m_btFinal->setEnabled(false);
    // The bar's focus is a clear ring on its plain buttons, however it came to them.
    auto* estilo = new EstiloFocoClaro(this);
    // All five buttons share the one style object, which the bar owns.
    for (QPushButton* b : {m_btSiguiente, m_btCancelar, m_btAnterior, m_btFinal, m_btAyuda}) {
        b->setStyle(estilo);
    }

    m_linea1 = new QFrame(this);
    m_linea1->setFrameShape(QFrame::HLine);
    m_linea1->setFrameShadow(QFrame::Sunken);
    m_linea1->setLineWidth(1);

    // Needed so the Window colour set by setBackColor is painted behind the buttons.
    setAutoFillBackground(true);
    // Given the focus by its host, the bar hands it to a button; Tab itself stops only on the buttons.
    setFocusPolicy(Qt::NoFocus);
    setBackColor(kCaraBoton);
    olvidarCambios();

    connect(m_btSiguiente, &QPushButton::clicked, this, &ctAsitente::btSiguiente_Click);
    connect(m_btAnterior, &QPushButton::clicked, this, &ctAsitente::btAnterior_Click);
    connect(m_btCancelar, &QPushButton::clicked, this, &ctAsitente::btCancelar_Click);
    connect(m_btFinal, &QPushButton::clicked, this, &ctAsitente::Final);
    connect(m_btAyuda, &QPushButton::clicked, this, &ctAsitente::Ayuda);

    // The initial size is 9615 x 570 twips. ajustarAltura then forces the fixed bar height.
    moverTwips(0, 0, 9615, 570);
    ajustarAltura();
}

bool ctAsitente::btSiguienteEnabled() const {
    return habilitado(m_btSiguiente);
}
void ctAsitente::setBtSiguienteEnabled(bool h) {
    m_btSiguiente->setEnabled(h);
    PropertyChanged(QStringLiteral("btSiguienteEnabled"));
}
bool ctAsitente::btCancelEnabled() const {
    return habilitado(m_btCancelar);
}
void ctAsitente::setBtCancelEnabled(bool h) {
    m_btCancelar->setEnabled(h);
    PropertyChanged(QStringLiteral("btCancelEnabled"));
}
bool ctAsitente::btAnteriorEnabled() const {
    return habilitado(m_btAnterior);
}
void ctAsitente::setBtAnteriorEnabled(bool h) {
    m_btAnterior->setEnabled(h);
    PropertyChanged(QStringLiteral("btAnteriorEnabled"));
    // Back is explicitly repainted after its enabled state changes.
    m_btAnterior->update();
}
bool ctAsitente::btFinalEnabled() const {
    return habilitado(m_btFinal);
}
void ctAsitente::setBtFinalEnabled(bool h) {
    m_btFinal->setEnabled(h);
    PropertyChanged(QStringLiteral("btFinalEnabled"));
}
bool ctAsitente::btAyudaEnabled() const {
    return habilitado(m_btAyuda);
}
void ctAsitente::setBtAyudaEnabled(bool h) {
    m_btAyuda->setEnabled(h);
    PropertyChanged(QStringLiteral("btAyudaEnabled"));
}
bool ctAsitente::btAyudaVisible() const {
    // isHidden reflects the button's own flag, so Help can read as visible while the bar itself is
    // not yet shown.
    return !m_btAyuda->isHidden();
}
void ctAsitente::setBtAyudaVisible(bool v) {
    m_btAyuda->setVisible(v);
    PropertyChanged(QStringLiteral("btAyudaVisible"));
}

void ctAsitente::setFinishMode(int32_t modo) {
    // A mode outside 0..255 throws before anything is stored.
    if (modo < 0 || modo > 255) {
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    }
    m_finishMode = static_cast<uint8_t>(modo);
    PropertyChanged(QStringLiteral("FinishMode"));
    struct Visibles {
        bool siguiente, anterior, ayuda, cancelar, final;
    };
    Visibles v{};
    // Only modes 1 to 3 change visibility. For example, 3 shows just Next and Cancel, and 1 shows
    // only Finish. Mode 0 and 4..255 are stored, but leave every button as it was.
    switch (modo) {
    case 1:
        v = {false, false, false, false, true};
        break;
    case 2:
        v = {true, true, false, false, false};
        break;
    case 3:
        v = {true, false, false, true, false};
        break;
    default:
        return;
    }
    m_btSiguiente->setVisible(v.siguiente);
    m_btAnterior->setVisible(v.anterior);
    m_btAyuda->setVisible(v.ayuda);
    m_btCancelar->setVisible(v.cancelar);
    m_btFinal->setVisible(v.final);
}

void ctAsitente::verPanel(int16_t quePanel) {
    // Sets only the previous-step value. The current step, the signals and the buttons are
    // untouched.
    m_pasoAnterior = quePanel;
}

QString ctAsitente::TextSiguiente() const {
    return m_btSiguiente->text();
}
void ctAsitente::setTextSiguiente(const QString& t) {
    m_btSiguiente->setText(t);
    PropertyChanged(QStringLiteral("TextSiguiente"));
}
QString ctAsitente::TextAnterior() const {
    return m_btAnterior->text();
}
void ctAsitente::setTextAnterior(const QString& t) {
    m_btAnterior->setText(t);
    PropertyChanged(QStringLiteral("TextAnterior"));
}
QString ctAsitente::TextAyuda() const {
    return m_btAyuda->text();
}
void ctAsitente::setTextAyuda(const QString& t) {
    m_btAyuda->setText(t);
    PropertyChanged(QStringLiteral("TextAyuda"));
}
QString ctAsitente::TextFinal() const {
    return m_btFinal->text();
}
void ctAsitente::setTextFinal(const QString& t) {
    m_btFinal->setText(t);
    PropertyChanged(QStringLiteral("TextFinal"));
}
QString ctAsitente::TextCancelar() const {
    return m_btCancelar->text();
}
void ctAsitente::setTextCancelar(const QString& t) {
    m_btCancelar->setText(t);
    PropertyChanged(QStringLiteral("TextCancelar"));
}

void ctAsitente::setEstiloBotones(int32_t estilo) {
    // A style outside the 16-bit range throws before it is stored or laid out. Any other value
    // re-lays out the buttons immediately.
    m_estilo = paso16(estilo);
    PropertyChanged(QStringLiteral("EstiloBotones"));
    AcomodarBotones();
}

void ctAsitente::setBackColor(ColorWin color) {
    m_backColor = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, aQColor(color));
    setPalette(p);
    // The buttons keep their own face.
    for (QPushButton* b : {m_btSiguiente, m_btCancelar, m_btAnterior, m_btFinal, m_btAyuda}) {
        b->setPalette(QPalette());
    }
    PropertyChanged(QStringLiteral("BackColor"));
}

void ctAsitente::setNUM_PASOS(int16_t pasos) {
    (void)pasos;
    PropertyChanged(QStringLiteral("NUM_PASOS"));
}

void ctAsitente::btSiguiente_Click() {
    try {
        // From 32767 the increment throws, and the click is dropped with the step unchanged and
        // nothing emitted.
        const int16_t siguiente = paso16(m_pasoActual + 1);
        m_pasoAnterior = m_pasoActual;
        m_pasoActual = siguiente;
    } catch (const ErrorEjecucion&) {
        return; // no step beyond the 16-bit range
    }
    // The signal is sent before the buttons change, so handlers see the buttons as they were. The
    // step reaches 0 here only when coming up from -1; Finish is then raised over Next's place and
    // enabled in its stead.
    emit CambioPanel(m_pasoActual, m_pasoAnterior);
    if (m_pasoActual == 0) {
        m_btSiguiente->setEnabled(false);
        m_btFinal->setEnabled(true);
        m_btFinal->raise();
    }
    if (m_pasoActual > 0) {
        m_btAnterior->setEnabled(true);
    }
}

// Mirrors the Next click. For example, going from 1 to 0 emits (0, 1), then disables Back and
// Finish and brings Next back to the front, enabled. Any step still above 0 keeps Back enabled.
void ctAsitente::btAnterior_Click() {
    try {
        const int16_t anterior = paso16(m_pasoActual - 1);
        m_pasoAnterior = m_pasoActual;
        m_pasoActual = anterior;
    } catch (const ErrorEjecucion&) {
        return;
    }
    emit CambioPanel(m_pasoActual, m_pasoAnterior);
    if (m_pasoActual > 0) {
        m_btSiguiente->raise();
        m_btSiguiente->setEnabled(true);
        m_btFinal->setEnabled(false);
    } else {
        m_btAnterior->setEnabled(false);
        m_btFinal->setEnabled(false);
        m_btSiguiente->setEnabled(true);
        m_btSiguiente->raise();
    }
}

void ctAsitente::btCancelar_Click() {
    // The hourglass pointer is shown while the Cancel signal's handlers run, and reset to the
    // default once emit returns.
    setPunteroPantalla(vbHourglass);
    emit Cancelar();
    setPunteroPantalla(vbDefault);
}

void ctAsitente::AcomodarBotones() {
    // The buttons are laid out from the bar's current size and style. Each twips rectangle is
    // rounded to whole pixels by rectPixeles.
    const DisposicionBotones d = disponerBotones(Width(), Height(), m_estilo);
    m_linea1->setGeometry(rectPixeles(d.linea));
    m_btCancelar->setGeometry(rectPixeles(d.cancelar));
    m_btSiguiente->setGeometry(rectPixeles(d.siguiente));
    m_btFinal->setGeometry(rectPixeles(d.final));
    m_btAnterior->setGeometry(rectPixeles(d.anterior));
    m_btAyuda->setGeometry(rectPixeles(d.ayuda));
}

void ctAsitente::ajustarAltura() {
    // The first layout fits the size just received. setHeight triggers a resize, so resizeEvent
    // calls back in here. m_ajustando stops that nested call from resizing again, and the layout
    // is redone for the corrected height.
    AcomodarBotones();
    // The bar is always the same height, whatever the host gives it.
    if (!m_ajustando && Height() != kAltoBarra) {
        m_ajustando = true;
        setHeight(kAltoBarra);
        AcomodarBotones();
        m_ajustando = false;
    }
}

void ctAsitente::resizeEvent(QResizeEvent* evento) {
    ControlUsuario::resizeEvent(evento);
    ajustarAltura();
}

void ctAsitente::focusInEvent(QFocusEvent* evento) {
    ControlUsuario::focusInEvent(evento);
    // The bar hands the focus to its first button that can take it.
    for (QPushButton* b : {m_btSiguiente, m_btCancelar, m_btAnterior, m_btFinal, m_btAyuda}) {
        if (b->isEnabled() && !b->isHidden()) {
            b->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void ctAsitente::InitProperties() {
    m_finishMode = 0;
    m_pasoActual = 0;
    m_estilo = 1;
    // A new bar takes the width of its parent's contents, converted to twips. Without a parent it
    // keeps its own width. The 650 height is replaced by the fixed bar height.
    const double ancho = parentWidget() ? aTwips(parentWidget()->contentsRect().width()) : Width();
    moverTwips(0, Top(), ancho, 650);
    ajustarAltura();
}

void ctAsitente::ReadProperties(const PropertyBag& bolsa) {
    // A missing key gives 0, the same default that WriteProperties compares against.
    const int modo = bolsa.ReadProperty(QStringLiteral("FinishMode"), 0).toInt();
    if (modo >= 0 && modo <= 255) { // a value that does not fit is skipped like any failed read
        m_finishMode = static_cast<uint8_t>(modo);
    }
    // Every load starts again at step 0.
    m_pasoActual = 0;
    m_btSiguiente->setText(bolsa.ReadProperty(QStringLiteral("TextSiguiente"), kSiguiente).toString());
    m_btAnterior->setText(bolsa.ReadProperty(QStringLiteral("TextAnterior"), kAnterior).toString());
    m_btAyuda->setText(bolsa.ReadProperty(QStringLiteral("TextAyuda"), kAyuda).toString());
    m_btFinal->setText(bolsa.ReadProperty(QStringLiteral("TextFinal"), kFinal).toString());
    m_btCancelar->setText(bolsa.ReadProperty(QStringLiteral("TextCancelar"), kCancelar).toString());
    const int estilo = bolsa.ReadProperty(QStringLiteral("EstiloBotones"), 1).toInt();
    // A style that does not fit 16 bits is skipped, and the current style stays.
    if (estilo >= std::numeric_limits<int16_t>::min() && estilo <= std::numeric_limits<int16_t>::max()) {
        m_estilo = static_cast<int16_t>(estilo);
    }
    setBackColor(bolsa.leerColor(QStringLiteral("BackColor"), kCaraBoton));
    // Help stays hidden unless the design saved it as visible.
    m_btAyuda->setVisible(bolsa.ReadProperty(QStringLiteral("btAyudaVisible"), false).toBool());
    // A running host always shows Finish, in front of whatever shares its place.
    m_btFinal->setVisible(true);
    m_btFinal->raise();
    AcomodarBotones();
    olvidarCambios();
}

void ctAsitente::WriteProperties(PropertyBag& bolsa) const {
    // Each value is saved only when its text differs from the default. For example, style 1, the
    // "&Siguiente >" caption or a hidden Help button leave no key, while a visible Help button is
    // stored as "-1".
    bolsa.WriteProperty(QStringLiteral("FinishMode"), static_cast<int>(m_finishMode), 0);
    bolsa.WriteProperty(QStringLiteral("TextSiguiente"), TextSiguiente(), kSiguiente);
    bolsa.WriteProperty(QStringLiteral("TextAnterior"), TextAnterior(), kAnterior);
    bolsa.WriteProperty(QStringLiteral("TextAyuda"), TextAyuda(), kAyuda);
    bolsa.WriteProperty(QStringLiteral("TextFinal"), TextFinal(), kFinal);
    bolsa.WriteProperty(QStringLiteral("TextCancelar"), TextCancelar(), kCancelar);
    bolsa.WriteProperty(QStringLiteral("EstiloBotones"), static_cast<int>(m_estilo), 1);
    bolsa.escribirColor(QStringLiteral("BackColor"), m_backColor, kCaraBoton);
    bolsa.WriteProperty(QStringLiteral("btAyudaVisible"), btAyudaVisible(), false);
}
