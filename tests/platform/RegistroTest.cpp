/*
 * Tests the settings store that mimics registry access. GetSetting, SaveSetting and DeleteSetting
 * address a value by app, section and key. EscribirRegistro, LeerRegistro and the removal calls
 * take whole key paths. All of them share one store file at RutaRegistro. The tests check that
 * reads see every save, that a failed write leaves the file's bytes as they were and logs an
 * error, and that no scratch copy is left.
 */
#include "platform/Registro.h"
#include "core/base/AppFolders.h"
#include "core/base/ErrorLog.h"
#include "core/base/INI.h"
#include "support/CarpetaTemporal.h"
#include "support/DiscoLleno.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(Registro, SettingsByAppSectionAndKeyWithDefaults) {
    // A missing key gives back the default passed in; with no default, as after DeleteSetting, it
    // gives an empty string.
    EXPECT_EQ(
        GetSetting(QStringLiteral("Orvelle"), QStringLiteral("Settings"), QStringLiteral("x"), QStringLiteral("1000")),
        QStringLiteral("1000"));
    SaveSetting(QStringLiteral("Orvelle"), QStringLiteral("Settings"), QStringLiteral("frmMain-MainLeft"),
                QStringLiteral("300"));
    EXPECT_EQ(GetSetting(QStringLiteral("Orvelle"), QStringLiteral("Settings"), QStringLiteral("frmMain-MainLeft")),
              QStringLiteral("300"));
    DeleteSetting(QStringLiteral("Orvelle"), QStringLiteral("Settings"), QStringLiteral("frmMain-MainLeft"));
    EXPECT_EQ(GetSetting(QStringLiteral("Orvelle"), QStringLiteral("Settings"), QStringLiteral("frmMain-MainLeft")),
              QString());
}

TEST(Registro, KeysByPathAndWholeKeyRemoval) {
    const QString clave = QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\QuillField.QuillEdit");
    // An empty value name writes the key's own default value.
    EXPECT_TRUE(EscribirRegistro(clave, QString(), QStringLiteral("QuillEdit")));
    EXPECT_TRUE(EscribirRegistro(clave + QStringLiteral("\\CLSID"), QString(), QStringLiteral("{id}")));
    // The value was written under a backslash path and is read under a slash path, so both
    // separators name the same key.
    EXPECT_EQ(LeerRegistro(clave + QStringLiteral("/CLSID"), QString()), QStringLiteral("{id}"));
    EXPECT_TRUE(ExisteValorRegistro(clave, QString()));
    // Removing a key also removes its subkeys, so the CLSID value under it is gone as well.
    BorrarClaveRegistro(clave);
    EXPECT_FALSE(ExisteValorRegistro(clave, QString()));
    EXPECT_FALSE(ExisteValorRegistro(clave + QStringLiteral("/CLSID"), QString()));
}

TEST(Registro, ValuesOfTheSameSizeWrittenInARowAreAllRead) {
    // Each save replaces the store; a reader's cache of the old one must not hide the new value.
    for (int i = 0; i < 50; ++i) {
        // The values 100 to 149 all have three characters, so the store keeps the same size from
        // one save to the next.
        const QString v = QString::number(100 + i);
        SaveSetting(QStringLiteral("Orvelle"), QStringLiteral("Settings"), QStringLiteral("frmMain-MainTop"), v);
        ASSERT_EQ(GetSetting(QStringLiteral("Orvelle"), QStringLiteral("Settings"), QStringLiteral("frmMain-MainTop")),
                  v);
    }
}

TEST(Registro, AFailedSaveKeepsTheStoreAndIsLogged) {
    // The data folder starts empty, so the store holds only the setting saved next.
    CarpetaTemporal::limpiarDatos();
    SaveSetting(QStringLiteral("Brennix"), QStringLiteral("orvelle"), QStringLiteral("Plantilla"),
                QStringLiteral("/home/ana/lista.txt"));
    const QByteArray antes = leerArchivo(RutaRegistro());
    ASSERT_FALSE(antes.isEmpty());
    bool escrito = true;
    {
        // DiscoLleno is given the store's current size as its limit, so while it lives neither the
        // extra registry value nor the longer setting can be written.
        DiscoLleno lleno(rlim_t(antes.size()));
        escrito = EscribirRegistro(QStringLiteral("HKEY_CURRENT_USER/Software/Brennix/orvelle"), QStringLiteral("Otra"),
                                   QStringLiteral("un valor que no cabe"));
        SaveSetting(QStringLiteral("Brennix"), QStringLiteral("orvelle"), QStringLiteral("Plantilla"),
                    QStringLiteral("/home/ana/otra lista mas larga.txt"));
    }
    EXPECT_FALSE(escrito);
    // The failed saves leave the earlier bytes in place, not a cut-short file.
    EXPECT_EQ(leerArchivo(RutaRegistro()), antes);
    EXPECT_EQ(GetSetting(QStringLiteral("Brennix"), QStringLiteral("orvelle"), QStringLiteral("Plantilla")),
              QStringLiteral("/home/ana/lista.txt"));
    // The failure is logged in section Registro under "SaveSetting" plus the key name, as error
    // 75.
    EXPECT_EQ(LeerINI(QStringLiteral("Registro"), QStringLiteral("SaveSetting Plantilla"), RutaErrorLog()),
              QStringLiteral("75- Path/File access error"));
    // No copy and no scratch folder of the change is left.
    EXPECT_EQ(QDir(CarpetaDatos())
                  .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)
                  .filter(QStringLiteral("registro")),
              QStringList{"registro.ini"});
}
