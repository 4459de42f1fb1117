#include "platform/Registro.h"

#include <gtest/gtest.h>

TEST(Registro, SettingsByAppSectionAndKeyWithDefaults) {
    EXPECT_EQ(GetSetting(QStringLiteral("Orvelle"), QStringLiteral("Settings"), QStringLiteral("x"),
                         QStringLiteral("1000")),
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
    EXPECT_TRUE(EscribirRegistro(clave, QString(), QStringLiteral("QuillEdit")));
    EXPECT_TRUE(EscribirRegistro(clave + QStringLiteral("\\CLSID"), QString(), QStringLiteral("{id}")));
    EXPECT_EQ(LeerRegistro(clave + QStringLiteral("/CLSID"), QString()), QStringLiteral("{id}"));
    EXPECT_TRUE(ExisteValorRegistro(clave, QString()));
    BorrarClaveRegistro(clave);
    EXPECT_FALSE(ExisteValorRegistro(clave, QString()));
    EXPECT_FALSE(ExisteValorRegistro(clave + QStringLiteral("/CLSID"), QString()));
}
