/*
 * Checks that CAssociate validates its fields before writing anything. A full association writes
 * the class name, the extension, a quoted open command and the icon into the registry under
 * HKEY_CLASSES_ROOT, read back through LeerRegistro. Also covers the zoom step factor and the
 * shell calls that open the comment mail and the sample pages. The shell calls are recorded by a
 * ShellAbrirGrabado while it lives, instead of being opened.
 */
#include "app/ventanas/ProcedimientosSinUso.h"
#include "app/ventanas/CAssociate.h"
#include "core/base/ErrorEjecucion.h"
#include "platform/Proceso.h"
#include "platform/Registro.h"
#include "platform/ShellAbrir.h"

#include <gtest/gtest.h>

namespace {

// Registry paths in these tests use '/' between key levels.
const QString kClases = QStringLiteral("HKEY_CLASSES_ROOT/");

TEST(ProcedimientosSinUso, CAssociateAMissingRequiredFieldRaisesItsErrorAndWritesNothing) {
    struct Caso {
        const char* titulo;
        const char* clase;
        const char* comando;
        int error;
    };
    // The fields are checked in order: the title first (922), then the class (926), then the
    // command (930). The last case shows that a missing title wins even when the later fields are
    // set.
    const Caso casos[] = {{"", "", "", 922},
                          {"Orvelle", "", "", 926},
                          {"Orvelle", "Orvelle.Proyecto", "", 930},
                          {"", "Orvelle.Proyecto", "orvelle", 922}};
    for (const Caso& c : casos) {
        CAssociate a;
        a.AppTitle = QString::fromLatin1(c.titulo);
        a.AppClassName = QString::fromLatin1(c.clase);
        a.CommandLine = QString::fromLatin1(c.comando);
        a.FileExtension = QStringLiteral(".vqz");
        try {
            a.Associate();
            // Reaching this line means Associate returned without throwing.
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), c.error);
            EXPECT_TRUE(e.descripcion().startsWith(QStringLiteral("Associate Class - ")));
        }
        // The extension key must be absent, so validation runs before any registry write.
        EXPECT_FALSE(ExisteValorRegistro(kClases + QStringLiteral(".vqz"), QString()));
    }
}

TEST(ProcedimientosSinUso, CAssociateWritesTheClassTheExtensionTheCommandAndTheIcon) {
    CAssociate a;
    a.AppTitle = QStringLiteral("Proyecto de Orvelle");
    a.AppClassName = QStringLiteral("Orvelle.Proyecto");
    a.FileExtension = QStringLiteral(".vqz");
    // The program path is quoted because it contains a blank.
    a.CommandLine = QStringLiteral("\"/opt/mis programas/orvelle\"");
    a.IconPath = QStringLiteral("/opt/orvelle/orvelle.png");
    a.Associate();
    EXPECT_EQ(LeerRegistro(kClases + QStringLiteral("Orvelle.Proyecto"), QString()), a.AppTitle);
    EXPECT_EQ(LeerRegistro(kClases + QStringLiteral(".vqz"), QString()), a.AppClassName);
    // Associate appends a quoted "%1" after the command line.
    EXPECT_EQ(LeerRegistro(kClases + QStringLiteral("Orvelle.Proyecto/shell/open/command"), QString()),
              QStringLiteral("\"/opt/mis programas/orvelle\" \"%1\""));
    // The desktop puts the file's path in place of %1: a path with blanks stays one argument.
    const QString orden = LeerRegistro(kClases + QStringLiteral("Orvelle.Proyecto/shell/open/command"), QString())
                              .replace(QStringLiteral("%1"), QStringLiteral("/home/ana/mis trabajos/lote 1.vqz"));
    // PartesLineaComando keeps each quoted part together, so each path stays one argument.
    EXPECT_EQ(PartesLineaComando(orden), (QStringList{QStringLiteral("/opt/mis programas/orvelle"),
                                                      QStringLiteral("/home/ana/mis trabajos/lote 1.vqz")}));
    EXPECT_EQ(LeerRegistro(kClases + QStringLiteral("Orvelle.Proyecto/DefaultIcon"), QString()), a.IconPath);
}

// "-" multiplies by 1.25 and "+" undoes one step: 1 becomes 1.25, then 1, then 0.8. Zero stays
// zero because each step scales it, and any other sign leaves the value alone.
TEST(ProcedimientosSinUso, CambiarZoomMinusEnlargesPlusShrinksAndZeroStaysZero) {
    float zoom = 0;
    CambiarZoom(zoom, QStringLiteral("-"));
    CambiarZoom(zoom, QStringLiteral("+"));
    EXPECT_EQ(zoom, 0.0F);
    zoom = 1;
    CambiarZoom(zoom, QStringLiteral("-"));
    EXPECT_FLOAT_EQ(zoom, 1.25F);
    CambiarZoom(zoom, QStringLiteral("+"));
    CambiarZoom(zoom, QStringLiteral("+"));
    EXPECT_FLOAT_EQ(zoom, 0.8F);
    CambiarZoom(zoom, QStringLiteral("x"));
    EXPECT_FLOAT_EQ(zoom, 0.8F);
}

TEST(ProcedimientosSinUso, CommentAndSamplesGoToTheShell) {
    // While this object exists, opened addresses are recorded instead of sent to the desktop.
    ShellAbrirGrabado shell;
    EnviarComentario();
    AbrirEjemploNumerico3();
    AbrirEjemploTexto1();
    // The recorded list keeps the calls' order: the mail address first, then the numeric sample,
    // then the text sample.
    EXPECT_EQ(shell.abiertos(),
              (QStringList{QStringLiteral("mailto:contacto@brennix.com?subject=Contacto por Orvelle (V1.0.11)&body=Su "
                                          "comentario:"),
                           QStringLiteral("http://www.brennix.com/programas/Orvelle/tutoriales/Numericos/Ejemplo3.htm"),
                           QStringLiteral("http://www.brennix.com/programas/Orvelle/tutoriales/Texto/Ejemplo1.htm")}));
}

} // namespace
