/*
 * Runs the spin box: a frameless QLineEdit holds the number as text, two FlechaUpDown arrows and
 * two QTimers step it, and tx_Change keeps the stored value, the text and the min..max range
 * together. Typing, setValue, arrow clicks and timer ticks all end in the text box's text, so a
 * change of text is re-read by tx_Change, raises Change and is wrapped by ValorAdmitido. Holding
 * an arrow starts its timer, whose ticks step by one and shorten the interval; releasing the
 * arrow, or disabling the box, stops the timer and restores the interval. Colours live in fields
 * and are pushed into both palettes by colorearTexto, and acomodar lays the parts out from
 * disponerUpDown whenever the size or border changes.
 */
#include "widgets/upDown/upDown.h"
#include "platform/ColorQt.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"
#include "widgets/common/PropertyBag.h"
#include "widgets/common/Twips.h"
#include "widgets/upDown/DisposicionUpDown.h"
#include "widgets/upDown/FlechaUpDown.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <limits>

namespace {

// The first repeat delay of a held arrow, in milliseconds; timerTick shortens it and flechaSoltada
// restores it.
constexpr int kIntervaloInicial = 150;
constexpr ColorWin kBlanco = 0x00FFFFFFu;
constexpr ColorWin kGrisClaro = 0x00E0E0E0u;
constexpr ColorWin kGris = 0x00808080u;
constexpr ColorWin kMarcoVentana = 0x80000006u;

// Loads an arrow picture from the Qt resources by name: names ending in 1 or 3 are used at rest, 2
// or 4 while pressed, with 1 and 2 for border style 0.
QPixmap imagenFlecha(const char* nombre) {
    return QPixmap(QStringLiteral(":/upDown/%1.png").arg(QLatin1String(nombre)));
}

// Narrows a 64-bit sum to 32 bits, throwing Desbordamiento instead of wrapping, so paso can drop a
// step that would not fit.
int32_t aEntero32(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    }
    return static_cast<int32_t>(v);
}

} // namespace

upDown::upDown(QWidget* parent) : ControlUsuario(parent) {
    m_tx = new QLineEdit(this);
    m_tx->setText(QStringLiteral("0"));
    // No frame, to match the default Appearance of 0, which setAppearance also maps to a frameless
    // box.
    m_tx->setFrame(false);
    m_tx->setMouseTracking(true);
    // Routes the text box's keys, mouse and focus through eventFilter, where they become the
    // classic events.
    m_tx->installEventFilter(this);
    m_imgSup = new FlechaUpDown(this);
    m_imgInf = new FlechaUpDown(this);
    m_tarriba = new QTimer(this);
    m_tabajo = new QTimer(this);
    m_tarriba->setInterval(kIntervaloInicial);
    m_tabajo->setInterval(kIntervaloInicial);
    // Focus given to the control goes on to the text box.
    setFocusProxy(m_tx);
    setMouseTracking(true);
    setAutoFillBackground(true);

    connect(m_tx, &QLineEdit::textChanged, this, &upDown::tx_Change);
    // Each arrow drives its own timer: a press starts the repeat and the release stops it.
    connect(m_imgSup, &FlechaUpDown::presionada, this, [this] { flechaPresionada(m_imgSup, m_tarriba); });
    connect(m_imgInf, &FlechaUpDown::presionada, this, [this] { flechaPresionada(m_imgInf, m_tabajo); });
    connect(m_imgSup, &FlechaUpDown::soltada, this, [this] { flechaSoltada(m_imgSup, m_tarriba); });
    connect(m_imgInf, &FlechaUpDown::soltada, this, [this] { flechaSoltada(m_imgInf, m_tabajo); });
    // A click raises Change while Value is still the old number, then steps by one; when the step
    // alters the text, tx_Change raises Change again.
    connect(m_imgSup, &FlechaUpDown::pulsada, this, [this] {
        emit Change();
        paso(1);
    });
    connect(m_imgInf, &FlechaUpDown::pulsada, this, [this] {
        emit Change();
        paso(-1);
    });
    connect(m_tarriba, &QTimer::timeout, this, [this] { timerTick(m_tarriba, 1); });
    connect(m_tabajo, &QTimer::timeout, this, [this] { timerTick(m_tabajo, -1); });

    colorearTexto();
    imagenesFlechas();
    // Default size of 1155 by 315 twips, used until a saved size is applied.
    moverTwips(0, 0, 1155, 315);
    acomodar();
}

