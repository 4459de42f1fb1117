#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

// The registry reached as the platform's own functions reach it: root handles, subkey paths, text
// and 32-bit values. It works on the program's registry store; failures show only in the results.
class cRegistro {
public:
    static constexpr int32_t HKEY_CLASSES_ROOT = static_cast<int32_t>(0x80000000u);
    static constexpr int32_t HKEY_CURRENT_USER = static_cast<int32_t>(0x80000001u);
    static constexpr int32_t HKEY_LOCAL_MACHINE = static_cast<int32_t>(0x80000002u);
    static constexpr int32_t HKEY_USERS = static_cast<int32_t>(0x80000003u);
    static constexpr int32_t TIPO_STRING = 1;
    static constexpr int32_t TIPO_LONG = 4;

    // True when the subkey exists or was created.
    bool CreateNewKey(int32_t key, const QString& subkey) const;
    // True when the subkey was deleted (it must have no subkeys of its own).
    bool DeleteKey(int32_t key, const QString& subkey) const;
    bool DeleteValue(int32_t key, const QString& subkey, const QString& valueName) const;
    // True when the subkey could be opened, if need be after creating it; the write itself is not
    // reported, and a type other than TIPO_STRING or TIPO_LONG writes nothing.
    bool SetValue(int32_t key, const QString& subkey, const QString& valueName, const QVariant& value,
                  int32_t tipo) const;
    // The text or number stored, else the default, else an invalid (empty) value.
    QVariant QueryValue(int32_t key, const QString& subkey, const QString& valueName,
                        const QVariant& predeterminado = QVariant()) const;
    // The number of subkeys (values) with their names; 0 when none, -1 when the key cannot be opened
    // or a name cannot be read (its entry stays empty).
    int32_t EnumKey(int32_t key, const QString& subkey, QStringList& nombres) const;
    int32_t EnumValue(int32_t key, const QString& subkey, QStringList& nombres) const;
};
