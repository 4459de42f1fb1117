/*
 * Builds the control from a QLabel (Label1), a CajaTexto (Text1) and two frame descriptors, sh and
 * sh1, and implements IQuillEdit on them. Each setter checks its value, applies it to the child
 * that holds it, reports the change through PropertyChanged and returns 0 or the invalid-property
 * error code. The object is reference counted, deleting itself on its last Release, and each live
 * instance holds one module lock from constructor to destructor, which keeps the library loaded.
 */
#include "quillfield/QuillEdit.h"
#include "platform/ColorQt.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"
#include "quillfield/CajaTexto.h"
#include "quillfield/FabricaQuillEdit.h"

#include <QLabel>

using namespace QuillField;

namespace {

// The error code the setters return for a refused value.
constexpr int kValorNoValido = ErrorEjecucion::ValorPropiedadNoValido;
// The largest frame line a shape takes.
constexpr int kAnchoMaximoMarco = 8192;

} // namespace

QuillEdit::QuillEdit(QWidget* parent) : QWidget(parent) {
    Modulo::ObjetoCreado();
    // Label1 first, so the text box lies above it where they overlap.
    m_label1 = new QLabel(QStringLiteral("Título"), this);
    m_label1->setTextFormat(Qt::PlainText);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label1->setAutoFillBackground(true);
    // The label's height comes from m_altoEtiqueta converted from twips to pixels.
    m_label1->setGeometry(0, 0, 200, TwipsAPixeles(m_altoEtiqueta));
    aplicarColoresEtiqueta();

    m_text1 = new CajaTexto(this);
    m_text1->setText(QStringLiteral("texto"));
    m_text1->setColorFondo(0x00FFFFFF);
    // Focus given to the control goes to the text box.
    setFocusProxy(m_text1);
    // Every text change, typed or set by code, raises Change.
    connect(m_text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });

    m_sh.color = 0x00808080;
    m_sh1.color = 0x00FFFFFF;
    m_sh1.visible = m_sh.visible = false;
}

QuillEdit::~QuillEdit() {
    Modulo::ObjetoDestruido();
}

Resultado QuillEdit::QueryInterface(const QUuid& iid, void** objeto) {
    if (!objeto) {
        return E_POINTER;
    }
    if (iid == kIIdUnknown || iid == kIIdQuillEdit) {
        *objeto = static_cast<IQuillEdit*>(this);
        AddRef();
        return S_OK;
    }
    *objeto = nullptr;
    return E_NOINTERFACE;
}

bool QuillEdit::ColorValido(uint32_t color) {
    const uint32_t alto = color & 0xFF000000u;
    // Accepts a colour whose top byte is 0, or whose top byte is 0x80 and whose low 24 bits are at
    // most 30: 0x8000001E passes, 0x8000001F and 0x01000000 fail.
    return alto == 0 || (alto == 0x80000000u && (color & 0x00FFFFFFu) <= 30);
}

uint32_t QuillEdit::AddRef() {
    return ++m_referencias;
}

uint32_t QuillEdit::Release() {
    const uint32_t quedan = --m_referencias;
    if (quedan == 0) {
        // The object is gone once this returns 0; no member may be touched afterwards.
        delete this;
    }
    return quedan;
}

void QuillEdit::PropertyChanged(const QString& nombre) {
    // Without a site the change goes unreported.
    if (m_sitio) {
        m_sitio->OnChanged(nombre);
    }
}

void QuillEdit::aplicarColoresEtiqueta() {
    QPalette p = m_label1->palette();
    p.setColor(QPalette::Window, aQColor(m_labelBackColor));
    p.setColor(QPalette::WindowText, aQColor(m_labelForeColor));
    m_label1->setPalette(p);
}

// --- _QuillEdit members, in interface order ---

uint32_t QuillEdit::BackColor() const {
    return m_text1->colorFondo();
}

int QuillEdit::setBackColor(uint32_t valor) {
    if (!ColorValido(valor)) {
        return kValorNoValido;
    }
    m_text1->setColorFondo(valor);
    PropertyChanged(QStringLiteral("BackColor"));
    return 0;
}

uint32_t QuillEdit::ForeColor() const {
    return m_text1->colorTexto();
}

int QuillEdit::setForeColor(uint32_t valor) {
    if (!ColorValido(valor)) {
        return kValorNoValido;
    }
    m_text1->setColorTexto(valor);
    PropertyChanged(QStringLiteral("ForeColor"));
    return 0;
}

