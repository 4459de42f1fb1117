/*
 * Wraps a QuillEdit control from the control library in a QWidget. crear obtains the control,
 * places it in the host with the nested Sitio as both site and event sink, then gives it
 * new-instance settings and the host's rectangle. Typed members forward to the control after
 * testing m_quill, so a host without a control reads defaults. Setters pass the returned number
 * through comprobar, which throws ErrorEjecucion for anything but 0. leer, escribir and llamar
 * resolve a name with GetIDsOfNames and go through Invoke. The destructor unplaces and releases
 * the control before unused libraries are freed.
 */
#include "platform/QuillEditHost.h"

#include "core/base/ErrorEjecucion.h"
#include "platform/AnfitrionControles.h"

#include <QResizeEvent>

using namespace QuillField;

namespace {

// Numbers 438 and 450 get their text here; every other number takes ErrorEjecucion's own
// description.
QString descripcion(int numero) {
    switch (numero) {
    case 438:
        return QStringLiteral("Object doesn't support this property or method");
    case 450:
        return QStringLiteral("Wrong number of arguments or invalid property assignment");
    default:
        return ErrorEjecucion::descripcionDe(numero);
    }
}

// Zero means accepted, so only a nonzero number throws; a setter returning 380 raises
// ErrorEjecucion(380, its description).
void comprobar(int error) {
    if (error != 0) {
        throw ErrorEjecucion(error, descripcion(error));
    }
}

} // namespace

// The host's side of the control: ambient font, change notices and the events, passed on as signals.
class QuillEditHost::Sitio final : public ISitioQuillEdit, public IEventosQuillEdit {
public:
    // The host owns this object through m_sitio, so the raw back pointer never outlives the host.
    explicit Sitio(QuillEditHost* host) : m_host(host) {}

    // The ambient font is the host widget's own font, not the control's Font.
    QFont FuenteAmbiente() override { return m_host->QWidget::font(); }
    void OnChanged(const QString& propiedad) override { emit m_host->propiedadCambiada(propiedad); }

    void Change() override { emit m_host->Change(); }
    void Click() override { emit m_host->Click(); }
    void DblClick() override { emit m_host->DblClick(); }
    // References go straight through, so with a direct connection whatever a handler writes into
    // KeyCode or Shift is what the control sees after the call.
    void KeyDown(int16_t& KeyCode, int16_t& Shift) override { emit m_host->KeyDown(KeyCode, Shift); }
    void KeyPress(int16_t& KeyAscii) override { emit m_host->KeyPress(KeyAscii); }
    void KeyUp(int16_t& KeyCode, int16_t& Shift) override { emit m_host->KeyUp(KeyCode, Shift); }
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) override {
        emit m_host->MouseDown(Button, Shift, X, Y);
    }
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y) override {
        emit m_host->MouseMove(Button, Shift, X, Y);
    }
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) override {
        emit m_host->MouseUp(Button, Shift, X, Y);
    }

private:
    QuillEditHost* m_host;
};

// StrongFocus lets the host take focus by tab and click; crear later makes the control's window
// its focus proxy.
QuillEditHost::QuillEditHost(QWidget* parent) : QWidget(parent), m_sitio(std::make_unique<Sitio>(this)) {
    setFocusPolicy(Qt::StrongFocus);
}

QuillEditHost::~QuillEditHost() {
    if (m_quill) {
        // Out of the window first, so nothing here deletes the control behind its reference count.
        m_quill->Colocar(nullptr, nullptr, nullptr);
        // Drops the host's only reference taken in crear; the pointer is cleared so later members
        // see no control.
        m_quill->Release();
        m_quill = nullptr;
        // Runs after Release, so the library that served this control can be among those unloaded.
        AnfitrionControles::instancia().liberarBibliotecasNoUsadas();
    }
}

