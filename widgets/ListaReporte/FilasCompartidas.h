#pragma once

#include "core/numeracion/FuenteRegistros.h"
#include "widgets/ListaReporte/FilasReporte.h"

#include <QObject>
#include <memory>

// The rows of a report list with the source their texts come from. Several lists can show one store (the
// preview and its reversed view): a change made through one is announced here, and the others follow it, so
// a mark or a deletion is never held twice. Rows are numbered in the store's own order.
class FilasCompartidas : public QObject {
    Q_OBJECT
public:
    FilasCompartidas(std::shared_ptr<FuenteRegistros> fuente, FilasReporte filas);

    std::shared_ptr<FuenteRegistros> fuente;
    FilasReporte filas;

signals:
    // Rows are about to be added, removed or reordered, and have been: the other lists reset.
    void porCambiarFilas(QObject* origen);
    void filasCambiadas(QObject* origen);
    // The marks, colours or texts of rows primera .. ultima changed.
    void datosCambiados(QObject* origen, qsizetype primera, qsizetype ultima);
};
