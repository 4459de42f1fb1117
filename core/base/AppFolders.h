#pragma once

#include <QString>

// The folders the program works with. The program folder holds the read-only resources beside the
// executable; the data folder ($XDG_CONFIG_HOME/orvelle) takes every file the program writes for itself.

// The product title, used for message boxes, settings and the window caption.
QString TituloPrograma();
// The folder of the running executable, without a trailing separator.
QString CarpetaPrograma();
// Tests point the program folder elsewhere; an empty text goes back to the executable's folder.
void setCarpetaPrograma(const QString& carpeta);
// The per-user data folder, created when missing (only the user may enter what is created).
QString CarpetaDatos();
// Whether `carpeta` is the data folder (by identity, so through links too); nothing is created.
bool EsCarpetaDatos(const QString& carpeta);
// Creates the folders of `ruta` that are missing with mode 0700 (the user's settings are the user's alone);
// folders already there keep their mode. True when `ruta` is a folder afterwards.
bool CrearRutaPrivada(const QString& ruta);
// The user's documents folder: where a bare destination name is completed.
QString CarpetaDocumentos();
// config.ini in the data folder.
QString RutaConfig();
// A file of the data folder.
QString RutaDatos(const QString& nombre);
// A file of the program folder.
QString RutaPrograma(const QString& relativa);