bool QuillEditHost::crear(const QString& progId) {
    // A second call keeps the existing control and reports success without re-initialising it.
    if (m_quill) {
        return true;
    }
    m_quill = AnfitrionControles::instancia().crearQuillEdit(progId);
    if (!m_quill) {
        return false;
    }
    // The control is placed with the site and sink before InitNew and Ubicar. Its window then
    // becomes the focus proxy, so focus given to the host lands in the text box.
    m_quill->Colocar(this, m_sitio.get(), m_sitio.get());
    m_quill->InitNew();
    m_quill->Ubicar(rect());
    setFocusProxy(m_quill->Ventana());
    return true;
}

void QuillEditHost::InitProperties() {
    if (m_quill) {
        m_quill->InitNew();
        // Sizes the control to the host's rectangle again once the new-instance settings are
        // applied.
        m_quill->Ubicar(rect());
    }
}

void QuillEditHost::ReadProperties(IBolsaPropiedades& bolsa) {
    if (m_quill) {
        m_quill->Load(bolsa);
        // Loaded settings are followed by the same resize to the host's rectangle.
        m_quill->Ubicar(rect());
    }
}

void QuillEditHost::WriteProperties(IBolsaPropiedades& bolsa) const {
    if (m_quill) {
        m_quill->Save(bolsa);
    }
}

QVariant QuillEditHost::leer(const QString& miembro) const {
    QVariant resultado;
    if (m_quill) {
        // GetIDsOfNames gives -1 for an unknown name, and any nonzero Invoke result is thrown by
        // comprobar. Without a control the result stays an invalid QVariant.
        comprobar(m_quill->Invoke(m_quill->GetIDsOfNames(miembro), Invocacion::Leer, {}, resultado));
    }
    return resultado;
}

void QuillEditHost::escribir(const QString& miembro, const QVariant& valor) {
    if (m_quill) {
        QVariant resultado;
        // The value travels as a one-element argument list, and the result is discarded.
        comprobar(m_quill->Invoke(m_quill->GetIDsOfNames(miembro), Invocacion::Escribir, {valor}, resultado));
    }
}

void QuillEditHost::llamar(const QString& metodo) {
    if (m_quill) {
        QVariant resultado;
        // A method call takes no arguments here, and any return value is dropped.
        comprobar(m_quill->Invoke(m_quill->GetIDsOfNames(metodo), Invocacion::Metodo, {}, resultado));
    }
}

bool QuillEditHost::Enabled() const {
    // Reads false without a control, even when the host widget itself is enabled.
    return m_quill && m_quill->Enabled();
}

void QuillEditHost::setEnabled(bool valor) {
    // The widget flag is set first, so it changes even when the control refuses the value and
    // comprobar throws. Without a control the 0 passed makes comprobar do nothing.
    QWidget::setEnabled(valor);
    comprobar(m_quill ? m_quill->setEnabled(valor) : 0);
}

QFont QuillEditHost::Font() const {
    // Without a control the host's own font, the ambient font, stands in.
    return m_quill ? m_quill->Font() : QWidget::font();
}

void QuillEditHost::setFont(const QFont& valor) {
    // Only the control's font changes; the host's QWidget font stays the ambient font.
    comprobar(m_quill ? m_quill->setFont(valor) : 0);
}

QString QuillEditHost::Text() const {
    return m_quill ? m_quill->Text() : QString();
}

void QuillEditHost::setText(const QString& valor) {
    if (m_quill) {
        // The control's return number is ignored, so this Q_PROPERTY writer never throws.
        m_quill->setText(valor);
    }
}

QString QuillEditHost::Caption() const {
    return m_quill ? m_quill->Caption() : QString();
}

void QuillEditHost::setCaption(const QString& valor) {
    if (m_quill) {
        // Like setText, refusals are ignored because this also serves as the Caption property
        // writer.
        m_quill->setCaption(valor);
    }
}

uint32_t QuillEditHost::BackColor() const {
    return m_quill ? m_quill->BackColor() : uint32_t{0};
}

