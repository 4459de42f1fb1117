#include "core/trabajo/ConteoTrabajo.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"

#include <QLocale>
#include <gtest/gtest.h>

// A reader gets what CLng, CDbl and EsNumerico gave on the box's text, errors included.
TEST(ConteoTrabajo, ReadsTheTextOnceAsCLngWouldAndKeepsItsError) {
    setLocaleNumeros(QLocale::c());
    struct Caso {
        const char* texto;
        bool numerico;
        double numero;
        int32_t valor; // or the error number when `error` is set
        int error;
        int32_t caja; // as a number box with the limit 9999999 takes it
    };
    const Caso casos[] = {
        {"0", true, 0, 0, 0, 0},
        {"9999", true, 9999, 9999, 0, 9999},
        {" 12 ", true, 12, 12, 0, 12},
        {"2.5", true, 2.5, 2, 0, 2},
        {"3.5", true, 3.5, 4, 0, 4},
        {"-7", true, -7, -7, 0, -7},
        {"9999999", true, 9999999, 9999999, 0, 9999999},
        {"10000000", true, 10000000, 10000000, 0, 0},
        {"2147483647", true, 2147483647, 2147483647, 0, 0},
        {"99999999999", true, 99999999999.0, 0, 6, 0},
        {"", false, 0, 0, 13, 0},
        {"abc", false, 0, 0, 13, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        ConteoTrabajo conteo;
        conteo.leer(QStringLiteral("5"));
        conteo.leer(QString::fromUtf8(c.texto));
        EXPECT_EQ(conteo.numerico(), c.numerico);
        EXPECT_EQ(conteo.numero(), c.numero);
        EXPECT_EQ(conteo.valorHasta(9999999), c.caja);
        if (c.error == 0) {
            EXPECT_EQ(conteo.valor(), c.valor);
            EXPECT_EQ(conteo.valor(), CLng(QString::fromUtf8(c.texto)));
            continue;
        }
        for (int vez = 0; vez < 2; ++vez) { // every reader meets the error, not only the first
            try {
                (void)conteo.valor();
                ADD_FAILURE() << "no error";
            } catch (const ErrorEjecucion& e) {
                EXPECT_EQ(e.numero(), c.error);
            }
        }
    }
    // A later number clears the error.
    ConteoTrabajo conteo;
    conteo.leer(QStringLiteral("99999999999"));
    conteo.leer(QStringLiteral("3"));
    EXPECT_EQ(conteo.valor(), 3);
    restaurarLocaleNumeros();
}

// The text read comes back as it was, whether or not it is the count's own digits.
TEST(ConteoTrabajo, GivesBackTheTextItRead) {
    for (const char* texto : {"0", "12", "-7", "007", "+5", " 12 ", "2.5", "99999999999", "", "abc"}) {
        const ConteoTrabajo conteo{QString::fromUtf8(texto)};
        EXPECT_EQ(conteo.texto(), QString::fromUtf8(texto));
        EXPECT_TRUE(conteo == ConteoTrabajo(QString::fromUtf8(texto))) << texto;
    }
    EXPECT_FALSE(ConteoTrabajo(QStringLiteral("7")) == ConteoTrabajo(QStringLiteral("007")));
    EXPECT_FALSE(ConteoTrabajo(QStringLiteral("99999999999")) == ConteoTrabajo(QStringLiteral("88888888888")));
}
