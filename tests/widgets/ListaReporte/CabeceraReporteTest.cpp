#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ListaReporte/ModeloReporte.h"

#include <QHeaderView>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The header's size and the second title's as a plain header works them out, measuring every title again.
std::pair<QSize, int> Tamanos(const QHeaderView& cabecera) {
    return {cabecera.sizeHint(), cabecera.sectionSizeHint(1)};
}

std::pair<QSize, int> TamanosEsperados(ListaReporte& lista) {
    const QHeaderView* propia = lista.horizontalHeader();
    QHeaderView cabecera(Qt::Horizontal);
    cabecera.setStyle(propia->style());
    cabecera.setFont(propia->font());
    cabecera.setSortIndicatorShown(propia->isSortIndicatorShown());
    cabecera.setModel(&lista.modelo());
    return Tamanos(cabecera);
}

} // namespace

// The header's height and each title's width follow whatever the titles are measured with: titles that
// change (to two or three lines, or longer), a larger font, the other desktop style and the sort
// indicator, each after the header has measured the titles it showed before.
TEST(CabeceraReporte, SizesFollowTitlesFontStyleAndSortIndicator) {
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("windows")));
    QWidget ventana;
    ventana.resize(500, 200);
    ListaReporte lista(&ventana);
    lista.setGeometry(0, 0, 500, 200);
    for (int c = 0; c < 250; ++c) {
        lista.agregarColumna(QStringLiteral("Campo %1").arg(c), 60 * 15);
    }
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    QHeaderView* cabecera = lista.horizontalHeader();
    const int altoUnaLinea = cabecera->sizeHint().height();
    EXPECT_EQ(Tamanos(*cabecera), TamanosEsperados(lista));

    const std::pair<const char*, std::function<void()>> cambios[] = {
        {"a title of two lines", [&] { lista.setTextoColumna(2, QStringLiteral("Nombre\ncompleto")); }},
        {"a title of three lines among the last",
         [&] { lista.setTextoColumna(249, QStringLiteral("uno\ndos\ntres")); }},
        {"a longer title", [&] { lista.setTextoColumna(1, QStringLiteral("Registros de la serie principal")); }},
        {"a larger font", [&] { cabecera->setFont(QFont(QStringLiteral("Tahoma"), 16)); }},
        {"the windows style", [&] { cabecera->setStyle(windows.get()); }},
        {"the sort indicator", [&] { cabecera->setSortIndicatorShown(true); }},
        {"the titles of two lines gone",
         [&] {
             lista.setTextoColumna(2, QStringLiteral("Campo 1"));
             lista.setTextoColumna(249, QStringLiteral("Campo 248"));
         }},
    };
    for (const auto& cambio : cambios) {
        cambio.second();
        // A new style or sort indicator alone leaves Qt's header with the size it had; a title's change
        // makes it measure again.
        lista.setTextoColumna(1, lista.textoColumna(1));
        EXPECT_EQ(Tamanos(*cabecera), TamanosEsperados(lista)) << cambio.first;
    }
    // The list gives its header the height it asks for.
    EXPECT_GT(cabecera->height(), altoUnaLinea);
    EXPECT_EQ(cabecera->height(), cabecera->sizeHint().height());
}
