#pragma once

#include <QString>

// Where updates come from: one address in config.ini shared by the main program's update check and
// the update program, so both always talk to the same server.

inline const QString kRutaVersion = QStringLiteral("/programas/Orvelle/version.txt");
inline const QString kRutaInstalador = QStringLiteral("/programas/Orvelle/act_orvelle.exe");

// Scheme and host of the update server, without a trailing "/" (section "Actualizacion", key "Servidor").
QString ServidorActualizacion();
// The full address of the version file and of the installer.
QString DireccionVersion();
QString DireccionInstalador();
