/*
 * Keeps one row of column texts per record: agregar adds a row holding the item text and returns
 * its index, setTexto fills columns, anexarTexto reads them.
 */
#include "core/numeracion/FuenteTextos.h"

void FuenteTextos::anexarTexto(int32_t registro, int columna, QString& destino) const {
    // Out-of-range records and columns append nothing.
    if (registro < 0 || size_t(registro) >= m_textos.size() || columna < 0) {
        return;
    }
    const QStringList& fila = m_textos[size_t(registro)];
    if (columna < fila.size()) {
        destino.append(fila[columna]);
    }
}

void FuenteTextos::setTexto(int32_t registro, int columna, const QString& texto) {
    if (registro < 0 || size_t(registro) >= m_textos.size() || columna < 0) {
        return;
    }
    QStringList& fila = m_textos[size_t(registro)];
    // Pads with empty texts, so setting column 3 of a one-text row leaves columns 1 and 2 empty.
    while (fila.size() <= columna) {
        fila.append(QString());
    }
    fila[columna] = texto;
}

int32_t FuenteTextos::agregar(const QString& texto) {
    m_textos.push_back(QStringList{texto});
    return int32_t(m_textos.size() - 1);
}