bool QuillEdit::Enabled() const {
    // WA_ForceDisabled is set only by disabling this widget itself, so Enabled reports the box's
    // own setting even while a parent is disabled.
    return !m_text1->testAttribute(Qt::WA_ForceDisabled);
}

int QuillEdit::setEnabled(bool valor) {
    m_text1->QWidget::setEnabled(valor);
    PropertyChanged(QStringLiteral("Enabled"));
    return 0;
}

QFont QuillEdit::Font() const {
    return m_text1->font();
}

int QuillEdit::setFont(const QFont& valor) {
    m_text1->QLineEdit::setFont(valor);
    PropertyChanged(QStringLiteral("Font"));
    return 0;
}

int16_t QuillEdit::Appearance() const {
    return static_cast<int16_t>(m_text1->apariencia());
}

int QuillEdit::setAppearance(int16_t valor) {
    if (valor != 0 && valor != 1) {
        return kValorNoValido;
    }
    m_text1->setApariencia(valor);
    PropertyChanged(QStringLiteral("Appearance"));
    return 0;
}

int QuillEdit::setBackStyle(int16_t valor) {
    m_backStyle = valor;
    PropertyChanged(QStringLiteral("BackStyle"));
    return 0;
}

int16_t QuillEdit::BorderStyle() const {
    return static_cast<int16_t>(m_text1->borde());
}

int QuillEdit::setBorderStyle(int16_t valor) {
    // Tested before the negative case: values above 1 are ignored yet succeed and report nothing,
    // while negatives fail.
    if (valor > 1) {
        return 0;
    }
    if (valor < 0) {
        return kValorNoValido;
    }
    m_text1->setBorde(valor);
    m_label1->setVisible(valor != 0);
    m_sh.visible = valor == 0;
    PropertyChanged(QStringLiteral("BorderStyle"));
    // The layout is redone because the border style chooses between the frame and the caption
    // layouts.
    Disponer();
    return 0;
}

void QuillEdit::Refresh() {
    // Paints at once instead of queueing an update.
    m_text1->repaint();
}

int16_t QuillEdit::Alignment() const {
    const Qt::Alignment a = m_text1->alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignRight) {
        return 1;
    }
    // Right is checked first; any other horizontal alignment reads as 0, left.
    if (a & Qt::AlignHCenter) {
        return 2;
    }
    return 0;
}

