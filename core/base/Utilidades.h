#pragma once

#include <QString>

// The characters a project value keeps when read back from a file (holds "|" and "\", no space).
extern const QString kConjuntoCarga;
// The characters a project value keeps when written to a file (holds the space, no "|" nor "\").
extern const QString kConjuntoGuardado;
// The letters a series start box accepts.
extern const QString kLetrasSerie;

// Drops the characters outside the set; a space the set admits becomes "|".
QString CodificarEspacios(const QString& texto, const QString& conjunto);
// Drops the characters outside the set; a "|" the set admits becomes a space.
QString RestaurarEspacios(const QString& texto, const QString& conjunto);
// "|" becomes CRLF, a space the no-break space (for the tutorial texts).
QString DecodificarLineas(const QString& texto);
// Whether the character is a letter that Windows-1252 holds (plain or accented).
bool EsLetra1252(QChar c);
// A project value as read from a file / as written to it (the decimal separator and every letter of
// the code page join the set).
QString LimpiarValor(const QString& texto, bool quitarCeros);
QString CodificarValor(const QString& texto, bool quitarCeros);

// The name of the existing file at the path (whole, or up to its first "."); empty when there is none.
QString NombreDeArchivo(const QString& ruta, bool conExtension);
// The folder of the existing file at the path, with its final separator; empty when there is none.
QString CarpetaDeArchivo(const QString& ruta);
// The text after the last "." of the path, or the whole path without one.
QString ExtensionDeArchivo(const QString& ruta);
