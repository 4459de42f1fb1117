// A head's own values into the editors' state, as a click on the head loads them.
#include "app/paso2/cabezas/CargaCabeza.h"

#include "core/base/Numeros.h"
#include "core/trabajo/ClsCabezas.h"
#include "core/trabajo/EditorCabeza.h"
#include "core/trabajo/SerieTrabajo.h"
#include "core/trabajo/factory.h"

#include <gtest/gtest.h>

TEST(CargaCabeza, AHeadWithARangeGivesItsOwnValuesAndLeavesTheEndToFollow) {
    CabezaPtr h = NuevaCabezaVacia();
    h->setMin(5);
    h->setMax(14);
    // A count far beyond what the digit box holds.
    h->setCifras(12345678);
    h->setTexAntes(QStringLiteral("N-"));
    h->setTextDespues(QStringLiteral("/a"));
    h->setReemplazo(QStringLiteral("x"));
    // Three decimals come back as the text of 12.5.
    h->setPosX(12.504);
    h->setPosY(3);
    h->setSalto(2);
    EditorCabeza ed;
    // The end box already holds 99; a head with a range leaves it so the end can follow the start.
    ed.fin.leer(QStringLiteral("99"));
    ed.autoCifras = false;
    SerieTrabajo serie;
    serie.incX = QStringLiteral("4");
    // A head with a range returns true.
    ASSERT_TRUE(CargarCabezaEnEditor(*h, ed, serie));
    EXPECT_EQ(ed.inicio.texto(), "5");
    EXPECT_EQ(ed.fin.texto(), "99");
    EXPECT_EQ(ed.cifras.texto(), "9999999"); // as far as its box goes
    EXPECT_EQ(ed.textoAntes, "N-");
    EXPECT_EQ(ed.textoDespues, "/a");
    EXPECT_EQ(ed.relleno, "x");
    EXPECT_EQ(ed.salto.texto(), "2");
    EXPECT_FALSE(ed.autoCifras);
    EXPECT_EQ(serie.posX, TextoNumero(12.5));
    EXPECT_EQ(serie.posY, "3");
    EXPECT_EQ(serie.incX, "4"); // the increments are not the head's
}

// A head counts as having a range when its start or its end is nonzero. With both 0 the call
// returns false, sets the end and all four position and increment texts to 0, and turns the fill
// to 0 unless it is a single space; with a range the fill becomes the head's own 7.
TEST(CargaCabeza, AHeadWithoutARangeSetsZerosAndKeepsASpaceFill) {
    const struct {
        int32_t min, max;
        const char* relleno;
        bool conRango;
        const char* rellenoDespues;
    } casos[] = {
        {0, 0, " ", false, " "},
        {0, 0, "x", false, "0"},
        {0, 9, "x", true, "7"},
        {5, 0, "x", true, "7"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.min << " " << caso.max << " '" << caso.relleno << "'");
        CabezaPtr h = NuevaCabezaVacia();
        h->setMin(caso.min);
        h->setMax(caso.max);
        h->setReemplazo(QStringLiteral("7"));
        EditorCabeza ed;
        ed.inicio.leer(QStringLiteral("17"));
        ed.fin.leer(QStringLiteral("21"));
        ed.relleno = QString::fromLatin1(caso.relleno);
        SerieTrabajo serie;
        serie.posX = serie.posY = serie.incX = serie.incY = QStringLiteral("8");
        EXPECT_EQ(CargarCabezaEnEditor(*h, ed, serie), caso.conRango);
        EXPECT_EQ(ed.relleno, caso.rellenoDespues);
        // The start box shows the head's start in every case, with a range or without.
        EXPECT_EQ(ed.inicio.texto(), QString::number(caso.min));
        if (!caso.conRango) {
            EXPECT_EQ(ed.fin.texto(), "0");
            for (const QString& posicion : {serie.posX, serie.posY, serie.incX, serie.incY}) {
                EXPECT_EQ(posicion, "0");
            }
        }
    }
}
