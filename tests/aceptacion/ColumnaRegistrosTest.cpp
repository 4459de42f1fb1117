#include "support/Usuario.h"

#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/upDown/upDown.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>

namespace {

using ColumnaRegistros = Usuario;

// The record tools act on the record numbers: the preview's first column shows the largest one a job
// can have (six digits, bold, after the check box) whole, and its title.
TEST_F(ColumnaRegistros, ShowsSixDigitRecordNumbersWhole) {
    ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(2, 4));

    ListaReporte* lista = c<ListaReporte>("LWPrevia");
    ASSERT_EQ(lista->texto(4), QStringLiteral("000004"));
    const int ancho = lista->horizontalHeader()->sectionSize(0);
    QFont negrita = lista->font();
    negrita.setBold(true);
    const int casilla = lista->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, lista);
    EXPECT_GE(ancho, casilla + QFontMetrics(negrita).horizontalAdvance(QStringLiteral("999999")) + 8);
    // As the view itself measures its rows.
    EXPECT_GE(ancho, static_cast<QAbstractItemView*>(lista)->sizeHintForColumn(0));
    EXPECT_GE(ancho, lista->horizontalHeader()->sectionSizeHint(0));
    // The field columns share what is left of the list.
    EXPECT_NEAR(lista->anchoColumna(2) + lista->anchoColumna(3) + lista->anchoColumna(1), lista->anchoTwips(), 1.0);
}

} // namespace
