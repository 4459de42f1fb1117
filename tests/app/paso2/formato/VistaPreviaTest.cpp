/*
 * Checks the preview line for one head, and the range text for a head. The prefix comes from the
 * language file. The texts antes and despues wrap the number, and the series text goes before it,
 * after it or on both sides, following colocacion. The number is padded with the fill text or cut
 * to the digit count. Digit counts beyond kCifrasMaximasVista give no preview.
 */
#include "app/paso2/formato/VistaPrevia.h"
#include "core/base/Lenguaje.h"
#include "core/numeracion/LineaCabeza.h"

#include <gtest/gtest.h>

namespace {

TEST(VistaPrevia, LineByPlacementAndLanguage) {
    TextosFormato t;
    t.antes = "N-";
    t.despues = "-A";
    struct Caso {
        const char* lenguaje;
        int32_t inicio;
        int32_t cifras;
        QString relleno;
        int colocacion;
        QString serie1, inicioSerie, serie2;
        QString esperado;
    } casos[] = {
        {"vqzEsp.ini", 7, 3, "0", 0, "", "", "", "Vista previa: N-007-A"},
        {"vqzIng.ini", 7, 3, "0", 0, "", "", "", "Preview: N-007-A"},
        {"VQZING.INI", 7, 3, "0", 0, "", "", "", "Vista previa: N-007-A"},
        {"vqzAle.ini", 7, 3, "0", 0, "", "", "", "Vorschau: N-007-A"},
        // Cut to the digit count, as the records are.
        {"vqzEsp.ini", 7, 3, "ab", 0, "", "", "", "Vista previa: N-ab7-A"},
        {"vqzEsp.ini", 7, 3, "", 0, "", "", "", "Vista previa: N-007-A"},
        {"vqzEsp.ini", 12345, 3, "0", 0, "", "", "", "Vista previa: N-345-A"},
        {"vqzEsp.ini", 7, 0, "0", 0, "", "", "", "Vista previa: N--A"},
        {"vqzEsp.ini", 7, 3, "0", 0, "[", "A", "]", "Vista previa: N-[A]007-A"},
        {"vqzEsp.ini", 7, 3, "0", 1, "[", "A", "]", "Vista previa: N-007[A]-A"},
        {"vqzEsp.ini", 7, 3, "0", 2, "[", "A", "]", "Vista previa: N-[A]007[A]-A"},
    };
    for (const auto& c : casos) {
        // The language file is set per case. "VQZING.INI" still gives the Spanish prefix, so the
        // file name is matched with its case.
        setArchivoLenguaje(QString::fromLatin1(c.lenguaje));
        t.colocacion = c.colocacion;
        t.serie1 = c.serie1;
        t.inicioSerie = c.inicioSerie;
        t.serie2 = c.serie2;
        // Cut to 3 digits, 12345 keeps its last three, "345". The fill "ab" gives "ab7", and an
        // empty fill still pads with "0".
        EXPECT_EQ(TextoVistaPrevia(c.inicio, c.cifras, c.relleno, t), std::optional<QString>(c.esperado))
            << c.esperado.toStdString();
    }
    // Spanish is put back so that later tests see the default language.
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
}

TEST(VistaPrevia, DigitCountsTooLarge) {
    // 40000 digits is past the limit and gives nullopt, while kCifrasMaximasVista itself still
    // gives a preview.
    EXPECT_FALSE(TextoVistaPrevia(7, 40000, "0", {}).has_value());
    EXPECT_TRUE(TextoVistaPrevia(7, kCifrasMaximasVista, "0", {}).has_value());
}

TEST(VistaPrevia, RangeTextOfTheHead) {
    EXPECT_EQ(TextoRangoCabeza("1", "10", 3, "0", "", ""), QStringLiteral("\t (001 | 010) "));
    // A digit count of 0 without texts shows "0" for both ends.
    EXPECT_EQ(TextoRangoCabeza("1", "10", 0, "0", "", ""), QStringLiteral("\t (0 | 0) "));
    // Each end gets the fill cut to 3 digits and is then wrapped in "x" and "y": 7 becomes
    // "xab7y".
    EXPECT_EQ(TextoRangoCabeza("7", "9", 3, "ab", "x", "y"), QStringLiteral("\t (xab7y | xab9y) "));
}

} // namespace
