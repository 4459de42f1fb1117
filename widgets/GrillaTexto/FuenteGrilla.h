#pragma once

#include "core/numeracion/FuenteRegistros.h"

#include <QPointer>

class ModeloGrilla;

// The records of a dynamic-text job: record r is data row r + 1 of the text grid, read when shown.
class FuenteGrilla : public FuenteRegistros {
public:
    FuenteGrilla(const ModeloGrilla* grilla, int32_t registros);

    int32_t cantidad() const override { return m_cantidad; }
    void anexarTexto(int32_t registro, int columna, QString& destino) const override;
    std::optional<double> numeroRegistro(int32_t registro) const override { return double(registro) + 1; }

private:
    QPointer<const ModeloGrilla> m_grilla;
    int32_t m_cantidad;
};
