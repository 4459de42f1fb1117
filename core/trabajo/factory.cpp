#include "core/trabajo/factory.h"

#include <algorithm>

CabezaPtr NuevaCabeza(const void* /*objeto*/, const int32_t& min, const int32_t& max, const QString& texAntes,
                      const QString& textDespues, const QString& /*reemplazo*/, const QString& /*cifras*/,
                      const QString& /*nombre*/, const int32_t& /*posY*/, const int32_t& /*posX*/,
                      const uint8_t& /*grados*/, const QString& texAntesMacro, const QString& textDespuesMacro,
                      const QString& texMacro, const int32_t& color, const float& tamano, const QString& fuente,
                      const int32_t& alineacionH, const int32_t& alineacionV, const bool& imprimible, const bool& bold,
                      const QString& especial, const int32_t& /*salto*/) {
    auto cabeza = std::make_shared<ClsCabezas>();
    cabeza->Inicializar(min, max, texAntes, textDespues, texAntesMacro, textDespuesMacro, texMacro, color, tamano,
                        fuente, alineacionH, alineacionV, imprimible, bold, especial);
    return cabeza;
}

CabezaPtr NuevaCabezaVacia() {
    // What NuevaCabeza makes from zeros and empty texts, set straight on a new head: a reader makes
    // thousands of these.
    auto cabeza = std::make_shared<ClsCabezas>();
    cabeza->setReemplazo(QStringLiteral("0"));
    cabeza->setCifras(4);
    cabeza->setImprimible(false);
    return cabeza;
}

namespace {

// Heads that live in one block: each pointer keeps the whole block alive.
std::vector<CabezaPtr> EnUnBloque(std::shared_ptr<ClsCabezas[]> bloque, std::size_t cantidad) {
    std::vector<CabezaPtr> cabezas;
    cabezas.reserve(cantidad);
    for (std::size_t i = 0; i < cantidad; ++i) {
        cabezas.emplace_back(bloque, &bloque[i]);
    }
    return cabezas;
}

} // namespace

std::vector<CabezaPtr> NuevasCabezasVacias(int cantidad) {
    const std::size_t n = std::size_t(std::max(0, cantidad));
    if (n == 0) {
        return {};
    }
    auto bloque = std::make_shared<ClsCabezas[]>(n);
    for (std::size_t i = 0; i < n; ++i) {
        bloque[i].setReemplazo(QStringLiteral("0"));
        bloque[i].setCifras(4);
        bloque[i].setImprimible(false);
    }
    return EnUnBloque(std::move(bloque), n);
}

std::vector<CabezaPtr> CopiasCabezas(const std::vector<CabezaPtr>& cabezas) {
    if (cabezas.empty()) {
        return {};
    }
    // Each head copied straight into the block, not made empty first and then assigned.
    auto bloque = std::make_shared<std::vector<ClsCabezas>>();
    bloque->reserve(cabezas.size());
    for (const CabezaPtr& cabeza : cabezas) {
        if (cabeza) {
            bloque->push_back(*cabeza);
        } else {
            bloque->emplace_back();
        }
    }
    std::vector<CabezaPtr> copias;
    copias.reserve(cabezas.size());
    for (std::size_t i = 0; i < cabezas.size(); ++i) {
        copias.push_back(cabezas[i] ? CabezaPtr(bloque, &(*bloque)[i]) : CabezaPtr());
    }
    return copias;
}
