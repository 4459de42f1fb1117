#include "core/base/INI.h"
#include "core/base/AppFolders.h"
#include "support/CarpetaTemporal.h"

#include <gtest/gtest.h>

TEST(LeerINI, MissingFileSectionOrKeyReadsVacioAndEmptyReadsEmpty) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("a.ini"), "[S]\r\nvacia=\r\nk=v\r\n");
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("vacia"), ruta), QString());
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("falta"), ruta), QStringLiteral("Vacio"));
    EXPECT_EQ(LeerINI(QStringLiteral("X"), QStringLiteral("k"), ruta), QStringLiteral("Vacio"));
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), dir.ruta(QStringLiteral("no.ini"))),
              QStringLiteral("Vacio"));
}

TEST(LeerINI, ReturnsLongValuesWhole) {
    CarpetaTemporal dir;
    const QString ruta = dir.ruta(QStringLiteral("largo.ini"));
    const QString largo(3000, u'S');
    EscribirINI(QStringLiteral("S"), QStringLiteral("k"), largo, ruta);
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), ruta), largo);
}

TEST(EscribirINI, OuterBlanksAreLostAndLineBreaksBecomeSpaces) {
    CarpetaTemporal dir;
    const QString ruta = dir.ruta(QStringLiteral("b.ini"));
    EXPECT_TRUE(EscribirINI(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral(" hola"), ruta));
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), ruta), QStringLiteral("hola"));
    EscribirINI(QStringLiteral("S"), QStringLiteral("k2"), QStringLiteral("a\r\n[X]\nb=c"), ruta);
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k2"), ruta), QStringLiteral("a  [X] b=c"));
    EXPECT_EQ(LeerSeccionesINI(ruta), QStringList({QStringLiteral("S")}));
}

TEST(EscribirINI, EmptyPathStandsForConfigIniAndIsWrittenBack) {
    QString ruta;
    EscribirINI(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"), ruta);
    EXPECT_EQ(ruta, RutaConfig());
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), RutaConfig()), QStringLiteral("v"));
}

TEST(LeerSeccionesINI, SectionsInFileOrderAndEmptyForMissingFiles) {
    CarpetaTemporal dir;
    EXPECT_EQ(LeerSeccionesINI(dir.escribir(QStringLiteral("abc.ini"), "[A]\r\n[B]\r\nx=1\r\n[C]\r\n")),
              QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(LeerSeccionesINI(dir.escribir(QStringLiteral("a.ini"), "[A]\r\n")), QStringList({QStringLiteral("A")}));
    EXPECT_TRUE(LeerSeccionesINI(dir.escribir(QStringLiteral("none.ini"), "x=1\r\n")).isEmpty());
    EXPECT_TRUE(LeerSeccionesINI(dir.ruta(QStringLiteral("missing.ini"))).isEmpty());
}

TEST(BorrarSeccionINI, RemovesTheSectionWithItsKeys) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("d.ini"), "[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
    BorrarSeccionINI(QStringLiteral("a"), ruta);
    EXPECT_EQ(LeerINI(QStringLiteral("A"), QStringLiteral("k"), ruta), QStringLiteral("Vacio"));
    EXPECT_EQ(leerArchivo(ruta), QByteArray("[B]\r\nk=2\r\n"));
}

// Writing the value a file already holds leaves the file as it is (no save); anything else is written.
TEST(EscribirINI, TheValueAlreadyHeldLeavesTheFileUntouched) {
    CarpetaTemporal dir;
    const QByteArray amano("[S]\nk = v\nvacia=\n");
    const QString ruta = dir.escribir(QStringLiteral("c.ini"), amano);
    EXPECT_TRUE(EscribirINI(QStringLiteral("s"), QStringLiteral("K"), QStringLiteral("v"), ruta));
    EXPECT_TRUE(EscribirINI(QStringLiteral("S"), QStringLiteral("vacia"), QString(), ruta));
    EXPECT_EQ(leerArchivo(ruta), amano);

    EXPECT_TRUE(EscribirINI(QStringLiteral("S"), QStringLiteral("falta"), QString(), ruta));
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("falta"), ruta), QString());
    EXPECT_TRUE(EscribirINI(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("w"), ruta));
    EXPECT_EQ(LeerINI(QStringLiteral("S"), QStringLiteral("k"), ruta), QStringLiteral("w"));
}
