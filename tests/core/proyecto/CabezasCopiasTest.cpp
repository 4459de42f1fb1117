/*
 * Checks the copies string that CadenaCopias builds: a leading bar, then ten slots with a blank in
 * each empty one. DividirCopias splits it so label k sits at index k. EtiquetaCopiaValida removes
 * bars from a label, and EtiquetaCopiaPredeterminada names copies 0 to 9 and gives nothing past
 * them.
 */
#include "core/proyecto/CadenaCopias.h"

#include <gtest/gtest.h>

TEST(CabezasCopias, StringOfTenLabels) {
    struct Caso {
        QStringList etiquetas;
        QString cadena;
    };
    const std::vector<Caso> casos = {
        {{QStringLiteral("ORIGINAL"), QStringLiteral("DUPLICADO"), QStringLiteral("TRIPLICADO")},
         QStringLiteral("|ORIGINAL|DUPLICADO|TRIPLICADO| | | | | | | ")},
        {{}, QStringLiteral("| | | | | | | | | | ")},
        {{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("TRIPLICADO")},
         QStringLiteral("|A|B|TRIPLICADO| | | | | | | ")},
        // A hidden box counts as empty even when it holds text.
        {{QStringLiteral("A"), QString(), QStringLiteral("C")}, QStringLiteral("|A| |C| | | | | | | ")},
    };
    for (const Caso& c : casos) {
        const QString s = CadenaCopias(c.etiquetas);
        EXPECT_EQ(s, c.cadena);
        const QStringList partes = DividirCopias(s);
        // The eleven parts are an empty one before the first bar, then the ten slots.
        ASSERT_EQ(partes.size(), 11);
        EXPECT_TRUE(partes.at(0).isEmpty());
    }
}

TEST(CabezasCopias, SplitGivesLabelOfCopyK) {
    const QStringList p = DividirCopias(QStringLiteral("|A|B|TRIPLICADO| | | | | | | "));
    EXPECT_EQ(p.at(1), QStringLiteral("A"));
    EXPECT_EQ(p.at(3), QStringLiteral("TRIPLICADO"));
    EXPECT_EQ(p.at(10), QStringLiteral(" "));
    // An empty string splits into a single empty part, not eleven.
    EXPECT_EQ(DividirCopias(QString()).size(), 1);
}

TEST(CabezasCopias, BarIsRefusedInALabelSoLaterLabelsKeepTheirPlace) {
    EXPECT_EQ(EtiquetaCopiaValida(QStringLiteral("CO|PIA|")), QStringLiteral("COPIA"));
    // Had the bar stayed, "A|X" would fill two slots and push B to index 3.
    const QString s = CadenaCopias({EtiquetaCopiaValida(QStringLiteral("A|X")), QStringLiteral("B")});
    EXPECT_EQ(DividirCopias(s).at(2), QStringLiteral("B"));
}

TEST(CabezasCopias, DefaultLabels) {
    EXPECT_EQ(EtiquetaCopiaPredeterminada(0), QStringLiteral("ORIGINAL"));
    EXPECT_EQ(EtiquetaCopiaPredeterminada(8), QStringLiteral("NANOPLICADO"));
    EXPECT_EQ(EtiquetaCopiaPredeterminada(9), QStringLiteral("DECUPLICADO"));
    EXPECT_TRUE(EtiquetaCopiaPredeterminada(10).isEmpty());
}
