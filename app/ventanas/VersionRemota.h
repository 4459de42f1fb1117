#pragma once

#include <QString>
#include <QStringList>

// Reading the version file of the update server, without any window.

struct VersionRemota {
    // LineasLF: a version file whose lines end in LF alone, not the CR LF the file is made of.
    enum class Resultado { SinActualizacion, Nueva, NoValida, LineasLF };
    Resultado resultado = Resultado::NoValida;
    QStringList lineas;   // the body split at every CR LF
    QString versionNueva; // line 3 cut to a length a label can show, "" when the file is shorter
};

// The longest text taken from a server's reply that a window shows.
inline constexpr qsizetype kLargoMaximoLinea = 80;

// Compares the release date on the body's first line with the program's own date (both day-month-year):
// newer only when strictly later. A first line that is no date gives NoValida, or LineasLF when it would be
// one with the lines split at LF.
VersionRemota CompararVersion(const QString& cuerpo, const QString& fechaPrograma);

// A text from outside cut to `largo` characters, an ellipsis marking the cut.
QString RecortarLinea(const QString& texto, qsizetype largo = kLargoMaximoLinea);
