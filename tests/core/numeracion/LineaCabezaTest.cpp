/*
 * Checks that LineaCabeza, which builds the line shown for a head in a list, equals the text
 * composed from PartesDeCabeza and NumeroConRelleno. The cases cover extreme ranges, digit counts
 * past the repeat cap, odd fills and unknown placements. It also checks that LineasCabezas lists
 * heads in order. When asked, LineasCabezas shows the last head by the special name instead of its
 * own line.
 */
#include "core/numeracion/LineaCabeza.h"
#include "core/numeracion/Numeracion.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"

#include <gtest/gtest.h>

namespace {

// The line as the numbering's own pieces compose it: the text around the number by placement, the number
// filled to its digit count, an empty end shown as "0".
QString lineaCompuesta(const ClsCabezas& h, const QString& serie1, const QString& serie2, int colocacion) {
    OpcionesNumeracion o;
    o.serie1 = serie1;
    o.serie2 = serie2;
    // Only SerieAntes and SerieDespues map to their own placement; any other number, such as 7 or
    // -1, counts as series on both sides.
    o.colocacion = colocacion == SerieAntes     ? Colocacion::AntesDelNumero
                   : colocacion == SerieDespues ? Colocacion::DespuesDelNumero
                                                : Colocacion::AntesYDespues;
    const PartesTexto p = PartesDeCabeza(h, o);
    const auto extremo = [&](int32_t v) {
        const QString t = p.antes + NumeroConRelleno(QString::number(v), h.cifras(), h.reemplazo()) + p.despues;
        return t.isEmpty() ? QStringLiteral("0") : t;
    };
    // The line reads name, tab, a space, then both ends in brackets. For example, a head C1 from 1
    // to 10 with two digits gives C1, tab, " (01 | 10) ".
    return h.nombre() + QStringLiteral("\t (") + extremo(h.min()) + QStringLiteral(" | ") + extremo(h.max()) +
           QStringLiteral(") ");
}

} // namespace

// The head-list line is built in one text; it must stay the composition of the numbering's pieces.
TEST(LineaCabeza, SameAsTheComposedPiecesForOddHeads) {
    struct Caso {
        const char* caso;
        int32_t min, max, cifras;
        QString relleno, antes, despues, macro, serie1, serie2;
        int colocacion;
    };
    // Cases aim at the edges: both 32-bit ends and negative values against a small digit count.
    // They also use fills of zero, one and three characters, and digit counts of 33000 and 40000
    // past the repeat cap.
    const std::vector<Caso> casos = {
        {"empty head", 0, 0, 0, "", "", "", "", "", "", SerieAntes},
        {"negative values", -42, -7, 5, "0", "", "", "", "", "", SerieAntes},
        {"negative cut", -12345, 3, 3, "0", "", "", "", "", "", SerieAntes},
        {"32-bit ends", INT32_MIN, INT32_MAX, 12, "ab", "", "", "", "", "", SerieAntes},
        {"fill of three, odd gap", 5, 77, 8, "xyz", "A", "B", "", "", "", SerieAntes},
        {"digits past the repeat cap", 1, 2, 40000, "0", "", "", "", "", "", SerieAntes},
        {"long fill past the cap", 1, 2, 40000, "abc", "", "", "", "", "", SerieAntes},
        {"empty fill past the cap", 1, 2, 33000, "", "", "", "", "", "", SerieDespues},
        {"only series", 1, 2, 0, "0", "", "", "M", "[", "]", SerieAmbos},
        {"series after", 1, 9, 2, "0", "N\u00BA ", "-X", "M", "[", "]", SerieDespues},
        {"unknown placement is both", 1, 9, 2, "0", "N", "X", "M", "[", "]", 7},
        {"negative placement is both", 1, 9, 2, "0", "N", "X", "", "", "", -1},
        {"a\tb", 1, 2, 1, "0", "", "", "", "", "", SerieAntes},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        CabezaPtr h = NuevaCabezaVacia();
        h->setNombre(QString::fromUtf8(c.caso)); // the case's name is the head's
        h->setMin(c.min);
        h->setMax(c.max);
        h->setCifras(c.cifras);
        h->setReemplazo(c.relleno);
        h->setTexAntes(c.antes);
        h->setTextDespues(c.despues);
        h->setTexMacro(c.macro);
        // Both sides read the same head, so any difference lies in how LineaCabeza joins the
        // pieces, not in the pieces themselves.
        EXPECT_EQ(LineaCabeza(*h, c.serie1, c.serie2, c.colocacion),
                  lineaCompuesta(*h, c.serie1, c.serie2, c.colocacion));
    }
}

TEST(LineaCabeza, LinesOfAJobInOrderWithTheCopiesHeadByName) {
    std::vector<CabezaPtr> cabezas;
    for (int i = 1; i <= 3; ++i) {
        cabezas.push_back(NuevaCabezaVacia());
        cabezas.back()->setNombre(QStringLiteral("C%1").arg(i));
        cabezas.back()->setMin(i);
        cabezas.back()->setMax(i * 10);
        cabezas.back()->setCifras(2);
    }
    const QStringList todas = {QStringLiteral("C1\t (01 | 10) "), QStringLiteral("C2\t (02 | 20) "),
                               QStringLiteral("C3\t (03 | 30) ")};
    EXPECT_EQ(LineasCabezas(cabezas, QString(), QString(), SerieAntes, false), todas);
    // With true, the last head's line is replaced by kNombreEspecial while the others stay. An
    // empty list stays empty, and a single head leaves only the special name.
    EXPECT_EQ(LineasCabezas(cabezas, QString(), QString(), SerieAntes, true),
              (QStringList{todas[0], todas[1], kNombreEspecial}));
    EXPECT_EQ(LineasCabezas({}, QString(), QString(), SerieAntes, true), QStringList());
    EXPECT_EQ(LineasCabezas({cabezas[0]}, QString(), QString(), SerieAntes, true), QStringList{kNombreEspecial});
}
