// Numbers as a project file holds them: whole numbers read straight from its bytes, decimals in
// either separator, anything unusual through the program's own number reading.
#include "core/proyecto/NumerosProyecto.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"

#include <QLocale>
#include <charconv>

namespace {

// "-" and up to 15 ASCII digits straight from the file's bytes, read as LeerNumero reads them where
// the locale takes such text as it is; nothing for any other value.
std::optional<double> enteroPlano(const ValorProyecto& v) {
    if (!v.enBytes() || !EnterosAsciiPropios()) {
        return std::nullopt;
    }
    const QByteArrayView b = v.bytes();
    const bool negativo = !b.isEmpty() && b.front() == '-';
    const qsizetype digitos = b.size() - (negativo ? 1 : 0);
    if (digitos < 1 || digitos > 15) {
        return std::nullopt;
    }
    int64_t n = 0;
    for (qsizetype i = negativo ? 1 : 0; i < b.size(); ++i) {
        if (b[i] < '0' || b[i] > '9') {
            return std::nullopt;
        }
        n = n * 10 + (b[i] - '0');
    }
    return negativo ? -double(n) : double(n);
}

// "-12", "12.5", "12,5" straight from the file's bytes, as numeroSimple below reads them, when the
// digits are few enough (15) to be a double exactly: their quotient by a power of ten, itself exact,
// rounds once, as reading the decimal text does. Nothing for any other value.
std::optional<double> decimalPlano(const ValorProyecto& v) {
    if (!v.enBytes()) {
        return std::nullopt;
    }
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const QByteArrayView b = v.bytes();
    const bool negativo = !b.isEmpty() && b.front() == '-';
    int64_t n = 0;
    int digitos = 0;
    int decimales = 0;
    bool separador = false;
    for (qsizetype i = negativo ? 1 : 0; i < b.size(); ++i) {
        const char c = b[i];
        if (c >= '0' && c <= '9') {
            if (++digitos > 15) {
                return std::nullopt;
            }
            n = n * 10 + (c - '0');
            decimales += separador ? 1 : 0;
        } else if ((c == '.' || c == ',') && !separador && digitos > 0) {
            separador = true;
        } else {
            return std::nullopt;
        }
    }
    // A negative zero keeps the slow road, which decides its sign.
    if (digitos == 0 || (separador && decimales == 0) || (negativo && n == 0)) {
        return std::nullopt;
    }
    const double r = double(n) / kPotencias[decimales];
    return negativo ? -r : r;
}

// "-12", "12.5", "12,5": ASCII digits with at most one separator between them, read without a locale.
std::optional<double> numeroSimple(QStringView t) {
    char b[40];
    if (t.isEmpty() || t.size() > qsizetype(sizeof b)) {
        return std::nullopt;
    }
    qsizetype i = t.front() == u'-' ? 1 : 0;
    bool separador = false;
    bool digitoAntes = false;
    bool digitoDespues = false;
    b[0] = '-';
    for (qsizetype j = i; j < t.size(); ++j) {
        const char16_t c = t[j].unicode();
        if (c >= u'0' && c <= u'9') {
            (separador ? digitoDespues : digitoAntes) = true;
            b[j] = char(c);
        } else if ((c == u'.' || c == u',') && !separador) {
            separador = true;
            b[j] = '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digitoAntes || (separador && !digitoDespues)) {
        return std::nullopt;
    }
    double v = 0;
    const auto r = std::from_chars(b, b + t.size(), v);
    // A negative zero keeps the slow road, which decides its sign.
    if (r.ec != std::errc() || r.ptr != b + t.size() || (v == 0 && i == 1)) {
        return std::nullopt;
    }
    return v;
}

} // namespace

// CDbl without a copy of the text: Type mismatch when it is no number.
double NumeroLeido(QStringView v) {
    const std::optional<double> n = LeerNumero(v);
    if (!n) {
        throw ErrorEjecucion(ErrorEjecucion::TiposNoCoinciden);
    }
    return *n;
}

double NumeroLeido(const ValorProyecto& v) {
    if (const std::optional<double> n = enteroPlano(v)) {
        return *n;
    }
    const ValorProyecto::Utf16 u(v);
    return NumeroLeido(u.vista());
}

std::optional<double> NumeroDeProyecto(const ValorProyecto& v) {
    if (const std::optional<double> n = decimalPlano(v)) {
        return n;
    }
    const ValorProyecto::Utf16 u(v);
    return NumeroDeProyecto(u.vista());
}

std::optional<double> NumeroDeProyecto(QStringView texto) {
    const QStringView t = texto.trimmed();
    if (const auto v = numeroSimple(t)) {
        return v;
    }
    // One separator, whichever it is, is the decimal one: the file keeps its writer's locale.
    const qsizetype comas = t.count(u',');
    const qsizetype puntos = t.count(u'.');
    if (comas + puntos <= 1) {
        QString c = t.toString();
        c.replace(u',', u'.');
        bool ok = false;
        const double v = QLocale::c().toDouble(c, &ok);
        if (ok) {
            return v;
        }
    }
    return LeerNumero(t);
}
