#pragma once

#include "core/proyecto/FuenteProyecto.h"

#include <QString>
#include <optional>

class ClsCabezas;

// A text made once for a run of heads that repeat it (the same text before the number in every head):
// the heads share it instead of each holding a copy.
class TextoRepetido {
public:
    template <typename Hacer> const QString& operator()(const ValorProyecto& v, Hacer&& hacer) {
        if (!m_valor || !m_valor->mismoTexto(v)) {
            m_texto = hacer(v);
            m_valor = v;
        }
        return m_texto;
    }

private:
    std::optional<ValorProyecto> m_valor;
    QString m_texto;
};

// The texts of the heads read so far, kept for the next head that repeats them.
struct TextosCabezas {
    TextoRepetido antes, despues, antesMacro, despuesMacro, reemplazo, textoMacro;
};

// Head section `s` applied to `c`, key by key in the order they were always applied. `nombre`, when given,
// is the section's Nombre already read (the field list's). A number that is none raises Type mismatch.
void AplicarSeccionCabeza(const FuenteProyecto& f, qsizetype s, ClsCabezas& c, const QString* nombre,
                          TextosCabezas& textos);
// The copies head's section, key by key; its Max is not checked against the copies options.
void AplicarSeccionEspecial(const FuenteProyecto& f, qsizetype s, ClsCabezas& c);
