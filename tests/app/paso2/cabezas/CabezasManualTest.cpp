/*
 * Tests the plain functions behind manual assignment, without a window. FinDelRango works out a
 * range's last number from its start, the page count and a step, and throws ErrorEjecucion when
 * that end overflows 32 bits. AplicarManualUna copies a whole ParametrosManual onto one head.
 * AplicarManualVarias, used when several heads are assigned, leaves the text before and the
 * position alone but still sets the text after, the fill, the end and the step. AvisoCambioCifras
 * remembers the last digit count and returns a warning only when the count changes.
 */
#include "app/paso2/cabezas/AsignacionManual.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"
#include "core/trabajo/factory.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(CabezasManual, EndOfTheRange) {
    struct Caso {
        int32_t inicio, paginas, salto;
        bool manual;
        int32_t fin;
    };
    // With manual steps the end is start plus (pages minus 1) times step: 1 + 9 × 3 = 28. A step
    // of 0 counts as 1, giving 10. Without manual steps the step is ignored, so 995 over 10 pages
    // ends at 1004, and one page ends where it starts.
    const std::vector<Caso> casos = {
        {1, 10, 3, true, 28}, {2, 10, 3, true, 29}, {3, 10, 3, true, 30},      {1, 10, 3, false, 10},
        {1, 10, 1, true, 10}, {1, 10, 0, true, 10}, {995, 10, 0, false, 1004}, {5, 1, 7, true, 5},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FinDelRango(c.inicio, c.paginas, c.salto, c.manual), c.fin) << c.inicio << " " << c.salto;
    // 1 + 99998 × 30000 does not fit in 32 bits.
    EXPECT_THROW(FinDelRango(1, 99999, 30000, true), ErrorEjecucion);
    // Even one page past INT32_MAX overflows.
    EXPECT_THROW(FinDelRango(INT32_MAX, 2, 0, false), ErrorEjecucion);
}

TEST(CabezasManual, ThreeOneHeadAppliesWithStepThree) {
    const std::vector<std::pair<int32_t, int32_t>> esperado = {{1, 28}, {2, 29}, {3, 30}};
    for (int32_t inicio = 1; inicio <= 3; ++inicio) {
        CabezaPtr h = NuevaCabezaVacia();
        ParametrosManual p;
        p.salto.leer(QStringLiteral("3"));
        p.inicio = inicio;
        // The end comes from FinDelRango, so starts 1, 2 and 3 give ends 28, 29 and 30.
        p.fin = FinDelRango(inicio, 10, 3, true);
        p.cifras = 2;
        AplicarManualUna(*h, p);
        EXPECT_EQ(std::make_pair(h->min(), h->max()), esperado[size_t(inicio - 1)]);
        EXPECT_EQ(h->salto(), 3);
        EXPECT_EQ(h->cifras(), 2);
    }
}

TEST(CabezasManual, SeveralHeadsKeepTheirOwnTextsAndPositions) {
    // The English locale makes "12.5" read as 12.5; restoring it at the end keeps other tests from
    // seeing it.
    setLocaleNumeros(QLocale(QLocale::English));
    CabezaPtr h = NuevaCabezaVacia();
    h->setTexAntes(QStringLiteral("OLD"));
    h->setPosX(4);
    ParametrosManual p;
    p.salto.leer(QStringLiteral("3"));
    p.inicio = 1;
    p.fin = 28;
    p.antes = QStringLiteral("N-");
    p.despues = QStringLiteral("-X");
    p.relleno = QStringLiteral(" ");
    p.cifras = 5;
    p.posX = QStringLiteral("12.5");
    AplicarManualVarias(*h, p);
    EXPECT_EQ(h->texAntes(), QStringLiteral("OLD"));
    EXPECT_EQ(h->textDespues(), QStringLiteral("-X"));
    EXPECT_EQ(h->reemplazo(), QStringLiteral(" "));
    EXPECT_EQ(h->posX(), 4);
    EXPECT_EQ(h->max(), 28);
    EXPECT_EQ(h->salto(), 3);

    // The one-head form also writes the text before and X; posY, never set in p, leaves Y at its
    // 0.
    AplicarManualUna(*h, p);
    EXPECT_EQ(h->texAntes(), QStringLiteral("N-"));
    EXPECT_EQ(h->posX(), 12.5);
    EXPECT_EQ(h->posY(), 0);
    restaurarLocaleNumeros();
}

TEST(CabezasManual, StepOrPositionThatIsNoNumberLeavesTheField) {
    CabezaPtr h = NuevaCabezaVacia();
    h->setSalto(4);
    h->setPosX(7);
    h->setPosY(8);
    ParametrosManual p;
    p.salto.leer(QStringLiteral("x"));
    p.posX = QString();
    p.posY = QStringLiteral("abc");
    p.inicio = 1;
    p.fin = 10;
    // A step that is no number, an empty X and a non-numeric Y each leave their field unchanged,
    // while the end still takes p.fin.
    AplicarManualUna(*h, p);
    EXPECT_EQ(h->salto(), 4);
    EXPECT_EQ(h->posX(), 7);
    EXPECT_EQ(h->posY(), 8);
    EXPECT_EQ(h->max(), 10);
}

TEST(CabezasManual, DigitCountWarningSequence) {
    std::optional<ConteoTrabajo> ultimas;
    // ultimas holds the last count seen; the first call only records it and returns no warning.
    EXPECT_FALSE(AvisoCambioCifras(ultimas, ConteoTrabajo(QStringLiteral("4"))));
    ASSERT_TRUE(ultimas);
    EXPECT_EQ(ultimas->texto(), QStringLiteral("4"));
    // A change returns a warning beginning with ¡Atención that quotes the old count before the new
    // one, and records the new one.
    const auto aviso = AvisoCambioCifras(ultimas, ConteoTrabajo(QStringLiteral("5")));
    ASSERT_TRUE(aviso);
    EXPECT_TRUE(aviso->contains(QStringLiteral(" 4 ")));
    EXPECT_LT(aviso->indexOf(QStringLiteral(" 4 ")), aviso->indexOf(QStringLiteral(" 5 ")));
    EXPECT_TRUE(aviso->startsWith(QStringLiteral("¡Atención")));
    EXPECT_EQ(ultimas->texto(), QStringLiteral("5"));
    // Repeating the recorded count gives no warning.
    EXPECT_FALSE(AvisoCambioCifras(ultimas, ConteoTrabajo(QStringLiteral("5"))));
    // A count the box keeps as typed beyond 32 bits is quoted so, and told from another one.
    const auto largo = AvisoCambioCifras(ultimas, ConteoTrabajo(QStringLiteral("99999999999")));
    ASSERT_TRUE(largo);
    EXPECT_TRUE(largo->contains(QStringLiteral(" 99999999999 ")));
    // 88888888888 differs from the recorded 99999999999, so it still warns, though both are past
    // 32 bits.
    EXPECT_TRUE(AvisoCambioCifras(ultimas, ConteoTrabajo(QStringLiteral("88888888888"))));
}