// ---- properties ----

void upDown::setBackColor(ColorWin color) {
    m_backColor = color;
    colorearTexto();
    PropertyChanged(QStringLiteral("BackColor"));
}

void upDown::setForeColor(ColorWin color) {
    m_foreColor = color;
    // Also remembered as the enabled colour, so setEnabled(true) brings this colour back.
    m_foreColorHabilitado = color;
    colorearTexto();
    PropertyChanged(QStringLiteral("ForeColor"));
}

bool upDown::Enabled() const {
    // Reads the control's own flag only: Qt sets WA_ForceDisabled when setEnabled(false) is called
    // on this widget, not when a parent is disabled.
    return !testAttribute(Qt::WA_ForceDisabled);
}

void upDown::setEnabled(bool habilitado) {
    QWidget::setEnabled(habilitado);
    PropertyChanged(QStringLiteral("Enabled"));
    if (habilitado) {
        m_backColor = kBlanco;
        // The text takes back the host's colour: an enabled box never keeps the grey of a disabled one.
        m_foreColor = m_foreColorHabilitado;
    } else {
        m_backColor = kGrisClaro;
        m_foreColor = kGris;
    }
    colorearTexto();
}

QFont upDown::Font() const {
    return m_tx->font();
}

void upDown::setFont(const QFont& fuente) {
    m_tx->setFont(fuente);
    PropertyChanged(QStringLiteral("Font"));
}

void upDown::setAppearance(int16_t apariencia) {
    m_appearance = apariencia;
    // Appearance 0 gives a frameless text box; any other value gives a framed one.
    m_tx->setFrame(apariencia != 0);
    PropertyChanged(QStringLiteral("Appearance"));
}

void upDown::setBorderStyle(int16_t estilo) {
    // Values above 1 are dropped without notice; the pictures and layout are redone because the
    // border width and the arrow images both depend on the style.
    if (estilo > 1) {
        return;
    }
    m_borderStyle = estilo;
    PropertyChanged(QStringLiteral("BorderStyle"));
    imagenesFlechas();
    acomodar();
    update();
}

void upDown::Refresh() {
    m_tx->update();
}

void upDown::setBackStyle(int16_t estilo) {
    m_backStyle = estilo;
    // BackStyle 0 stops filling the background, so the container shows through.
    setAutoFillBackground(estilo != 0);
    PropertyChanged(QStringLiteral("BackStyle"));
    update();
}

QString upDown::Text() const {
    return m_tx->text();
}

void upDown::setText(const QString& texto) {
    // The notice comes before the text changes, so tx_Change and its Change event run after it.
    PropertyChanged(QStringLiteral("Text"));
    m_tx->setText(texto);
}

int upDown::SelStart() const {
    // With a selection this is where the selection starts; without one it is the cursor position.
    return m_tx->hasSelectedText() ? m_tx->selectionStart() : m_tx->cursorPosition();
}
void upDown::setSelStart(int inicio) {
    m_tx->setCursorPosition(inicio);
}
int upDown::SelLength() const {
    return static_cast<int>(m_tx->selectedText().size());
}
void upDown::setSelLength(int largo) {
    // Selects largo characters from SelStart; e.g. with the cursor at 2 and largo 3, characters 2
    // to 4 are selected.
    m_tx->setSelection(SelStart(), largo);
}

void upDown::setAlignment(int16_t alineacion) {
    m_alignment = alineacion;
    aplicarAlineacion();
    PropertyChanged(QStringLiteral("Alignment"));
}

void upDown::aplicarAlineacion() {
    // 1 gives right, 2 centre and any other value left, always centred vertically.
    const Qt::Alignment horizontal = m_alignment == 1   ? Qt::AlignRight
                                     : m_alignment == 2 ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    m_tx->setAlignment(horizontal | Qt::AlignVCenter);
}

