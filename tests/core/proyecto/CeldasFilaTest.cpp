/*
 * Checks CeldasFila, which splits a row value at backslashes into non-empty cells tagged with
 * their column. Its result is compared with a plain split, reading from Windows-1252 bytes and
 * from text, and piezas() reports the piece count of the last read. The cells must behave as
 * independent strings even though they are cut from one row.
 */
#include "core/proyecto/CeldasFila.h"
#include "core/base/Windows1252.h"

#include <gtest/gtest.h>

namespace {

// The obvious reading: each piece its own string, surplus pieces all landing in the last column.
TablaTextos::Fila esperadas(const QString& fila, int columnas) {
    const QStringList piezas = fila.split(u'\\');
    TablaTextos::Fila out;
    // Only the first columnas pieces count, and the last column takes the row's final piece:
    // "1\2\3" in two columns gives "1" and "3".
    for (qsizetype k = 0; k < std::min<qsizetype>(piezas.size(), columnas); ++k) {
        const QString& p = k == columnas - 1 ? piezas.back() : piezas[k];
        // Empty pieces give no cell, so "\medio\" in three columns yields only column 1.
        if (!p.isEmpty()) {
            out.push_back({int(k), p});
        }
    }
    return out;
}

TEST(CeldasFila, SameCellsAsEachPieceReadAlone) {
    const QString filas[] = {
        QStringLiteral("a"),
        QStringLiteral("uno\\dos\\tres"),
        QStringLiteral("\\\\"),
        QStringLiteral("\\medio\\"),
        QStringLiteral("x\\\\y\\\\\\z"),
        QStringLiteral("caf\u00E9 \u20AC\\se\u00F1a\\largo texto de m\u00E1s de diecis\u00E9is letras"),
        QStringLiteral("1\\2\\3\\4\\5\\6\\7\\8\\9\\10\\11\\12")};
    CeldasFila celdas;
    for (const QString& fila : filas) {
        const QByteArray bytes = codificarWindows1252(fila);
        for (const int columnas : {1, 2, 3, 5, 12, 40}) {
            const TablaTextos::Fila esperado = esperadas(fila, columnas);
            const qsizetype piezas = fila.count(u'\\') + 1;
            EXPECT_EQ(celdas.leer(ValorProyecto(QByteArrayView(bytes)), columnas), esperado)
                << fila.toStdString() << " " << columnas;
            // piezas() counts every piece of the row, whatever the number of columns.
            EXPECT_EQ(celdas.piezas(), piezas);
            const TablaTextos::Fila deTexto = celdas.leer(ValorProyecto(QStringView(fila)), columnas);
            EXPECT_EQ(deTexto, esperado) << fila.toStdString() << " " << columnas;
            EXPECT_EQ(celdas.piezas(), piezas);
            for (const TablaTextos::Celda& c : deTexto) {
                // This reads one unit past the cell's end, so each cell must end in a terminator
                // as an owned string does.
                EXPECT_EQ(c.texto.utf16()[c.texto.size()], u'\0') << "each cell ends as a string must";
            }
        }
    }
    // Empty input and zero columns both give no cells.
    EXPECT_TRUE(celdas.leer(ValorProyecto(QByteArrayView("")), 3).empty());
    EXPECT_TRUE(celdas.leer(ValorProyecto(QByteArrayView("a\\b")), 0).empty());
}

// The cells share their row's memory: changing, growing or outliving one leaves the others as read.
TEST(CeldasFila, CellsBehaveAsStringsOfTheirOwn) {
    CeldasFila celdas;
    TablaTextos::Fila fila = celdas.leer(ValorProyecto(QByteArrayView("uno\\dos\\tres\\cuatro")), 4);
    ASSERT_EQ(fila.size(), 4u);
    // Each change touches one cell; the checks after it show the others unchanged, so a cell must
    // stop sharing memory once written.
    fila[1].texto[0] = u'D';
    fila[0].texto += QStringLiteral(" y m\u00E1s");
    fila[2].texto.resize(1);
    EXPECT_EQ(fila[0].texto, QStringLiteral("uno y m\u00E1s"));
    EXPECT_EQ(fila[1].texto, QStringLiteral("Dos"));
    EXPECT_EQ(fila[2].texto, QStringLiteral("t"));
    EXPECT_EQ(fila[3].texto, QStringLiteral("cuatro"));

    QString ultima = fila[3].texto;
    const QString copia = ultima;
    fila.clear();
    // After the row is cleared, growing this copy at both ends must leave copia as it was read.
    ultima.append(QStringLiteral(" cinco seis siete ocho nueve diez"));
    ultima.prepend(u'0');
    EXPECT_EQ(ultima, QStringLiteral("0cuatro cinco seis siete ocho nueve diez"));
    EXPECT_EQ(copia, QStringLiteral("cuatro"));
}

} // namespace
