#pragma once

#include <QLocale>
#include <QString>

// The toolkit's own texts (message-box buttons, file dialogs) and the date names follow the
// program's language: its translations are loaded from the system's translation folder and the
// language's locale becomes the default one. Number parsing keeps the user's own locale.

// The locale of a language file ("vqzEsp.ini" Spanish, "vqzIng.ini" English, "vqzAle.ini" German,
// "vqzPor.ini" Brazilian Portuguese); any other file counts as Spanish, the program's own language.
QLocale LocaleDeLenguaje(const QString& archivoLenguaje);

// Switches the toolkit's texts and the default locale to the language; returns whether the
// toolkit's translation was found (English needs none). Missing translations leave English texts.
bool AplicarIdiomaPlataforma(const QString& archivoLenguaje);
