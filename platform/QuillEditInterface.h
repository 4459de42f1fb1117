#pragma once

#include "platform/Servidor.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>

class QWidget;

// The typed interfaces between the control library and its host. Both sides run on the same Qt
// libraries, so Qt value types cross the boundary; nothing else does (no exceptions, no RTTI).
// Objects are reference-counted: the last Release destroys them.

namespace QuillField {

class IUnknownQ {
public:
    virtual Resultado QueryInterface(const QUuid& iid, void** objeto) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknownQ() = default;
};

class IClassFactoryQ : public IUnknownQ {
public:
    // Aggregation is not supported: the outer object must be null.
    virtual Resultado CreateInstance(IUnknownQ* exterior, const QUuid& iid, void** objeto) = 0;
    virtual Resultado LockServer(bool bloquear) = 0;

protected:
    ~IClassFactoryQ() = default;
};

// The host side of one placed control: ambient properties and the "property changed" notice.
class ISitioQuillEdit {
public:
    virtual QFont FuenteAmbiente() = 0;
    virtual void OnChanged(const QString& propiedad) = 0;

protected:
    ~ISitioQuillEdit() = default;
};

// The control's events; every argument is by reference and the control acts on what the host leaves.
// X and Y are twips relative to the text box. Shift: 1 Shift, 2 Ctrl, 4 Alt. Button: 1 left, 2 right, 4 middle.
class IEventosQuillEdit {
public:
    virtual void Change() = 0;
    virtual void Click() = 0;
    virtual void DblClick() = 0;
    virtual void KeyDown(int16_t& KeyCode, int16_t& Shift) = 0;
    virtual void KeyPress(int16_t& KeyAscii) = 0;
    virtual void KeyUp(int16_t& KeyCode, int16_t& Shift) = 0;
    virtual void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) = 0;
    virtual void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y) = 0;
    virtual void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) = 0;

protected:
    ~IEventosQuillEdit() = default;
};

// Saved settings of one control: a missing key reads as its default; a value equal to its default
// need not be kept. Colours travel as uint, 16- and 32-bit values as int, fonts as QFont::toString().
class IBolsaPropiedades {
public:
    virtual QVariant ReadProperty(const QString& clave, const QVariant& predeterminado) = 0;
    virtual void WriteProperty(const QString& clave, const QVariant& valor, const QVariant& predeterminado) = 0;

protected:
    ~IBolsaPropiedades() = default;
};

// One entry of the type information: what dispatch by name resolves.
enum class TipoMiembro { Propiedad, Metodo, Evento };
enum class TipoDato { Ninguno, Color, Booleano, Fuente, Entero16, Entero32, Texto };
enum class Invocacion { Metodo, Leer, Escribir };

struct MiembroQuillEdit {
    const char* nombre; // UTF-8
    TipoMiembro tipo;
    TipoDato dato;
    const char* ayuda; // UTF-8, empty when the member has none
    int32_t dispId;
};

// The default interface of QuillEdit. Set operations return 0 or the classic run-time error number
// of a refused value (380 invalid property value); refused values that the control ignores return 0.
class IQuillEdit : public IUnknownQ {
public:
    // Placing: the control's window becomes a child of the container; the site and the event sink
    // stay the host's (either may be null).
    virtual Resultado Colocar(QWidget* contenedor, ISitioQuillEdit* sitio, IEventosQuillEdit* eventos) = 0;
    virtual QWidget* Ventana() = 0;
    // The host sizes the control (pixels of the container); the layout follows.
    virtual void Ubicar(const QRect& rectangulo) = 0;
    // Saved settings: the defaults of a new instance, or restoring and saving them.
    virtual void InitNew() = 0;
    virtual void Load(IBolsaPropiedades& bolsa) = 0;
    virtual void Save(IBolsaPropiedades& bolsa) = 0;

    virtual uint32_t BackColor() const = 0;
    virtual int setBackColor(uint32_t valor) = 0;
    virtual uint32_t ForeColor() const = 0;
    virtual int setForeColor(uint32_t valor) = 0;
    virtual bool Enabled() const = 0;
    virtual int setEnabled(bool valor) = 0;
    virtual QFont Font() const = 0;
    virtual int setFont(const QFont& valor) = 0;
    virtual int16_t Appearance() const = 0;
    virtual int setAppearance(int16_t valor) = 0;
    virtual int16_t BackStyle() const = 0;
    virtual int setBackStyle(int16_t valor) = 0;
    virtual int16_t BorderStyle() const = 0;
    virtual int setBorderStyle(int16_t valor) = 0;
    virtual void Refresh() = 0;
    virtual int16_t Alignment() const = 0;
    virtual int setAlignment(int16_t valor) = 0;
    virtual bool Mayusculas() const = 0;
    virtual int setMayusculas(bool valor) = 0;
    virtual QString Text() const = 0;
    virtual int setText(const QString& valor) = 0;
    virtual bool Numerico() const = 0;
    virtual int setNumerico(bool valor) = 0;
    virtual bool SeleccionarEntrar() const = 0;
    virtual int setSeleccionarEntrar(bool valor) = 0;
    virtual bool Monetario() const = 0;
    virtual int setMonetario(bool valor) = 0;
    virtual bool Porcentaje() const = 0;
    virtual int setPorcentaje(bool valor) = 0;
    virtual QString Caption() const = 0;
    virtual int setCaption(const QString& valor) = 0;
    virtual uint32_t CaptionBackColor() const = 0;
    virtual int setCaptionBackColor(uint32_t valor) = 0;
    virtual QFont CaptionFont() const = 0;
    virtual int setCaptionFont(const QFont& valor) = 0;
    virtual uint32_t CaptionForeColor() const = 0;
    virtual int setCaptionForeColor(uint32_t valor) = 0;
    virtual int32_t MaxLength() const = 0;
    virtual int setMaxLength(int32_t valor) = 0;
    virtual bool Locked() const = 0;
    virtual int setLocked(bool valor) = 0;
    virtual uint32_t BorderColor() const = 0;
    virtual int setBorderColor(uint32_t valor) = 0;
    virtual int16_t BorderWidth() const = 0;
    virtual int setBorderWidth(int16_t valor) = 0;
    virtual int16_t Shape() const = 0;
    virtual int setShape(int16_t valor) = 0;
    virtual QString SelText() const = 0;
    virtual int setSelText(const QString& valor) = 0;
    virtual int32_t SelStart() const = 0;
    virtual int setSelStart(int32_t valor) = 0;
    virtual int32_t SelLength() const = 0;
    virtual int setSelLength(int32_t valor) = 0;

    // Type information and late binding: the members in interface order and the events in theirs.
    virtual const MiembroQuillEdit* Miembros(int& cuantos) const = 0;
    virtual const MiembroQuillEdit* Eventos(int& cuantos) const = 0;
    // The dispatch id of a member (names compare without regard to case), or -1.
    virtual int32_t GetIDsOfNames(const QString& nombre) const = 0;
    // Reads, writes or calls a member; returns 0 or a classic run-time error number (438 no such member).
    virtual int Invoke(int32_t dispId, Invocacion como, const QVariantList& argumentos, QVariant& resultado) = 0;

protected:
    ~IQuillEdit() = default;
};

} // namespace QuillField
