#include "core/base/Numeros.h"

#include "core/base/ErrorEjecucion.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

// The locale numbers are read and written with, looked up once: building the system locale costs far
// more than the conversions themselves, and a project file holds tens of thousands of numbers.
struct LocaleNumeros {
    QLocale locale;
    QString decimal;
    // ASCII digits and "-" are this locale's own, so a plain integer can be read without it.
    bool enteroAscii = false;

    explicit LocaleNumeros(const QLocale& l)
        : locale(l), decimal(l.decimalPoint()),
          enteroAscii(l.zeroDigit() == QStringLiteral("0") && l.negativeSign() == QStringLiteral("-")) {}
};

std::optional<LocaleNumeros>& localeFijado() {
    static std::optional<LocaleNumeros> locale;
    return locale;
}

const LocaleNumeros& localeActual() {
    static const LocaleNumeros sistema(QLocale::system());
    const auto& fijado = localeFijado();
    return fijado ? *fijado : sistema;
}

// "-" and up to 15 ASCII digits, the bulk of what project files hold; nothing for any other text.
std::optional<double> enteroSimple(QStringView t) {
    qsizetype i = (!t.isEmpty() && t.front() == u'-') ? 1 : 0;
    const qsizetype digitos = t.size() - i;
    if (digitos < 1 || digitos > 15) {
        return std::nullopt;
    }
    int64_t v = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        v = v * 10 + (c - u'0');
    }
    return t.front() == u'-' ? -double(v) : double(v);
}

double redondeoPar(double valor) {
    // A whole number (what files hold) rounds to itself in every mode; no need to read the mode.
    if (std::trunc(valor) == valor) {
        return valor;
    }
    // nearbyint follows the current rounding mode, which is to-nearest-even unless someone changed it.
    const int modo = std::fegetround();
    if (modo != FE_TONEAREST) {
        std::fesetround(FE_TONEAREST);
    }
    const double r = std::nearbyint(valor);
    if (modo != FE_TONEAREST) {
        std::fesetround(modo);
    }
    return r;
}

template <typename T> T convertirEntero(double valor) {
    if (std::isnan(valor)) {
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    }
    const double r = redondeoPar(valor);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max())) {
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    }
    return static_cast<T>(r);
}

std::optional<double> leerNumero(QStringView texto) {
    const QStringView t = texto.trimmed();
    if (t.isEmpty()) {
        return std::nullopt;
    }
    const LocaleNumeros& actual = localeActual();
    if (actual.enteroAscii) {
        if (const auto v = enteroSimple(t)) {
            return v;
        }
    }
    const QLocale& loc = actual.locale;
    bool ok = false;
    double v = loc.toDouble(t, &ok);
    if (ok) {
        return v;
    }
    // Grouping separators anywhere are accepted, as the classic conversion does.
    QString sinGrupos = t.toString();
    sinGrupos.remove(loc.groupSeparator());
    if (sinGrupos.isEmpty()) {
        return std::nullopt;
    }
    QLocale sinSeparar = loc;
    sinSeparar.setNumberOptions(QLocale::OmitGroupSeparator);
    v = sinSeparar.toDouble(sinGrupos, &ok);
    if (ok) {
        return v;
    }
    return std::nullopt;
}

} // namespace

QLocale localeNumeros() {
    return localeActual().locale;
}

void setLocaleNumeros(const QLocale& locale) {
    localeFijado().emplace(locale);
}

void restaurarLocaleNumeros() {
    localeFijado().reset();
}

QString separadorDecimal() {
    return localeActual().decimal;
}

int16_t CInt(double valor) {
    return convertirEntero<int16_t>(valor);
}

int32_t CLng(double valor) {
    return convertirEntero<int32_t>(valor);
}

std::optional<double> LeerNumero(QStringView texto) {
    return leerNumero(texto);
}

bool EnterosAsciiPropios() {
    return localeActual().enteroAscii;
}

bool EsNumerico(const QString& texto) {
    return leerNumero(texto).has_value();
}

double CDbl(const QString& texto) {
    const auto v = leerNumero(texto);
    if (!v) {
        throw ErrorEjecucion(ErrorEjecucion::TiposNoCoinciden);
    }
    return *v;
}

int16_t CInt(const QString& texto) {
    return CInt(CDbl(texto));
}

int32_t CLng(const QString& texto) {
    return CLng(CDbl(texto));
}

double Val(const QString& texto) {
    QString limpio;
    for (const QChar c : texto) {
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') {
            limpio.append(c);
        }
    }
    qsizetype i = 0;
    const qsizetype n = limpio.size();
    if (i < n && (limpio[i] == u'+' || limpio[i] == u'-')) {
        ++i;
    }
    bool digitos = false;
    while (i < n && limpio[i].isDigit() && limpio[i].unicode() < 128) {
        ++i;
        digitos = true;
    }
    if (i < n && limpio[i] == u'.') {
        ++i;
        while (i < n && limpio[i].isDigit() && limpio[i].unicode() < 128) {
            ++i;
            digitos = true;
        }
    }
    if (!digitos) {
        return 0;
    }
    qsizetype fin = i;
    if (i < n && (limpio[i] == u'e' || limpio[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (limpio[j] == u'+' || limpio[j] == u'-')) {
            ++j;
        }
        if (j < n && limpio[j].isDigit()) {
            while (j < n && limpio[j].isDigit()) {
                ++j;
            }
            fin = j;
        }
    }
    return limpio.left(fin).toDouble();
}

QString TextoNumero(double valor) {
    // Whole numbers, the bulk of what project files hold, need no formatting library.
    if (valor == std::trunc(valor) && std::fabs(valor) < 1e15 && !(valor == 0 && std::signbit(valor))) {
        char b[24];
        const auto r = std::to_chars(b, b + sizeof b, int64_t(valor));
        return QString::fromLatin1(b, r.ptr - b);
    }
    // A number whose shortest exact text has at most fifteen digits and no exponent is that text.
    if (std::isfinite(valor)) {
        char b[400];
        const auto r = std::to_chars(b, b + sizeof b, valor, std::chars_format::fixed);
        if (r.ec == std::errc()) {
            const std::string_view t(b, size_t(r.ptr - b));
            const size_t punto = t.find('.');
            const std::string_view entera =
                t.substr(t.front() == '-' ? 1 : 0, punto == t.npos ? t.npos : punto - (t.front() == '-' ? 1 : 0));
            const std::string_view fraccion = punto == t.npos ? std::string_view() : t.substr(punto + 1);
            int exponente = 0;
            size_t cifras = 0;
            if (entera != "0") {
                exponente = int(entera.size()) - 1;
                cifras = entera.size() + fraccion.size();
            } else if (const size_t primera = fraccion.find_first_not_of('0'); primera != fraccion.npos) {
                exponente = -int(primera) - 1;
                cifras = fraccion.size() - primera;
            } else {
                cifras = 99; // a negative zero
            }
            if (cifras <= 15 && exponente >= -4 && exponente < 15) {
                QString texto = QString::fromLatin1(b, r.ptr - b);
                const QString& separador = localeActual().decimal;
                return punto == t.npos || separador == u"." ? texto : texto.replace(u'.', separador);
            }
        }
    }
    // Fifteen significant digits and a capital exponent with its sign and at least two digits
    // (1E+15, 1E-05): the classic text that project files have always held.
    QString t = QString::number(valor, 'G', 15);
    return t.replace(u'.', separadorDecimal());
}
