/*
 * Reads the update server's version body. Dates are parsed with day and month ordered as the
 * locale's short format orders them, then the first line's date is compared with the program's own
 * date.
 */
#include "shell/ventanas/VersionRemota.h"

#include <QRegularExpression>

namespace {

// True when the locale writes the month before the day.
bool mesPrimero(const QLocale& locale) {
    // Compares the first 'd' with the first 'M'. "M/d/yy" gives month first, "dd/MM/yyyy" day
    // first, and a format lacking either also gives day first.
    const QString formato = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = formato.indexOf(u'd');
    const qsizetype m = formato.indexOf(u'M');
    return m >= 0 && d >= 0 && m < d;
}

} // namespace

std::optional<QDate> ConvertirFecha(const QString& texto, const QLocale& locale) {
    // Compiled once. Accepts one or two digits, two more, and a four-digit year, with any mix of
    // "-", "/" or "." and surrounding whitespace.
    static const QRegularExpression patron(QStringLiteral("^\\s*(\\d{1,2})[-/.](\\d{1,2})[-/.](\\d{4})\\s*$"));
    const QRegularExpressionMatch m = patron.match(texto);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    int dia = m.captured(1).toInt();
    int mes = m.captured(2).toInt();
    if (mesPrimero(locale)) {
        // "07-12-2007" is 12 July in a month-first locale and 7 December otherwise.
        std::swap(dia, mes);
    }
    const QDate fecha(m.captured(3).toInt(), mes, dia);
    // Impossible dates such as 31-02-2007 are rejected here.
    if (!fecha.isValid()) {
        return std::nullopt;
    }
    return fecha;
}

VersionRemota CompararVersion(const QString& cuerpo, const QString& fechaPrograma, const QLocale& locale) {
    VersionRemota v;
    // Only CR LF splits. An LF-only body stays one line, so versionNueva is empty.
    v.lineas = cuerpo.split(QStringLiteral("\r\n"));
    v.versionNueva = v.lineas.size() > 2 ? v.lineas.at(2) : QString();
    const auto remota = ConvertirFecha(v.lineas.value(0), locale);
    const auto propia = ConvertirFecha(fechaPrograma, locale);
    // An unreadable program date gives NoValida just as an unreadable remote date does.
    if (!remota || !propia) {
        v.resultado = VersionRemota::Resultado::NoValida;
    } else {
        // Equal dates give SinActualizacion.
        v.resultado = *remota > *propia ? VersionRemota::Resultado::Nueva : VersionRemota::Resultado::SinActualizacion;
    }
    return v;
}
