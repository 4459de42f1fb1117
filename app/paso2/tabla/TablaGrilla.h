#pragma once

#include "app/paso2/tabla/TablaCeldas.h"

class GrillaTexto;

// The text grid as the table operations see it. The grid's current cell is where a selection ends
// (it follows the mouse while a block is dragged), so it is the selection's end corner; the start
// corner is the opposite corner of the selected block.
class TablaGrilla : public TablaCeldas {
public:
    explicit TablaGrilla(GrillaTexto& grilla) : m_grilla(grilla) {}

    int filas() const override;
    int columnas() const override;
    int fila() const override;
    int columna() const override;
    int filaSel() const override;
    int columnaSel() const override;
    void setCeldaActual(int fila, int columna) override;
    QString texto(int fila, int columna) const override;
    void setTexto(int fila, int columna, const QString& texto) override;
    void iniciarLote() override;
    void terminarLote() override;

private:
    GrillaTexto& m_grilla;
};
