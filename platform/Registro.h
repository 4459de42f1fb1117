#pragma once

#include <QString>

// The per-user registry: one store file in the data folder. Keys are paths such as
// "HKEY_CURRENT_USER/Software/Brennix/Orvelle"; each value is a text addressed by key and name.

QString RutaRegistro();
QString LeerRegistro(const QString& clave, const QString& nombre, const QString& predeterminado = QString());
bool ExisteValorRegistro(const QString& clave, const QString& nombre);
bool EscribirRegistro(const QString& clave, const QString& nombre, const QString& valor);
// Changes are saved at once; false (store unchanged) when the save failed.
bool BorrarValorRegistro(const QString& clave, const QString& nombre);
// Removes the key with all its values and subkeys.
bool BorrarClaveRegistro(const QString& clave);

// The program-settings area of the registry, addressed by application, section and key. A failed save
// goes to the error log.
QString GetSetting(const QString& app, const QString& seccion, const QString& clave,
                   const QString& predeterminado = QString());
void SaveSetting(const QString& app, const QString& seccion, const QString& clave, const QString& valor);
void DeleteSetting(const QString& app, const QString& seccion, const QString& clave);