void QuillEditHost::setBackColor(uint32_t valor) {
    comprobar(m_quill ? m_quill->setBackColor(valor) : 0);
}

uint32_t QuillEditHost::ForeColor() const {
    return m_quill ? m_quill->ForeColor() : uint32_t{0};
}

void QuillEditHost::setForeColor(uint32_t valor) {
    comprobar(m_quill ? m_quill->setForeColor(valor) : 0);
}

int16_t QuillEditHost::Appearance() const {
    return m_quill ? m_quill->Appearance() : int16_t{0};
}

void QuillEditHost::setAppearance(int16_t valor) {
    comprobar(m_quill ? m_quill->setAppearance(valor) : 0);
}

int16_t QuillEditHost::BackStyle() const {
    return m_quill ? m_quill->BackStyle() : int16_t{0};
}

void QuillEditHost::setBackStyle(int16_t valor) {
    comprobar(m_quill ? m_quill->setBackStyle(valor) : 0);
}

int16_t QuillEditHost::BorderStyle() const {
    return m_quill ? m_quill->BorderStyle() : int16_t{0};
}

void QuillEditHost::setBorderStyle(int16_t valor) {
    comprobar(m_quill ? m_quill->setBorderStyle(valor) : 0);
}

void QuillEditHost::Refresh() {
    if (m_quill) {
        m_quill->Refresh();
    }
}

int16_t QuillEditHost::Alignment() const {
    return m_quill ? m_quill->Alignment() : int16_t{0};
}

void QuillEditHost::setAlignment(int16_t valor) {
    comprobar(m_quill ? m_quill->setAlignment(valor) : 0);
}

bool QuillEditHost::Mayusculas() const {
    return m_quill ? m_quill->Mayusculas() : false;
}

void QuillEditHost::setMayusculas(bool valor) {
    comprobar(m_quill ? m_quill->setMayusculas(valor) : 0);
}

bool QuillEditHost::Numerico() const {
    return m_quill ? m_quill->Numerico() : false;
}

void QuillEditHost::setNumerico(bool valor) {
    comprobar(m_quill ? m_quill->setNumerico(valor) : 0);
}

bool QuillEditHost::SeleccionarEntrar() const {
    return m_quill ? m_quill->SeleccionarEntrar() : false;
}

void QuillEditHost::setSeleccionarEntrar(bool valor) {
    comprobar(m_quill ? m_quill->setSeleccionarEntrar(valor) : 0);
}

bool QuillEditHost::Monetario() const {
    return m_quill ? m_quill->Monetario() : false;
}

void QuillEditHost::setMonetario(bool valor) {
    comprobar(m_quill ? m_quill->setMonetario(valor) : 0);
}

bool QuillEditHost::Porcentaje() const {
    return m_quill ? m_quill->Porcentaje() : false;
}

void QuillEditHost::setPorcentaje(bool valor) {
    comprobar(m_quill ? m_quill->setPorcentaje(valor) : 0);
}

uint32_t QuillEditHost::CaptionBackColor() const {
    return m_quill ? m_quill->CaptionBackColor() : uint32_t{0};
}

void QuillEditHost::setCaptionBackColor(uint32_t valor) {
    comprobar(m_quill ? m_quill->setCaptionBackColor(valor) : 0);
}

QFont QuillEditHost::CaptionFont() const {
    return m_quill ? m_quill->CaptionFont() : QFont{};
}

void QuillEditHost::setCaptionFont(const QFont& valor) {
    comprobar(m_quill ? m_quill->setCaptionFont(valor) : 0);
}

uint32_t QuillEditHost::CaptionForeColor() const {
    return m_quill ? m_quill->CaptionForeColor() : uint32_t{0};
}

void QuillEditHost::setCaptionForeColor(uint32_t valor) {
    comprobar(m_quill ? m_quill->setCaptionForeColor(valor) : 0);
}

