#include "core/trabajo/factory.h"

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
