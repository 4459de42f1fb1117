#pragma once

#include <QString>

// What the text table operations need of a table of text cells: row 0 is the header with the field
// names, rows 1 .. filas() - 1 hold one page each, one column per head. The selection runs from the
// current cell (fila, columna) to (filaSel, columnaSel), either corner first.
class TablaCeldas {
public:
    virtual ~TablaCeldas() = default;

    virtual int filas() const = 0;
    virtual int columnas() const = 0;
    virtual int fila() const = 0;
    virtual int columna() const = 0;
    virtual int filaSel() const = 0;
    virtual int columnaSel() const = 0;
    // Makes a cell the current one; the selection shrinks to it.
    virtual void setCeldaActual(int fila, int columna) = 0;
    virtual QString texto(int fila, int columna) const = 0;
    virtual void setTexto(int fila, int columna, const QString& texto) = 0;
    // Around many cells set at once: a table may tell its views once, at the end, rather than per cell.
    virtual void iniciarLote() {}
    virtual void terminarLote() {}
};