void upDown::setMin(int32_t valor) {
    // Only values above kLimite are refused; the new end applies from the next text change or
    // setValue.
    if (valor > kLimite) {
        return;
    }
    m_min = valor;
    PropertyChanged(QStringLiteral("Min"));
}

void upDown::setMax(int32_t valor) {
    if (valor > kLimite) {
        return;
    }
    m_max = valor;
    PropertyChanged(QStringLiteral("Max"));
}

int32_t upDown::valorDe(const QString& texto) {
    try {
        // Tested as a double first, so a number above 9999999 reads as 0 without reaching CLng;
        // e.g. '12345678' gives 0 and '42' gives 42. Text that CDbl or CLng rejects also gives 0.
        if (CDbl(texto) > kLimite) {
            return 0;
        }
        return CLng(texto);
    } catch (const ErrorEjecucion&) {
        return 0;
    }
}

int32_t upDown::ValorAdmitido(int32_t v) const {
    // Normal range: above max wraps to min, below min wraps to max; e.g. with min 0 and max 10, 11
    // gives 0, -1 gives 10 and 7 stays 7.
    if (m_max > m_min) {
        if (v > m_max) {
            v = m_min;
        } else if (v < m_min) {
            v = m_max;
        }
    } else {
        // Range with max not above min: above min goes to max, below max goes to min; e.g. with
        // min 10 and max 5, 12 gives 5, 3 gives 10 and 7 stays. With min equal to max, every value
        // becomes that one.
        if (v > m_min) {
            v = m_max;
        }
        if (v < m_max) {
            v = m_min;
        }
    }
    return v;
}

void upDown::setValue(int32_t v) {
    v = ValorAdmitido(v);
    // Only the text is written; m_valor follows through tx_Change when the text actually changes.
    PropertyChanged(QStringLiteral("Value"));
    m_tx->setText(QString::number(v));
}

void upDown::setColorBorde(ColorWin color) {
    m_colorBorde = color;
    PropertyChanged(QStringLiteral("ColorBorde"));
    update();
}

// ---- text rules ----

void upDown::tx_Change() {
    // The number follows the text at once, so the handlers of Change read the text's own value.
    m_valor = valorDe(m_tx->text());
    emit Change();
    // Each rule reads the text as the one before left it; a handler may have changed it meanwhile.
    if (m_tx->text().isEmpty()) {
        m_tx->setText(QStringLiteral("0"));
    }
    // A non-numeric text such as 'abc' becomes '0', and that new text runs these rules again
    // through textChanged.
    if (!EsNumerico(m_tx->text())) {
        m_tx->setText(QStringLiteral("0"));
    }
    if (!m_tx->text().isEmpty()) {
        try {
            // Wraps the text's number into the range and writes it back; e.g. with min 0 and max
            // 10, a typed '12' becomes '0'.
            setValue(CLng(m_tx->text()));
        } catch (const ErrorEjecucion&) {
            // Beyond 32 bits the text stays as typed; Value reads it as 0.
        }
    }
}

void upDown::paso(int64_t delta) {
    try {
        // The sum is done in 64 bits, so Value plus delta cannot overflow before aEntero32 checks
        // it.
        setValue(aEntero32(static_cast<int64_t>(Value()) + delta));
    } catch (const ErrorEjecucion&) {
        // A step beyond 32 bits is dropped.
    }
}

// ---- arrows ----

void upDown::flechaPresionada(FlechaUpDown* flecha, QTimer* timer) {
    const bool arriba = flecha == m_imgSup;
    // Shows the pressed picture for the border style and starts the repeat; the first tick comes
    // after the full current interval.
    flecha->setImagen(imagenFlecha(m_borderStyle != 0 ? (arriba ? "sup4" : "inf4") : (arriba ? "sup2" : "inf2")));
    timer->start();
}

