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

// The start of a window's keys in section Strings: none for the main window, "name." for a side window.
QString PrefijoClaves(const QString& ventana);
// Called with the file each time the language changes, so the layers above (the toolkit's own texts)
// follow it; set once by the program.
void setAlCambiarLenguaje(void (*aviso)(const QString& archivo));
// The message for a key: the language file's own text, else the built-in text, else what the file gave.
QString Mensaje(const QString& clave);
// A text the program puts on a window itself (frame captions, column headers, status texts): the
// current language file's entry for the key in section Strings, else the built-in text (English under
// "vqzIng.ini", Spanish under every other file).
QString TextoIdioma(const QString& clave, const QString& espanol, const QString& ingles);
// Mensaje, or the caller's own text when the key has no text at all (empty or "Vacio").
QString MensajeO(const QString& clave, const QString& textoPropio);
// The status text of a list of n heads or field names.
QString TextoCantidadCabezales(int cantidad);
