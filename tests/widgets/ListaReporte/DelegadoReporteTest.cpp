#include "widgets/ListaReporte/DelegadoReporte.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ListaReporte/ModeloReporte.h"

#include <QImage>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A list with a check-box column and two text columns, in a window of its own.
struct Lista {
    QWidget ventana;
    ListaReporte lista{&ventana};
    Lista() {
        ventana.resize(420, 260);
        lista.setGeometry(0, 0, 420, 260);
        lista.agregarColumna(QStringLiteral("Registros"), 70 * 15);
        lista.agregarColumna(QStringLiteral("Campo1"), 45 * 15);
        lista.agregarColumna(QStringLiteral("Otro campo"), 120 * 15);
    }
    // The list's rows as the user sees them, painted by `delegado`.
    QImage pintada(QAbstractItemDelegate* delegado) {
        lista.setItemDelegate(delegado);
        return lista.viewport()->grab().toImage();
    }
};

} // namespace

// Every kind of cell the lists show looks the same as the style's own painting: checked and unchecked, bold,
// coloured, selected, current, texts that fit, are cut with an ellipsis or are empty, columns narrower than
// their text or check box, the list with or without focus, in the default font and the windows' own, in
// both of Qt's desktop styles.
TEST(DelegadoReporte, PaintsEveryCellAsTheStyleDoes) {
    const QString textos[] = {QStringLiteral("N\u00BA 00001"), QStringLiteral("un texto largo que no cabe"), QString(),
                              QStringLiteral("x"), QStringLiteral("\u00E1\u00E9\u00ED \u00F1")};
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("windows")));
    for (QStyle* estilo : {static_cast<QStyle*>(nullptr), windows.get()}) {
        for (const bool casillas : {true, false}) {
            for (const bool foco : {false, true}) {
                Lista l;
                if (estilo) {
                    l.lista.setStyle(estilo);
                }
                if (foco) {
                    l.lista.setFont(QFont(QStringLiteral("Tahoma"), 9)); // the windows' own font
                }
                l.lista.setCasillas(casillas);
                for (int i = 0; i < 10; ++i) {
                    const int fila = l.lista.agregar(textos[i % 5]);
                    l.lista.setSubItem(fila, 1, textos[(i + 1) % 5]);
                    l.lista.setSubItem(fila, 2, textos[(i + 2) % 5]);
                    l.lista.setMarcado(fila, i % 3 != 0);
                    l.lista.setNegrita(fila, i % 2 == 0);
                    if (i % 4 == 1) {
                        l.lista.setColorTexto(fila, 0x0000FFu);
                    }
                }
                l.lista.setAnchoColumna(2, 12 * 15); // narrower than its text
                if (foco) {
                    l.lista.setAnchoColumna(1, 10 * 15); // narrower than its check box
                }
                l.lista.setSeleccionado(3, true);
                l.lista.setSeleccionado(4, true);
                l.lista.setCurrentIndex(l.lista.modelo().index(4, 1));
                l.ventana.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&l.ventana));
                if (foco) {
                    l.ventana.activateWindow();
                    l.lista.setFocus();
                }
                const QImage delEstilo = l.pintada(new QStyledItemDelegate(&l.lista));
                const QImage propia = l.pintada(new DelegadoReporte(&l.lista));
                EXPECT_EQ(delEstilo, propia)
                    << l.lista.style()->name().toStdString() << ", check boxes " << casillas << ", focus " << foco;
            }
        }
    }
}
