#pragma once

#include "app/paso2/tabla/TablaCeldas.h"

#include <QStringList>
#include <vector>

// A table of text cells held in memory, for the operations' own checks and for callers without a grid.
class TablaSimple : public TablaCeldas {
public:
    TablaSimple(int filas, int columnas);

    int filas() const override { return m_filas; }
    int columnas() const override { return m_columnas; }
    int fila() const override { return m_fila; }
    int columna() const override { return m_columna; }
    int filaSel() const override { return m_filaSel; }
    int columnaSel() const override { return m_columnaSel; }
    void setCeldaActual(int fila, int columna) override;
    QString texto(int fila, int columna) const override;
    void setTexto(int fila, int columna, const QString& texto) override;

    // Extends the selection from the current cell to this corner.
    void setSeleccion(int filaSel, int columnaSel);

private:
    int m_filas;
    int m_columnas;
    int m_fila = 0;
    int m_columna = 0;
    int m_filaSel = 0;
    int m_columnaSel = 0;
    std::vector<QString> m_celdas;
};
