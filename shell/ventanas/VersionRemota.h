#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

// Reading the version file of the update server, without any window.

// A date text of the form "07-07-2007" (also with "/" or "."), day and month in the order of the
// locale's short date format. Empty when the text is no such date.
std::optional<QDate> ConvertirFecha(const QString& texto, const QLocale& locale = QLocale());

struct VersionRemota {
    enum class Resultado { SinActualizacion, Nueva, NoValida };
    Resultado resultado = Resultado::NoValida;
    QStringList lineas;   // the body split at every CR LF
    QString versionNueva; // line 3, "" when the file is shorter
};

// Compares the release date on the body's first line with the program's own date: newer only when
// strictly later. A first line that is no date gives NoValida.
VersionRemota CompararVersion(const QString& cuerpo, const QString& fechaPrograma, const QLocale& locale = QLocale());
