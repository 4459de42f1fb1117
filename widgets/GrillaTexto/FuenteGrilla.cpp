/*
 * Serves record texts straight from the grid: column 0 gives the record's number counted from one,
 * and column c gives the grid's column c − 1.
 */
#include "widgets/GrillaTexto/FuenteGrilla.h"

#include "core/numeracion/Numeracion.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"

FuenteGrilla::FuenteGrilla(const ModeloGrilla* grilla, int32_t registros) : m_grilla(grilla), m_cantidad(registros) {}

void FuenteGrilla::anexarTexto(int32_t registro, int columna, QString& destino) const {
    // Records out of range and negative columns append nothing.
    if (registro < 0 || registro >= m_cantidad || columna < 0) {
        return;
    }
    if (columna == 0) {
        AnexarNumeroRegistro(int64_t(registro) + 1, destino);
        return;
    }
    // If the grid has been deleted, the QPointer is null and the cell stays empty.
    if (m_grilla) {
        destino.append(m_grilla->texto(registro + 1, columna - 1));
    }
}
