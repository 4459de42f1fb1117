/*
 * Checks the heads the factory builds: the starting values of an empty head, which NuevaCabeza
 * arguments are kept and which are ignored, setters that store values without range checks, and
 * CopiasCabezas producing independent copies. Heads are held through CabezaPtr and compared by
 * value with operator==.
 */
#include "core/trabajo/factory.h"

#include <gtest/gtest.h>

TEST(Cabeza, NuevaCabezaEmptyHeadReadsItsStartingValues) {
    // An empty head starts at 4 digits with the replacement "0"; every other number is zero, every
    // text is empty, and there is no font object.
    const CabezaPtr c = NuevaCabezaVacia();
    EXPECT_EQ(c->min(), 0);
    EXPECT_EQ(c->max(), 0);
    EXPECT_EQ(c->salto(), 0);
    EXPECT_EQ(c->cifras(), 4);
    EXPECT_EQ(c->reemplazo(), QStringLiteral("0"));
    EXPECT_EQ(c->posX(), 0);
    EXPECT_EQ(c->posY(), 0);
    EXPECT_EQ(c->Grados(), 0);
    EXPECT_FALSE(c->Imprimible());
    EXPECT_FALSE(c->Bold());
    EXPECT_EQ(c->mifuente(), nullptr);
    for (const QString& t :
         {c->nombre(), c->Especial(), c->texAntes(), c->textDespues(), c->texAntesMacro(), c->textDespuesMacro(),
          c->texMacro(), c->Fuente(), c->TextoAnterior(), c->TextoPosterior()}) {
        EXPECT_TRUE(t.isEmpty());
    }
}

TEST(Cabeza, NuevaCabezaIgnoresTheFormatArgumentsAndKeepsTheOthers) {
    const int32_t min = 5, max = 9, siete = 7, color = 255;
    const uint8_t grados = 90;
    const float tam = 12;
    const bool si = true;
    // The format arguments (name, position, angle, step, digits, replacement) come back at their
    // defaults; min, max, the special text and the printable flag are kept.
    const CabezaPtr c = NuevaCabeza(nullptr, min, max, QStringLiteral("A"), QStringLiteral("E"), QStringLiteral("x"),
                                    QStringLiteral("7"), QStringLiteral("nombre"), siete, siete, grados,
                                    QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("C"), color, tam,
                                    QStringLiteral("Arial"), siete, siete, si, si, QStringLiteral("|O"), siete);
    EXPECT_EQ(c->cifras(), 4);
    EXPECT_EQ(c->reemplazo(), QStringLiteral("0"));
    EXPECT_TRUE(c->nombre().isEmpty());
    EXPECT_EQ(c->posX(), 0);
    EXPECT_EQ(c->posY(), 0);
    EXPECT_EQ(c->Grados(), 0);
    EXPECT_EQ(c->salto(), 0);
    EXPECT_EQ(c->min(), 5);
    EXPECT_EQ(c->max(), 9);
    EXPECT_EQ(c->Especial(), QStringLiteral("|O"));
    EXPECT_TRUE(c->Imprimible());
    // The letters show which text arguments feed each composite text: A to D go before, B to E go
    // after.
    EXPECT_EQ(c->TextoAnterior(), QStringLiteral("ABCD"));
    EXPECT_EQ(c->TextoPosterior(), QStringLiteral("BCDE"));
}

// Min above max and negative digits or step are all stored as given, so the head itself enforces
// no range.
TEST(Cabeza, ClsCabezasStoresValuesUnchecked) {
    const CabezaPtr c = NuevaCabezaVacia();
    c->setMin(10);
    c->setMax(2);
    c->setCifras(-7);
    c->setSalto(-3);
    EXPECT_EQ(c->min(), 10);
    EXPECT_EQ(c->max(), 2);
    EXPECT_EQ(c->cifras(), -7);
    EXPECT_EQ(c->salto(), -3);
}

TEST(Cabeza, NuevaCabezaEmptyHeadIsTheHeadMadeFromZerosAndEmptyTexts) {
    const int32_t cero = 0;
    const uint8_t ceroByte = 0;
    const float ceroReal = 0;
    const bool no = false;
    const QString vacio;
    const CabezaPtr hecha = NuevaCabeza(nullptr, cero, cero, vacio, vacio, vacio, vacio, vacio, cero, cero, ceroByte,
                                        vacio, vacio, vacio, cero, ceroReal, vacio, cero, cero, no, no, vacio, cero);
    // The empty head equals one built from zeros and empty texts, and its name is a null QString,
    // not merely an empty one.
    EXPECT_EQ(*NuevaCabezaVacia(), *hecha);
    EXPECT_TRUE(NuevaCabezaVacia()->nombre().isNull());
}

// The job's own heads for editing: equal to the file's, apart from them, and a missing head stays missing.
TEST(Cabeza, CopiasCabezasAreEqualAndApart) {
    std::vector<CabezaPtr> leidas = NuevasCabezasVacias(3);
    leidas[0]->setNombre(QStringLiteral("Factura"));
    leidas[0]->setTexAntes(QStringLiteral("N\u00BA "));
    leidas[0]->setMax(250);
    // A null slot checks that a missing head stays null in the copies.
    leidas[1].reset();
    leidas[2]->setReemplazo(QStringLiteral("*"));
    leidas[2]->setPosX(12.5);

    std::vector<CabezaPtr> copias = CopiasCabezas(leidas);
    ASSERT_EQ(copias.size(), 3u);
    EXPECT_EQ(copias[1], nullptr);
    for (size_t i : {0u, 2u}) {
        ASSERT_NE(copias[i], nullptr);
        // The pointers are distinct but the contents are equal, so renaming copy 0 leaves the
        // original unchanged.
        EXPECT_NE(copias[i].get(), leidas[i].get());
        EXPECT_EQ(*copias[i], *leidas[i]);
    }
    copias[0]->setNombre(QStringLiteral("Recibo"));
    EXPECT_EQ(leidas[0]->nombre(), QStringLiteral("Factura"));
    // The copies outlive the heads they were made from.
    leidas.clear();
    EXPECT_EQ(copias[2]->reemplazo(), QStringLiteral("*"));
    EXPECT_TRUE(CopiasCabezas({}).empty());
}
