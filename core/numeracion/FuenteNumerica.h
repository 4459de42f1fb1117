#pragma once

#include "core/base/ErrorEjecucion.h"
#include "core/numeracion/FuenteRegistros.h"
#include "core/numeracion/Numeracion.h"
#include "core/trabajo/CopiasTrabajo.h"

#include <memory>
#include <optional>
#include <vector>

// The records of a numeric job, one per page and copy, computed from a snapshot of the heads taken
// when the preview is built. The reversed build lists the same records from the last to the first,
// numbered by their position.
class FuenteNumerica final : public FuenteRegistros {
public:
    // Builds the source. When a head cannot be numbered on some page (overflow, a digit count that is
    // not a number or is negative) the source holds only the records before that page and `error`
    // says why; a reversed build then holds none, since it starts at the last page.
    static std::shared_ptr<FuenteNumerica> Construir(const std::vector<CabezaPtr>& cabezas, const CopiasTrabajo& copias,
                                                     const OpcionesNumeracion& opciones, bool invertida,
                                                     std::optional<ErrorEjecucion>& error);

    int32_t cantidad() const override { return m_cantidad; }
    void anexarTexto(int32_t registro, int columna, QString& destino) const override;
    std::optional<double> numeroRegistro(int32_t registro) const override;
    int32_t indiceAdelante(int32_t registro) const override;
    int64_t grupo(int32_t registro) const override { return pagina(indiceAdelante(registro)); }
    bool columnaComun(int columna) const override;
    // Only the copies head varies within a page, and its text is the copy's label.
    int variante(int32_t registro) const override { return copia(indiceAdelante(registro)); }

    // What stopped a build that failed: the head (0-based) and the page (from 0) where it failed, with the
    // value beyond 32 bits it reached there or the digit count beyond 16 bits it asked for; neither for
    // another fault (a negative digit count, a missing head).
    struct Fallo {
        size_t cabeza = 0;
        int64_t pagina = 0;
        std::optional<int64_t> valor;
        std::optional<int64_t> cifras;
    };
    const std::optional<Fallo>& fallo() const { return m_fallo; }

    bool invertida() const { return m_invertida; }
    int copias() const { return m_copias.cantidad; }
    int32_t pagina(int32_t indiceAdelante) const { return indiceAdelante / m_copias.cantidad; }
    int copia(int32_t indiceAdelante) const { return indiceAdelante % m_copias.cantidad + 1; }

private:
    struct Cabeza {
        int32_t min = 0;
        int32_t max = 0;
        int32_t salto = 0;
        int32_t cifras = 0;
        QString relleno;
        PartesTexto partes;
        bool especial = false;
    };

    std::vector<Cabeza> m_cabezas;
    CopiasTrabajo m_copias;
    int32_t m_cantidad = 0;
    int32_t m_total = 0; // records of the whole forward build
    bool m_invertida = false;
    std::optional<Fallo> m_fallo;
};
