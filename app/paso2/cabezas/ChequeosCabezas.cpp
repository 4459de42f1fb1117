#include "app/paso2/cabezas/ChequeosCabezas.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/ErrorLog.h"
#include "core/trabajo/EstadoTrabajo.h"

#include <limits>

namespace {
constexpr int kObjetoNoAsignado = 91;
}

int32_t TamanoRango(int32_t min, int32_t max) {
    const int64_t tamano = max > min ? int64_t(max) - min + 1 : int64_t(min) - max + 1;
    if (tamano > std::numeric_limits<int32_t>::max())
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    return int32_t(tamano);
}

bool HayValoresAsignados(const EstadoTrabajo& estado) {
    bool hay = false;
    for (const CabezaPtr& h : estado.mCabezas) {
        if (h && h->max() > 0)
            hay = true;
    }
    return hay;
}

bool RangoCompletoAsignado(const EstadoTrabajo& estado, int32_t paginas) {
    for (const CabezaPtr& h : estado.mCabezas) {
        if (!h)
            continue;
        try {
            if (TamanoRango(h->min(), h->max()) == paginas)
                return true;
        } catch (const ErrorEjecucion&) {
            // a range wider than 32 bits spans no page count
        }
    }
    return false;
}

namespace {

// True while some head is not completely assigned; throws what the heads' ranges raise. `sinValores`: a head
// that holds no values yet (0 to 0, which no editor gives) is not assigned, whatever the page count.
bool incompleto(const EstadoTrabajo& estado, int32_t paginas, bool sinValores) {
    if (estado.mCabezas.empty())
        return true;
    bool incompleto = false;
    for (const CabezaPtr& h : estado.mCabezas) {
        if (!h)
            throw ErrorEjecucion(kObjetoNoAsignado, QStringLiteral("Object variable or With block variable not set"));
        const int32_t tamano = TamanoRango(h->min(), h->max());
        if (h->nombre() == kNombreEspecial) {
            if (!estado.mCopiasAsignadas)
                incompleto = true;
            continue;
        }
        if (sinValores && h->min() == 0 && h->max() == 0)
            return true;
        if (tamano == paginas)
            continue;
        // A stepped range of the manual mode spans more numbers than pages; each head keeps its own step.
        if (h->max() > h->min() && h->salto() > 1)
            continue;
        return true;
    }
    return incompleto;
}

} // namespace

bool ControlPaginas(const EstadoTrabajo& estado, int32_t paginas) {
    try {
        return incompleto(estado, paginas, false);
    } catch (const ErrorEjecucion& e) {
        RegistrarError(QStringLiteral("frmMain"), QStringLiteral("ControlPaginas"), e);
        return true;
    }
}

bool CabezasCubrenPaginas(const EstadoTrabajo& estado, int32_t paginas) {
    try {
        return !incompleto(estado, paginas, true);
    } catch (const ErrorEjecucion&) {
        return false;
    }
}
