#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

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

// Any store file of the same format; the machine-wide store in the program folder is one.
QString LeerRegistroEn(const QString& almacen, const QString& clave, const QString& nombre,
                       const QString& predeterminado = QString());
bool EscribirRegistroEn(const QString& almacen, const QString& clave, const QString& nombre, const QString& valor);

// The machine-wide registrations: a read-only store in the program folder, written by the build and
// by install, so a program folder works for any user with no step before its first start.
QString RutaRegistroMaquina();
inline constexpr const char* kClasesUsuario = "HKEY_CURRENT_USER/Software/Classes";
inline constexpr const char* kClasesMaquina = "HKEY_LOCAL_MACHINE/Software/Classes";
// A value under the classes root ("CLSID/{...}/InprocServer32"), looked up as class lookups are: the
// user's classes first, then the machine's.
QString LeerClaseRegistrada(const QString& subclave, const QString& nombre = QString());

// The program-settings area of the registry, addressed by application, section and key. A failed save
// goes to the error log, and SaveSetting says whether the value was kept.
QString GetSetting(const QString& app, const QString& seccion, const QString& clave,
                   const QString& predeterminado = QString());
bool SaveSetting(const QString& app, const QString& seccion, const QString& clave, const QString& valor);
void DeleteSetting(const QString& app, const QString& seccion, const QString& clave);

// The registry as keys and typed values, for code that works like the registry functions themselves.
// A key exists once created, or while it holds values or subkeys; the four roots always exist.
bool ExisteClaveRegistro(const QString& clave);
// Creates the key and every key above it; true when it exists afterwards.
bool CrearClaveRegistro(const QString& clave);
// Removes a key without subkeys, with its values; false when it is missing, has subkeys or is a root.
bool BorrarClaveSinSubclaves(const QString& clave);
// The names of the subkeys and of the values of a key ("" for its default value).
QStringList SubclavesRegistro(const QString& clave);
QStringList NombresValoresRegistro(const QString& clave);
// A number is kept apart from a text, so that it reads back as a number.
bool EscribirNumeroRegistro(const QString& clave, const QString& nombre, int32_t valor);
// The stored value: a QString, an int32_t number, or an invalid QVariant when it is missing.
QVariant LeerValorRegistro(const QString& clave, const QString& nombre);
