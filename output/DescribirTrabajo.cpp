/*
 * Builds a DescripcionTrabajo snapshot of the job from the state, settings, project form and
 * preview lists, and for text jobs copies the grid's data rows as strings.
 */
#include "output/DescribirTrabajo.h"

#include "model/EstadoTrabajo.h"
#include "output/GrillaTexto.h"
#include "output/ModeloGrilla.h"
#include "output/PreviaRegistros.h"

DescripcionTrabajo DescribirTrabajo(const EstadoTrabajo& estado, const AjustesGenerales& ajustes,
                                    const FormaProyecto& forma, const ListasPrevia& listas, const GrillaTexto* Grid1) {
    DescripcionTrabajo t;
    t.tipo = forma.tipo;
    t.cabezasNumericas = forma.cabezasNumericas;
    t.sentido = estado.mSentido;
    t.general = ajustes;
    t.cabezas = estado.mCabezas;
    t.check = CadenaMarcasPrevia(estado, listas);
    if (t.esTexto() && Grid1) {
        // Read from the cells themselves: the current cell does not move, so no cell-entry event fires.
        const ModeloGrilla& grilla = Grid1->modelo();
        // Row 0 is the header, so a grid of 3 rows and 2 columns gives 2 rows of 2 texts; max
        // keeps an empty grid from reserving a negative count.
        t.filas.reserve(std::size_t(std::max(0, grilla.filas() - 1)));
        for (int r = 1; r < grilla.filas(); ++r) {
            QStringList fila;
            fila.reserve(grilla.columnas());
            for (int c = 0; c < grilla.columnas(); ++c) {
                fila.append(grilla.texto(r, c));
            }
            t.filas.push_back(std::move(fila));
        }
    }
    return t;
}
