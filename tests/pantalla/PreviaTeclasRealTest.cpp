// The preview's marks by the keyboard: Space toggles the current record's mark whichever of its cells the
// cursor is on (after a click on any column, after the arrows), the mark is drawn, and a screen reader on
// any cell of a record hears its number and its mark.
#include "pantalla/PasosReales.h"

#include "support/LectorPantalla.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ListaReporte/ModeloReporte.h"

#include <QAccessible>
#include <QHeaderView>

namespace {

class PreviaTeclas : public PasosReales {
protected:
    void SetUp() override {
        PasosReales::SetUp();
        ASSERT_NO_FATAL_FAILURE(pasoTresConRaton(2, 5));
        lista = c<ListaReporte>("LWPrevia");
        ASSERT_EQ(lista->cantidad(), 5);
        ASSERT_EQ(lista->cantidadColumnas(), 3);
    }

    // A point on the cell's text: the right part of the cell, clear of the first column's check box.
    QPoint enTexto(int fila, int columna) const {
        const QRect r = lista->visualRect(lista->modelo().index(fila, columna));
        return QPoint(r.right() - 12, r.center().y());
    }
    // How the record's mark is drawn: its first cell as the screen shows it.
    QImage casilla(int fila) const {
        const QRect r = lista->visualRect(lista->modelo().index(fila, 0));
        return lista->viewport()->grab(QRect(r.left(), r.top(), r.height() + 4, r.height())).toImage();
    }
    void espacio() {
        EntradaReal::tecla(XK_space);
        EntradaReal::procesar(50);
    }

    ListaReporte* lista = nullptr;
};

TEST_F(PreviaTeclas, SpaceAfterAClickOnAnyColumnTogglesTheRecordAndShowsIt) {
    for (int columna = 0; columna < 3; ++columna) {
        const int fila = columna + 1;
        SCOPED_TRACE("column " + std::to_string(columna));
        EntradaReal::clicEn(lista->viewport(), enTexto(fila, columna));
        ASSERT_TRUE(EntradaReal::esperarHasta([this, fila] { return lista->itemSeleccionado() == fila + 1; }));
        ASSERT_TRUE(lista->marcado(fila + 1)) << "the click on the text changed the mark";
        const QImage marcada = casilla(fila);
        espacio();
        EXPECT_FALSE(lista->marcado(fila + 1));
        EXPECT_NE(casilla(fila), marcada) << "the cleared mark is not drawn";
        espacio();
        EXPECT_TRUE(lista->marcado(fila + 1));
        EXPECT_EQ(casilla(fila), marcada);
    }
    // Only the records under the cursor changed.
    EXPECT_TRUE(lista->marcado(1));
    EXPECT_TRUE(lista->marcado(5));
}

TEST_F(PreviaTeclas, SpaceAfterTheArrowsTogglesTheRecordTheyReached) {
    EntradaReal::clicEn(lista->viewport(), enTexto(0, 2));
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return lista->itemSeleccionado() == 1; }));
    EntradaReal::tecla(XK_Down);
    EntradaReal::tecla(XK_Down);
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return lista->itemSeleccionado() == 3; }));
    espacio();
    EXPECT_FALSE(lista->marcado(3));
    EntradaReal::tecla(XK_Left);
    EntradaReal::tecla(XK_Up);
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return lista->itemSeleccionado() == 2; }));
    espacio();
    EXPECT_FALSE(lista->marcado(2));
    for (int i : {1, 4, 5}) {
        EXPECT_TRUE(lista->marcado(i)) << i;
    }
}

TEST_F(PreviaTeclas, AReaderOnAnyCellOfARecordHearsItsNumberAndMark) {
    LectorPantalla lector;
    EntradaReal::clicEn(lista->viewport(), enTexto(2, 2));
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return lista->itemSeleccionado() == 3; }));
    espacio();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(lista);
    ASSERT_TRUE(a);
    for (int columna : {1, 2}) {
        QAccessibleInterface* celda = a->tableInterface()->cellAt(2, columna);
        ASSERT_TRUE(celda);
        EXPECT_EQ(celda->text(QAccessible::Description), QStringLiteral("000003")) << columna;
        EXPECT_TRUE(celda->state().checkable) << columna;
        EXPECT_FALSE(celda->state().checked) << columna;
        EXPECT_TRUE(a->tableInterface()->cellAt(1, columna)->state().checked) << columna;
    }
    // The cell the cursor is on is the one a reader is told of.
    QAccessibleInterface* actual = a->focusChild();
    ASSERT_TRUE(actual);
    EXPECT_EQ(actual->text(QAccessible::Description), QStringLiteral("000003"));
    EXPECT_FALSE(actual->state().checked);
}

} // namespace
