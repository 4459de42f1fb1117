/*
 * Builds and clears the step 2 head list held in the job state. DecidirListaCabezales picks what
 * the list must do from whether the whole range is assigned and from the line and field counts.
 * ReconstruirCabezas and LimpiarValoresCabezas then rewrite the heads in EstadoTrabajo. The two
 * selection helpers return one flag per list line and always leave the copies line unselected.
 */
#include "app/paso2/cabezas/ListaCabezas.h"

#include "app/paso2/cabezas/ChequeosCabezas.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"

AccionListaCabezales DecidirListaCabezales(const EstadoTrabajo& estado, int32_t paginas, int lineasLista,
                                           int camposLista) {
    // The equal-count test comes before the empty-field test, so 0 lines and 0 fields give
    // SoloDeshabilitarAtras, while 3 lines and 5 fields give ReconstruirTrasLimpiar.
    if (RangoCompletoAsignado(estado, paginas)) {
        if (lineasLista == camposLista)
            return AccionListaCabezales::SoloDeshabilitarAtras;
        if (camposLista == 0)
            return AccionListaCabezales::Nada; // no names to build heads from
        return AccionListaCabezales::ReconstruirTrasLimpiar;
    }
    if (camposLista == 0)
        return AccionListaCabezales::Nada;
    return AccionListaCabezales::Reconstruir;
}

void ReconstruirCabezas(EstadoTrabajo& estado, const QStringList& nombres) {
    estado.mCabezas.clear();
    // Rebuilding also drops the copies settings and marks them unassigned.
    estado.mCopias = CopiasTrabajo();
    estado.mCopiasAsignadas = false;
    estado.mCabezas.reserve(size_t(nombres.size()));
    for (const QString& nombre : nombres) {
        CabezaPtr h = NuevaCabezaVacia();
        h->setNombre(nombre);
        estado.mCabezas.push_back(std::move(h));
    }
}

void LimpiarValoresCabezas(EstadoTrabajo& estado) {
    // Every head loses its name, the copies head too.
    estado.mCopias = CopiasTrabajo();
    for (const CabezaPtr& h : estado.mCabezas) {
        if (!h)
            continue;
        h->setMax(0);
        h->setMin(0);
        h->setNombre(QStringLiteral("0"));
        h->setCifras(0);
        h->setGrados(0);
        h->setPosX(0);
        h->setPosY(0);
        h->setReemplazo(QStringLiteral("0"));
        h->setTexAntes(QString());
        h->setTextDespues(QString());
    }
}

std::vector<bool> SeleccionTodas(const QStringList& lineas) {
    std::vector<bool> sel;
    for (const QString& l : lineas)
        sel.push_back(l != kNombreEspecial);
    return sel;
}

std::vector<bool> SeleccionInvertida(const QStringList& lineas, const std::vector<bool>& espejo) {
    std::vector<bool> sel;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        // A mirror shorter than the list counts as unselected there, so lines [a, b, copies] with
        // mirror [true] give [false, true, false].
        const bool antes = size_t(i) < espejo.size() && espejo[size_t(i)];
        sel.push_back(lineas.at(i) != kNombreEspecial && !antes);
    }
    return sel;
}
