/*
 * Stores the shared source and the rows, moving both in.
 */
#include "widgets/ListaReporte/FilasCompartidas.h"

FilasCompartidas::FilasCompartidas(std::shared_ptr<FuenteRegistros> fuente, FilasReporte filas)
    : fuente(std::move(fuente)), filas(std::move(filas)) {}
