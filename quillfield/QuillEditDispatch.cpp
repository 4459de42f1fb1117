// Late binding of QuillEdit: its type information and reading, writing or calling a member by its
// dispatch id, with the classic conversions of the value passed.
#include "quillfield/MiembrosQuillEdit.h"
#include "quillfield/QuillEdit.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"

#include <cmath>
#include <optional>

using namespace QuillField;

namespace {

// These numbers are what Invoke and the setters return for failure; 0 means success.
constexpr int kNoAdmite = 438;   // object doesn't support this property or method
constexpr int kArgumentos = 450; // wrong number of arguments or invalid property assignment
constexpr int kTipos = ErrorEjecucion::TiposNoCoinciden;

// A number passed by late binding: numbers as they are, texts as the user's locale reads them.
std::optional<double> numero(const QVariant& v) {
    // A text must pass EsNumerico before CDbl converts it, so "abc" gives no number, which the
    // callers report as a type mismatch.
    if (v.typeId() == QMetaType::QString) {
        if (!EsNumerico(v.toString())) {
            return std::nullopt;
        }
        return CDbl(v.toString());
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

} // namespace

// The returned pointer refers to the shared member table; the caller gets a count with it and does
// not own it.
const MiembroQuillEdit* QuillEdit::Miembros(int& cuantos) const {
    cuantos = static_cast<int>(MiembrosQuillEdit().size());
    return MiembrosQuillEdit().data();
}

const MiembroQuillEdit* QuillEdit::Eventos(int& cuantos) const {
    cuantos = static_cast<int>(EventosQuillEdit().size());
    return EventosQuillEdit().data();
}

// An unknown name gives -1, which no member uses as its id.
int32_t QuillEdit::GetIDsOfNames(const QString& nombre) const {
    const MiembroQuillEdit* m = BuscarMiembro(nombre);
    return m ? m->dispId : -1;
}

// Colours are widened to uint so that values with the high bit set stay positive, and 16-bit
// values are returned as int. An unknown id gives an invalid QVariant.
QVariant QuillEdit::leerMiembro(int32_t dispId) const {
    switch (dispId) {
    case kDispBackColor:
        return static_cast<uint>(BackColor());
    case kDispForeColor:
        return static_cast<uint>(ForeColor());
    case kDispEnabled:
        return Enabled();
    case kDispFont:
        return Font();
    case kDispAppearance:
        return int{Appearance()};
    case kDispBackStyle:
        return int{BackStyle()};
    case kDispBorderStyle:
        return int{BorderStyle()};
    case kDispAlignment:
        return int{Alignment()};
    case kDispMayusculas:
        return Mayusculas();
    case kDispText:
        return Text();
    case kDispNumerico:
        return Numerico();
    case kDispSeleccionarEntrar:
        return SeleccionarEntrar();
    case kDispMonetario:
        return Monetario();
    case kDispPorcentaje:
        return Porcentaje();
    case kDispCaption:
        return Caption();
    case kDispCaptionBackColor:
        return static_cast<uint>(CaptionBackColor());
    case kDispCaptionFont:
        return CaptionFont();
    case kDispCaptionForeColor:
        return static_cast<uint>(CaptionForeColor());
    case kDispMaxLength:
        return MaxLength();
    case kDispLocked:
        return Locked();
    case kDispBorderColor:
        return static_cast<uint>(BorderColor());
    case kDispBorderWidth:
        return int{BorderWidth()};
    case kDispShape:
        return int{Shape()};
    case kDispSelText:
        return SelText();
    case kDispSelStart:
        return SelStart();
    case kDispSelLength:
        return SelLength();
    default:
        return {};
    }
}

// Works in two steps: first it converts the value by the member's declared data type, then it
// calls the setter chosen by dispatch id, whose return becomes the result. A conversion failure
// returns before any setter runs.
int QuillEdit::escribirMiembro(const MiembroQuillEdit& miembro, const QVariant& valor) {
    uint32_t color = 0;
    bool booleano = false;
    int32_t entero = 0;
    QString texto;
    QFont fuente;
    // CDbl, CInt and CLng can throw ErrorEjecucion; its number is returned as the error in place
    // of the exception.
    try {
        switch (miembro.dato) {
        case TipoDato::Color: {
            const auto n = numero(valor);
            if (!n) {
                return kTipos;
            }
            // Colours come as signed 32-bit values too (system colours are negative then).
            if (*n < INT32_MIN || *n > UINT32_MAX) {
                return ErrorEjecucion::Desbordamiento;
            }
            // The number is rounded, then narrowed through int64 to 32 bits. For example,
            // -2147483643 becomes 0x80000005 and 3.6 becomes 4.
            color = static_cast<uint32_t>(static_cast<int64_t>(std::llround(*n)));
            break;
        }
        case TipoDato::Booleano:
            // Order matters here: a real bool comes first, then any number (so "0" is false and
            // "-1" is true), then the words true or false. Anything else is a type mismatch.
            if (valor.typeId() == QMetaType::Bool) {
                booleano = valor.toBool();
            } else if (const auto n = numero(valor)) {
                booleano = *n != 0;
            } else if (valor.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
                       valor.toString().compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) {
                booleano = valor.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
            } else {
                return kTipos;
            }
            break;
        case TipoDato::Entero16:
        case TipoDato::Entero32: {
            const auto n = numero(valor);
            if (!n) {
                return kTipos;
            }
            // CInt or CLng rounds and range-checks the number; a value out of range throws and
            // ends up in the catch below.
            entero = miembro.dato == TipoDato::Entero16 ? CInt(*n) : CLng(*n);
            break;
        }
        case TipoDato::Texto:
            // Values with no string form, such as lists, are refused here rather than written as
            // an empty text.
            if (!valor.canConvert<QString>()) {
                return kTipos;
            }
            texto = valor.toString();
            break;
        case TipoDato::Fuente:
            if (valor.typeId() == QMetaType::QFont) {
                fuente = valor.value<QFont>();
            } else if (!fuente.fromString(valor.toString())) {
                return kTipos;
            }
            break;
        // A member with no data type cannot be written.
        case TipoDato::Ninguno:
            return kNoAdmite;
        }
    } catch (const ErrorEjecucion& e) {
        return e.numero();
    }
    // The narrowing is taken for every member but is only passed to the 16-bit setters, whose
    // value came through CInt.
    const auto e16 = static_cast<int16_t>(entero);
    switch (miembro.dispId) {
    case kDispBackColor:
        return setBackColor(color);
    case kDispForeColor:
        return setForeColor(color);
    case kDispEnabled:
        return setEnabled(booleano);
    case kDispFont:
        return setFont(fuente);
    case kDispAppearance:
        return setAppearance(e16);
    case kDispBackStyle:
        return setBackStyle(e16);
    case kDispBorderStyle:
        return setBorderStyle(e16);
    case kDispAlignment:
        return setAlignment(e16);
    case kDispMayusculas:
        return setMayusculas(booleano);
    case kDispText:
        return setText(texto);
    case kDispNumerico:
        return setNumerico(booleano);
    case kDispSeleccionarEntrar:
        return setSeleccionarEntrar(booleano);
    case kDispMonetario:
        return setMonetario(booleano);
    case kDispPorcentaje:
        return setPorcentaje(booleano);
    case kDispCaption:
        return setCaption(texto);
    case kDispCaptionBackColor:
        return setCaptionBackColor(color);
    case kDispCaptionFont:
        return setCaptionFont(fuente);
    case kDispCaptionForeColor:
        return setCaptionForeColor(color);
    case kDispMaxLength:
        return setMaxLength(entero);
    case kDispLocked:
        return setLocked(booleano);
    case kDispBorderColor:
        return setBorderColor(color);
    case kDispBorderWidth:
        return setBorderWidth(e16);
    case kDispShape:
        return setShape(e16);
    case kDispSelText:
        return setSelText(texto);
    case kDispSelStart:
        return setSelStart(entero);
    case kDispSelLength:
        return setSelLength(entero);
    default:
        return kNoAdmite;
    }
}

// An unknown id fails before the result is touched. Once the member is found, the result is
// cleared, so any later failure leaves it empty.
int QuillEdit::Invoke(int32_t dispId, Invocacion como, const QVariantList& argumentos, QVariant& resultado) {
    const MiembroQuillEdit* miembro = MiembroPorDispId(dispId);
    if (!miembro) {
        return kNoAdmite;
    }
    resultado = QVariant();
    // Every member of method kind runs Refresh; it must be called as a method and takes no
    // arguments.
    if (miembro->tipo == TipoMiembro::Metodo) {
        if (como != Invocacion::Metodo) {
            return kNoAdmite;
        }
        if (!argumentos.isEmpty()) {
            return kArgumentos;
        }
        Refresh();
        return 0;
    }
    // Writing takes exactly one argument, the new value.
    if (como == Invocacion::Escribir) {
        if (argumentos.size() != 1) {
            return kArgumentos;
        }
        return escribirMiembro(*miembro, argumentos.front());
    }
    // Reading, or calling a property as a method, gives its value.
    if (!argumentos.isEmpty()) {
        return kArgumentos;
    }
    // An unknown id was already refused above, so here leerMiembro always finds a case.
    resultado = leerMiembro(dispId);
    return 0;
}