void upDown::flechaSoltada(FlechaUpDown* flecha, QTimer* timer) {
    const bool arriba = flecha == m_imgSup;
    flecha->setImagen(imagenFlecha(m_borderStyle != 0 ? (arriba ? "sup3" : "inf3") : (arriba ? "sup1" : "inf1")));
    timer->stop();
    // Back to the first delay, so the next hold starts slowly again.
    timer->setInterval(kIntervaloInicial);
}

void upDown::timerTick(QTimer* timer, int delta) {
    // Speeds the repeat up by 10 ms a tick: 150, 140, and so on down to 25, then 15, where the
    // test stops it shrinking.
    if (timer->interval() >= 25) {
        timer->setInterval(timer->interval() - 10);
    }
    paso(delta);
}

void upDown::imagenesFlechas() {
    // Rest pictures for the current border style, as flechaSoltada also shows.
    m_imgSup->setImagen(imagenFlecha(m_borderStyle == 0 ? "sup1" : "sup3"));
    m_imgInf->setImagen(imagenFlecha(m_borderStyle == 0 ? "inf1" : "inf3"));
}

void upDown::colorearTexto() {
    QPalette p = m_tx->palette();
    // Active colours come from the fields, so a later enable shows whatever colours are held.
    p.setColor(QPalette::Base, aQColor(m_backColor));
    p.setColor(QPalette::Text, aQColor(m_foreColor));
    // However the box is disabled (its own flag or a container's), it is drawn grey; enabled again, it is
    // drawn in the colours it holds.
    p.setColor(QPalette::Disabled, QPalette::Base, aQColor(kGrisClaro));
    p.setColor(QPalette::Disabled, QPalette::Text, aQColor(kGris));
    m_tx->setPalette(p);
    QPalette propia = palette();
    // The control's own background takes the back colour too; it shows where autofill is on, that
    // is with BackStyle other than 0.
    propia.setColor(QPalette::Window, aQColor(m_backColor));
    propia.setColor(QPalette::Disabled, QPalette::Window, aQColor(kGrisClaro));
    QWidget::setPalette(propia);
}

// ---- layout and painting ----

void upDown::acomodar() {
    // Border width in pixels, 0 for style 0 and 1 otherwise; the parts are placed inside it.
    const int b = bordePixeles();
    // Inner size in twips; e.g. style 1 takes the twips of 2 pixels off each dimension before
    // disponerUpDown sees it.
    const double ancho = Width() - aTwips(2 * b);
    const double alto = Height() - aTwips(2 * b);
    const DisposicionUpDown d = disponerUpDown(ancho, alto, m_borderStyle);
    // The layout is inside the border, so every part is moved by its width.
    const QPoint desplazamiento(b, b);
    m_imgSup->setGeometry(rectPixeles(d.arriba).translated(desplazamiento));
    m_imgInf->setGeometry(rectPixeles(d.abajo).translated(desplazamiento));
    m_tx->setGeometry(rectPixeles(d.texto).translated(desplazamiento));
    // A box shorter than 285 twips is grown; m_ajustando stops an acomodar run by that resize from
    // growing it again, and the call that follows lays the parts out at the new height.
    if (!m_ajustando && Height() < kAltoMinimoUpDown) {
        m_ajustando = true;
        setHeight(kAltoMinimoUpDown);
        m_ajustando = false;
        acomodar();
    }
}

void upDown::resizeEvent(QResizeEvent* evento) {
    ControlUsuario::resizeEvent(evento);
    acomodar();
}

