#include "app/paso3/DescribirTrabajo.h"

#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"

DescripcionTrabajo DescribirTrabajo(const EstadoTrabajo& estado, const AjustesGenerales& ajustes,
                                    const FormaProyecto& forma, const QString& marcas, const ModeloGrilla* tabla) {
    DescripcionTrabajo t;
    t.tipo = forma.tipo;
    t.cabezasNumericas = forma.cabezasNumericas;
    t.sentido = estado.mSentido;
    t.general = ajustes;
    t.cabezas = estado.mCabezas;
    t.check = marcas;
    if (t.esTexto() && tabla) {
        // Read from the cells themselves: the current cell does not move, so no cell-entry event fires.
        // Only cells with text are copied; the header row stays behind.
        const TablaTextos& grilla = tabla->tabla();
        t.filas = TablaTextos(std::max(0, grilla.filas() - 1), grilla.columnas());
        for (const auto& [r, celdas] : grilla.filasConTexto()) {
            for (const TablaTextos::Celda& c : celdas) {
                t.filas.setTexto(r - 1, c.columna, c.texto);
            }
        }
    }
    return t;
}
