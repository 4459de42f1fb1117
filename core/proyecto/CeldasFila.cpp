/*
 * Splits a stored row at backslashes into cells that share one decoded buffer instead of each
 * copying its text.
 */
#include "core/proyecto/CeldasFila.h"

#include <algorithm>

TablaTextos::Fila CeldasFila::leer(const ValorProyecto& valor, int columnas) {
    m_cortes.clear();
    const qsizetype n = valor.size();
    for (qsizetype inicio = 0;;) {
        const qsizetype barra = valor.indexOf('\\', inicio);
        // m_cortes ends each piece: the position of every backslash, then the text's length.
        m_cortes.push_back(barra < 0 ? n : barra);
        if (barra < 0) {
            break;
        }
        inicio = barra + 1;
    }
    TablaTextos::Fila fila;
    if (columnas <= 0 || n == 0) {
        return fila;
    }
    // The block holds one reference of its own until every cell has taken one.
    QString::DataPointer bloque(QTypedArrayData<char16_t>::allocate(n + 1));
    char16_t* const texto = bloque.data();
    valor.decodificarEn(texto);
    const qsizetype cantidad = piezas();
    const qsizetype usadas = std::min<qsizetype>(cantidad, columnas);
    fila.reserve(size_t(usadas));
    for (qsizetype k = 0; k < usadas; ++k) {
        // The last column takes the final piece, so pieces between it and the earlier columns are
        // dropped when there are more pieces than columns.
        const qsizetype pieza = k == columnas - 1 ? cantidad - 1 : k;
        const qsizetype inicio = pieza == 0 ? 0 : m_cortes[size_t(pieza - 1)] + 1;
        const qsizetype fin = m_cortes[size_t(pieza)];
        // An empty piece gives no cell, so the row lists only filled columns, each with its index.
        if (fin == inicio) {
            continue;
        }
        texto[fin] = u'\0'; // the "\\" or the row's end: each cell ends as a string must
        QString::DataPointer celda(bloque);
        celda.ptr = texto + inicio;
        celda.size = fin - inicio;
        fila.push_back(TablaTextos::Celda{int(k), QString(std::move(celda))});
    }
    return fila;
}