void upDown::paintEvent(QPaintEvent* evento) {
    (void)evento;
    QPainter p(this);
    // Style 0 draws the outline in ColorBorde, other styles in the fixed kMarcoVentana colour; the
    // -1 adjustment keeps the right and bottom lines inside the widget.
    if (m_borderStyle == 0) {
        p.setPen(aQColor(m_colorBorde));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        p.setPen(aQColor(kMarcoVentana));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void upDown::changeEvent(QEvent* evento) {
    ControlUsuario::changeEvent(evento);
    // A disabled arrow never sees its release: the repeat must not go on by itself.
    if (evento->type() == QEvent::EnabledChange && !isEnabled()) {
        flechaSoltada(m_imgSup, m_tarriba);
        flechaSoltada(m_imgInf, m_tabajo);
    }
}

// ---- saved settings ----

void upDown::InitProperties() {
    // A new control gets the full range 0..kLimite.
    m_min = 0;
    m_max = kLimite;
}

void upDown::ReadProperties(const PropertyBag& bolsa) {
    // These defaults match the constructor's fields and those passed in WriteProperties.
    m_backColor = bolsa.leerColor(QStringLiteral("BackColor"), 0x8000000Fu);
    m_foreColor = bolsa.leerColor(QStringLiteral("ForeColor"), 0x80000008u);
    // The saved text colour is also the one restored on enabling.
    m_foreColorHabilitado = m_foreColor;
    colorearTexto();
    // QWidget::setEnabled directly, so the colours just read are kept instead of being replaced by
    // white or grey, and no PropertyChanged is raised.
    QWidget::setEnabled(bolsa.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    m_tx->setFont(bolsa.leerFuente(QStringLiteral("Font"), fuenteAmbiente()));
    m_appearance = static_cast<int16_t>(bolsa.ReadProperty(QStringLiteral("Appearance"), 0).toInt());
    m_tx->setFrame(m_appearance != 0);
    const int borde = bolsa.ReadProperty(QStringLiteral("BorderStyle"), 1).toInt();
    // A saved BorderStyle above 1 is ignored, keeping the current one.
    if (borde <= 1) {
        m_borderStyle = static_cast<int16_t>(borde);
    }
    imagenesFlechas();
    m_backStyle = static_cast<int16_t>(bolsa.ReadProperty(QStringLiteral("BackStyle"), 1).toInt());
    setAutoFillBackground(m_backStyle != 0);
    m_alignment = static_cast<int16_t>(bolsa.ReadProperty(QStringLiteral("Alignment"), 0).toInt());
    aplicarAlineacion();
    // Min is taken as saved; Max only when it is within kLimite.
    m_min = bolsa.ReadProperty(QStringLiteral("Min"), 0).toInt();
    const int maximo = bolsa.ReadProperty(QStringLiteral("Max"), kLimite).toInt();
    if (maximo <= kLimite) {
        m_max = maximo;
    }
    // Raises Change through the text rules, with the saved range already in place.
    m_tx->setText(bolsa.ReadProperty(QStringLiteral("Text"), QStringLiteral("0")).toString());
    m_colorBorde = bolsa.leerColor(QStringLiteral("ColorBorde"), 0x80000003u);
    acomodar();
    update();
    olvidarCambios();
}

void upDown::WriteProperties(PropertyBag& bolsa) const {
    bolsa.escribirColor(QStringLiteral("BackColor"), m_backColor, 0x8000000Fu);
    bolsa.escribirColor(QStringLiteral("ForeColor"), m_foreColor, 0x80000008u);
    // Enabled() writes the control's own flag, not whether a container disables it.
    bolsa.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bolsa.escribirFuente(QStringLiteral("Font"), Font(), fuenteAmbiente());
    bolsa.WriteProperty(QStringLiteral("Appearance"), static_cast<int>(m_appearance), 0);
    bolsa.WriteProperty(QStringLiteral("BorderStyle"), static_cast<int>(m_borderStyle), 1);
    bolsa.WriteProperty(QStringLiteral("BackStyle"), static_cast<int>(m_backStyle), 1);
    bolsa.WriteProperty(QStringLiteral("Alignment"), static_cast<int>(m_alignment), 0);
    bolsa.WriteProperty(QStringLiteral("Min"), m_min, 0);
    bolsa.WriteProperty(QStringLiteral("Max"), m_max, kLimite);
    // An empty text counts as the default.
    const QString texto = Text().isEmpty() ? QStringLiteral("0") : Text();
    bolsa.WriteProperty(QStringLiteral("Text"), texto, QStringLiteral("0"));
    bolsa.escribirColor(QStringLiteral("ColorBorde"), m_colorBorde, 0x80000003u);
}
