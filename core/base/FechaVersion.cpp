/*
 * Reads a day-month-year date text into a QDate.
 */
#include "core/base/FechaVersion.h"

#include <QRegularExpression>

std::optional<QDate> ConvertirFecha(const QString& texto) {
    // The day and month take one or two digits and the year four; blanks around the date are
    // allowed, and the separators may differ, as in "7/07.2007".
    static const QRegularExpression patron(QStringLiteral("^\\s*([0-9]{1,2})[-/.]([0-9]{1,2})[-/.]([0-9]{4})\\s*$"));
    const QRegularExpressionMatch m = patron.match(texto);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    const QDate fecha(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // "31-02-2007" fits the pattern but is not a real date, so it gives no result.
    if (!fecha.isValid()) {
        return std::nullopt;
    }
    return fecha;
}
