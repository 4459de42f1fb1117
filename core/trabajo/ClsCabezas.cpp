/*
 * Sets a head's values at once. Bounds, texts, colour, size, font, alignment, printing, bold and
 * Especial come from the caller, and the rest get fixed starting values. m_mifuente is left as it
 * was.
 */
#include "core/trabajo/ClsCabezas.h"

void ClsCabezas::Inicializar(int32_t min, int32_t max, const QString& texAntes, const QString& textDespues,
                             const QString& texAntesMacro, const QString& textDespuesMacro, const QString& texMacro,
                             int32_t color, float tamano, const QString& fuente, int32_t alineacionH,
                             int32_t alineacionV, bool imprimible, bool bold, const QString& especial) {
    m_max = max;
    m_min = min;
    m_Especial = especial;
    m_texAntes = texAntes;
    m_textDespues = textDespues;
    m_texAntesMacro = texAntesMacro;
    m_textDespuesMacro = textDespuesMacro;
    m_texMacro = texMacro;
    // These are the fixed starts the caller cannot give. A head's section may later replace
    // reemplazo, cifras, nombre, the positions, Grados and salto when it has their keys.
    m_reemplazo = QStringLiteral("0");
    m_cifras = 4;
    m_nombre.clear();
    m_posY = 0;
    m_posX = 0;
    m_Grados = 0;
    m_salto = 0;
    m_Color = color;
    m_Tamano = tamano;
    m_Fuente = fuente;
    m_alineacionH = alineacionH;
    m_alineacionV = alineacionV;
    m_Imprimible = imprimible;
    m_Bold = bold;
}
