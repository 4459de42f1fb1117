/*
 * Loads the four language files through RutaLenguaje and IniFile and checks their MsgBox sections.
 * The first two files must agree with the built-in texts from MensajeIntegrado. Every file must
 * carry every key of the first file with a non-empty value, plus Campo/nombre. Some messages must
 * keep their outer blanks. The Msg103 warning must place each of its three arguments exactly once,
 * with the number before the cut.
 */
#include "core/base/IniFile.h"
#include "core/base/Lenguaje.h"
#include "core/base/MensajesIntegrados.h"

#include <gtest/gtest.h>

namespace {

// Index 0 is the reference file whose MsgBox keys every other file must hold. Index 1 is the one
// compared with the English built-in texts.
const QStringList kArchivos = {QStringLiteral("vqzEsp.ini"), QStringLiteral("vqzIng.ini"), QStringLiteral("vqzAle.ini"),
                               QStringLiteral("vqzPor.ini")};

// A failed load only records a failure that names the file. The IniFile is still returned, so
// later lookups in it report their own failures.
IniFile abrir(const QString& archivo) {
    IniFile f(RutaLenguaje(archivo));
    EXPECT_TRUE(f.cargar()) << archivo.toStdString();
    return f;
}

} // namespace

TEST(ArchivosLenguaje, SpanishAndEnglishMessagesMatchTheBuiltInTexts) {
    // The flag picks which built-in text MensajeIntegrado returns: false for the first file, true
    // for the second.
    for (const auto& [archivo, ingles] : {std::pair{kArchivos[0], false}, std::pair{kArchivos[1], true}}) {
        const IniFile f = abrir(archivo);
        for (const QString& clave : f.claves(QStringLiteral("MsgBox"))) {
            const auto integrado = MensajeIntegrado(clave, ingles);
            // Keys with no built-in text are skipped, so a file may hold more messages than the
            // program has compiled in.
            if (integrado) {
                EXPECT_EQ(f.valor(QStringLiteral("MsgBox"), clave), *integrado)
                    << archivo.toStdString() << " " << clave.toStdString();
            }
        }
    }
}

TEST(ArchivosLenguaje, EveryLanguageHasEveryMessageAndTheFieldStem) {
    const QStringList claves = abrir(kArchivos[0]).claves(QStringLiteral("MsgBox"));
    // This guards the reference itself: if Msg090 were missing from it, no file would be checked
    // for that key here.
    EXPECT_TRUE(claves.contains(QStringLiteral("Msg090")));
    for (const QString& archivo : kArchivos) {
        const IniFile f = abrir(archivo);
        for (const QString& clave : claves) {
            const auto v = f.valor(QStringLiteral("MsgBox"), clave);
            EXPECT_TRUE(v && !v->isEmpty()) << archivo.toStdString() << " " << clave.toStdString();
        }
        EXPECT_TRUE(f.valor(QStringLiteral("Campo"), QStringLiteral("nombre")).has_value()) << archivo.toStdString();
    }
}

TEST(ArchivosLenguaje, BlanksThatJoinNumbersAndPathsSurviveReading) {
    for (const QString& archivo : kArchivos) {
        const IniFile f = abrir(archivo);
        // The dereferences rely on each file holding these keys, which the test above checks. The
        // blanks at the ends are what keep a joined number or path from touching the words.
        EXPECT_TRUE(f.valor(QStringLiteral("MsgBox"), QStringLiteral("Msg065"))->startsWith(u' '));
        EXPECT_TRUE(f.valor(QStringLiteral("MsgBox"), QStringLiteral("Msg065"))->endsWith(u' '));
        EXPECT_TRUE(f.valor(QStringLiteral("MsgBox"), QStringLiteral("Msg062"))->endsWith(u' '));
        EXPECT_TRUE(f.valor(QStringLiteral("MsgBox"), QStringLiteral("Msg090"))->endsWith(u' '));
    }
}

TEST(ArchivosLenguaje, TheDigitCutWarningPlacesCountNumberAndCutInEveryLanguage) {
    for (const QString& archivo : kArchivos) {
        const QString aviso =
            abrir(archivo).valor(QStringLiteral("MsgBox"), QStringLiteral("Msg103")).value_or(QString());
        // Filling %1, %2 and %3 with distinct markers shows where each argument lands, whatever
        // order a translation uses. For example, a text '%2 … %1 … %3' still puts <numero> first.
        const QString lleno =
            aviso.arg(QStringLiteral("<cifras>"), QStringLiteral("<numero>"), QStringLiteral("<corte>"));
        for (const char* pieza : {"<cifras>", "<numero>", "<corte>"}) {
            // Each marker must appear exactly once: a dropped marker would lose a value, and a
            // repeated one would print it twice.
            EXPECT_EQ(lleno.count(QLatin1StringView(pieza)), 1) << archivo.toStdString() << " " << pieza;
        }
        // Only the number must come before the cut; the digit count may go anywhere in the text.
        EXPECT_LT(lleno.indexOf(QLatin1StringView("<numero>")), lleno.indexOf(QLatin1StringView("<corte>")))
            << archivo.toStdString();
    }
}
