#pragma once

#include <QDate>
#include <QString>
#include <optional>

// A release date text of the form "07-07-2007" (also with "/" or "."). Release dates are always written
// day-month-year, so the user's regional settings play no part. Empty when the text is no such date.
std::optional<QDate> ConvertirFecha(const QString& texto);