int32_t QuillEditHost::MaxLength() const {
    return m_quill ? m_quill->MaxLength() : int32_t{0};
}

void QuillEditHost::setMaxLength(int32_t valor) {
    comprobar(m_quill ? m_quill->setMaxLength(valor) : 0);
}

bool QuillEditHost::Locked() const {
    return m_quill ? m_quill->Locked() : false;
}

void QuillEditHost::setLocked(bool valor) {
    comprobar(m_quill ? m_quill->setLocked(valor) : 0);
}

uint32_t QuillEditHost::BorderColor() const {
    return m_quill ? m_quill->BorderColor() : uint32_t{0};
}

void QuillEditHost::setBorderColor(uint32_t valor) {
    comprobar(m_quill ? m_quill->setBorderColor(valor) : 0);
}

int16_t QuillEditHost::BorderWidth() const {
    return m_quill ? m_quill->BorderWidth() : int16_t{0};
}

void QuillEditHost::setBorderWidth(int16_t valor) {
    comprobar(m_quill ? m_quill->setBorderWidth(valor) : 0);
}

int16_t QuillEditHost::Shape() const {
    return m_quill ? m_quill->Shape() : int16_t{0};
}

void QuillEditHost::setShape(int16_t valor) {
    comprobar(m_quill ? m_quill->setShape(valor) : 0);
}

QString QuillEditHost::SelText() const {
    return m_quill ? m_quill->SelText() : QString{};
}

void QuillEditHost::setSelText(const QString& valor) {
    comprobar(m_quill ? m_quill->setSelText(valor) : 0);
}

int32_t QuillEditHost::SelStart() const {
    return m_quill ? m_quill->SelStart() : int32_t{0};
}

void QuillEditHost::setSelStart(int32_t valor) {
    comprobar(m_quill ? m_quill->setSelStart(valor) : 0);
}

int32_t QuillEditHost::SelLength() const {
    return m_quill ? m_quill->SelLength() : int32_t{0};
}

void QuillEditHost::setSelLength(int32_t valor) {
    comprobar(m_quill ? m_quill->setSelLength(valor) : 0);
}

// Q_PROPERTY writer for SelStart: unlike setSelStart, it drops the error number instead of
// throwing.
void QuillEditHost::ponerSelStart(int valor) {
    if (m_quill) {
        m_quill->setSelStart(valor);
    }
}

// Same as ponerSelStart, for SelLength.
void QuillEditHost::ponerSelLength(int valor) {
    if (m_quill) {
        m_quill->setSelLength(valor);
    }
}

void QuillEditHost::SetFocus() {
    // With the control's window as focus proxy, this focus goes on to the text box.
    setFocus(Qt::OtherFocusReason);
}

QSize QuillEditHost::sizeHint() const {
    return QSize(200, 40);
}

void QuillEditHost::resizeEvent(QResizeEvent* evento) {
    // The base handler runs first, then the control is resized to the host's new rectangle, in
    // pixels of the container.
    QWidget::resizeEvent(evento);
    if (m_quill) {
        m_quill->Ubicar(rect());
    }
}

QuillEditHost* CrearQuillEdit(QWidget* parent, const QString& nombre) {
    auto* host = new QuillEditHost(parent);
    host->setObjectName(nombre);
    // A failed crear still returns the host, now without a control, so callers get a non-null
    // widget either way.
    host->crear();
    // Placed controls are visible unless the window hides them.
    if (parent) {
        host->show();
    }
    return host;
}

QuillEditHost* CrearQuillEdit(QWidget* parent, const QString& nombre, IBolsaPropiedades& ajustes) {
    QuillEditHost* host = CrearQuillEdit(parent, nombre);
    // Load runs after crear's InitNew, so saved values override the new-instance defaults. Without
    // a control nothing is read.
    host->ReadProperties(ajustes);
    return host;
}