int QuillEdit::setAlignment(int16_t valor) {
    // A value the text box refuses is ignored, but the change is still reported.
    if (valor >= 0 && valor <= 2) {
        // Indexed by the property value: 0 left, 1 right, 2 centred.
        static constexpr Qt::Alignment kAlineaciones[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        m_text1->setAlignment(kAlineaciones[valor] | Qt::AlignVCenter);
    }
    PropertyChanged(QStringLiteral("Alignment"));
    return 0;
}

int QuillEdit::setMayusculas(bool valor) {
    m_mayusculas = valor;
    PropertyChanged(QStringLiteral("Mayusculas"));
    return 0;
}

QString QuillEdit::Text() const {
    return m_text1->text();
}

int QuillEdit::setText(const QString& valor) {
    m_text1->setText(valor);
    PropertyChanged(QStringLiteral("Text"));
    return 0;
}

void QuillEdit::vaciarSiNoEsNumero() {
    if (!EsNumerico(Text())) {
        // Goes through setText, so a Text change is reported as well.
        setText(QString());
    }
}

int QuillEdit::setNumerico(bool valor) {
    m_numerico = valor;
    PropertyChanged(QStringLiteral("Numérico"));
    if (valor) {
        vaciarSiNoEsNumero();
    }
    return 0;
}

int QuillEdit::setSeleccionarEntrar(bool valor) {
    m_seleccionarEntrar = valor;
    PropertyChanged(QStringLiteral("SeleccionarEntrar"));
    return 0;
}

int QuillEdit::setMonetario(bool valor) {
    m_monetario = valor;
    PropertyChanged(QStringLiteral("Monetario"));
    if (valor) {
        vaciarSiNoEsNumero();
    }
    // On means right-aligned and off means left-aligned, whatever the other number modes are set
    // to; the result is that of setAlignment.
    return setAlignment(valor ? 1 : 0);
}

int QuillEdit::setPorcentaje(bool valor) {
    m_porcentaje = valor;
    PropertyChanged(QStringLiteral("Porcentaje"));
    if (valor) {
        vaciarSiNoEsNumero();
    }
    return setAlignment(valor ? 1 : 0);
}

QString QuillEdit::Caption() const {
    return m_label1->text();
}

int QuillEdit::setCaption(const QString& valor) {
    m_label1->setText(valor);
    PropertyChanged(QStringLiteral("Caption"));
    // The layout depends on whether the caption is empty.
    Disponer();
    return 0;
}

int QuillEdit::setCaptionBackColor(uint32_t valor) {
    if (!ColorValido(valor)) {
        return kValorNoValido;
    }
    m_labelBackColor = valor;
    aplicarColoresEtiqueta();
    PropertyChanged(QStringLiteral("CaptionBackColor"));
    return 0;
}

QFont QuillEdit::CaptionFont() const {
    return m_label1->font();
}

int QuillEdit::setCaptionFont(const QFont& valor) {
    m_label1->setFont(valor);
    PropertyChanged(QStringLiteral("CaptionFont"));
    return 0;
}

int QuillEdit::setCaptionForeColor(uint32_t valor) {
    if (!ColorValido(valor)) {
        return kValorNoValido;
    }
    m_labelForeColor = valor;
    aplicarColoresEtiqueta();
    PropertyChanged(QStringLiteral("CaptionForeColor"));
    return 0;
}

int32_t QuillEdit::MaxLength() const {
    return m_text1->limite();
}

int QuillEdit::setMaxLength(int32_t valor) {
    if (valor < 0) {
        return kValorNoValido;
    }
    m_text1->setLimite(valor);
    PropertyChanged(QStringLiteral("MaxLength"));
    return 0;
}

bool QuillEdit::Locked() const {
    return m_text1->isReadOnly();
}

int QuillEdit::setLocked(bool valor) {
    m_text1->setReadOnly(valor);
    PropertyChanged(QStringLiteral("Locked"));
    return 0;
}

int QuillEdit::setBorderColor(uint32_t valor) {
    if (!ColorValido(valor)) {
        return kValorNoValido;
    }
    m_sh.color = valor;
    update();
    PropertyChanged(QStringLiteral("BorderColor"));
    return 0;
}

int QuillEdit::setBorderWidth(int16_t valor) {
    // Widths below 1 are ignored yet succeed; only widths above 8192 fail.
    if (valor < 1) {
        return 0;
    }
    if (valor > kAnchoMaximoMarco) {
        return kValorNoValido;
    }
    m_sh.ancho = valor;
    update();
    PropertyChanged(QStringLiteral("BorderWidth"));
    return 0;
}

int QuillEdit::setShape(int16_t valor) {
    // Shapes above 5 are ignored yet succeed, negatives fail; the outer and inner frames always
    // share one shape.
    if (valor > 5) {
        return 0;
    }
    if (valor < 0) {
        return kValorNoValido;
    }
    m_sh.forma = valor;
    m_sh1.forma = valor;
    update();
    PropertyChanged(QStringLiteral("Shape"));
    return 0;
}

QString QuillEdit::SelText() const {
    return m_text1->selectedText();
}

int QuillEdit::setSelText(const QString& valor) {
    // insert replaces the current selection, or types at the cursor when there is none.
    m_text1->insert(valor);
    PropertyChanged(QStringLiteral("SelText"));
    return 0;
}

int32_t QuillEdit::SelStart() const {
    // With a selection this is where it starts, otherwise the cursor.
    return m_text1->hasSelectedText() ? m_text1->selectionStart() : m_text1->cursorPosition();
}

int QuillEdit::setSelStart(int32_t valor) {
    if (valor < 0) {
        return kValorNoValido;
    }
    m_text1->setCursorPosition(qMin(valor, static_cast<int32_t>(m_text1->text().size())));
    PropertyChanged(QStringLiteral("SelStart"));
    return 0;
}

int32_t QuillEdit::SelLength() const {
    return m_text1->selectionLength();
}

int QuillEdit::setSelLength(int32_t valor) {
    if (valor < 0) {
        return kValorNoValido;
    }
    const int inicio = SelStart();
    // The length is cut to what remains after the start: in a 10-character text, start 7 and
    // length 5 select 3; a start at the end leaves only the cursor.
    const int largo = qMin(valor, static_cast<int32_t>(m_text1->text().size()) - inicio);
    if (largo > 0) {
        m_text1->setSelection(inicio, largo);
    } else {
        m_text1->setCursorPosition(inicio);
    }
    PropertyChanged(QStringLiteral("SelLength"));
    return 0;
}
