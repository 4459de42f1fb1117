#pragma once

#include <QString>

// The current language file name ("vqzEsp.ini", "vqzIng.ini", "vqzAle.ini" or "vqzPor.ini").
const QString& ArchivoLenguaje();
void setArchivoLenguaje(const QString& archivo);
// True when texts outside the language files are to be shown in English.
bool LenguajeIngles();
// A language file name as stored in config.ini, used only as a bare name; anything else gives "vqzEsp.ini".
QString NombreLenguajeValido(const QString& nombre);
// The language file's path in the program folder.
QString RutaLenguaje(const QString& archivo);

// The message for a key: the language file's own text, else the built-in text, else what the file gave.
QString Mensaje(const QString& clave);
// Mensaje, or the caller's own text when the key has no text at all (empty or "Vacio").
QString MensajeO(const QString& clave, const QString& textoPropio);
