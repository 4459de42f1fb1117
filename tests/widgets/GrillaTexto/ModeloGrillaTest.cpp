#include "widgets/GrillaTexto/ModeloGrilla.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct Aviso {
    int fila1, columna1, fila2, columna2;
    bool operator==(const Aviso&) const = default;
};

std::vector<Aviso> avisos(const QSignalSpy& espia) {
    std::vector<Aviso> r;
    for (const QList<QVariant>& a : espia) {
        const auto i = a.at(0).value<QModelIndex>();
        const auto j = a.at(1).value<QModelIndex>();
        r.push_back({i.row(), i.column(), j.row(), j.column()});
    }
    return r;
}

// Cells set in a batch reach the views once, as the block they span, when the outermost batch ends.
TEST(ModeloGrilla, ABatchTellsTheViewsOnceForTheBlockItSet) {
    ModeloGrilla m;
    m.setFilas(10);
    m.setColumnas(4);
    QSignalSpy espia(&m, &QAbstractItemModel::dataChanged);
    m.iniciarLote();
    m.setTexto(5, 1, QStringLiteral("a"));
    m.iniciarLote();
    m.setTexto(2, 3, QStringLiteral("b"));
    m.setTexto(7, 0, QString());
    m.terminarLote();
    EXPECT_EQ(espia.count(), 0) << "an inner batch does not end the outer one";
    m.setTexto(12, 0, QStringLiteral("outside"));
    m.terminarLote();
    EXPECT_EQ(avisos(espia), (std::vector<Aviso>{{2, 0, 7, 3}}));
    EXPECT_EQ(m.texto(5, 1), "a");
    EXPECT_EQ(m.texto(2, 3), "b");

    // An empty batch tells nothing; after a batch each cell is told again on its own.
    espia.clear();
    m.iniciarLote();
    m.terminarLote();
    m.terminarLote(); // one end too many changes nothing
    EXPECT_TRUE(espia.isEmpty());
    m.setTexto(1, 1, QStringLiteral("c"));
    EXPECT_EQ(avisos(espia), (std::vector<Aviso>{{1, 1, 1, 1}}));

    // A table shrunk inside the batch is told only of what is left of the block.
    espia.clear();
    m.iniciarLote();
    m.setTexto(9, 3, QStringLiteral("d"));
    m.setTexto(3, 1, QStringLiteral("e"));
    m.setFilas(5);
    m.terminarLote();
    EXPECT_EQ(avisos(espia), (std::vector<Aviso>{{3, 1, 4, 3}}));
}

} // namespace
