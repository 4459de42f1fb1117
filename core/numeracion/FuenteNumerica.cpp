/*
 * Builds a record source that numbers pages through a list of heads, and serves each record's
 * texts. Construir turns each head into a Cabeza with its bounds, digit count and padding, finds
 * the first page where a head overflows 32 bits or cannot be numbered, and keeps the earliest such
 * failure; m_cantidad then counts only the records that can be served. anexarTexto maps a record
 * to its forward index and page, then appends the record number, a special head's copy label, or
 * the head's padded value.
 */
#include "core/numeracion/FuenteNumerica.h"

#include "core/base/Numeros.h"
#include "core/numeracion/RepetirRelleno.h"
#include "core/trabajo/EstadoTrabajo.h"

#include <algorithm>

namespace {

// The first page whose value leaves 32 bits, or `paginas` when none does.
int64_t PrimeraPaginaDesbordada(const ClsCabezas& c, int64_t paginas) {
    if (paginas <= 0) {
        return paginas;
    }
    const int64_t min = c.min();
    int64_t limite;
    // Descending heads give min - p, first below INT32_MIN at p = min - INT32_MIN + 1; e.g. min =
    // INT32_MIN + 5 gives 6.
    if (c.min() > c.max()) {
        limite = min - INT32_MIN + 1; // min - p >= INT32_MIN
    } else if (c.salto() <= 0) {
        limite = int64_t(INT32_MAX) - min + 1;
    } else {
        // E.g. min = INT32_MAX - 10 and salto 4 give 3: page 2 reaches INT32_MAX - 2, page 3 would
        // reach INT32_MAX + 2.
        limite = (int64_t(INT32_MAX) - min) / c.salto() + 1;
    }
    return std::clamp<int64_t>(limite, 0, paginas);
}

// The head's value on page `p` (from 0) in 64 bits, as the numbering would reach it.
int64_t ValorSinLimite(const ClsCabezas& c, int64_t p) {
    if (c.min() > c.max()) {
        return int64_t(c.min()) - p;
    }
    if (c.salto() <= 0) {
        return int64_t(c.min()) + p;
    }
    return int64_t(c.min()) + int64_t(c.salto()) * p;
}

} // namespace

std::shared_ptr<FuenteNumerica> FuenteNumerica::Construir(const std::vector<CabezaPtr>& cabezas,
                                                          const CopiasTrabajo& copias,
                                                          const OpcionesNumeracion& opciones, bool invertida,
                                                          std::optional<ErrorEjecucion>& error) {
    auto fuente = std::make_shared<FuenteNumerica>();
    fuente->m_invertida = invertida;
    fuente->m_copias = copias;
    // Records are counted per page and copy: a count outside the editor's range never divides by zero.
    fuente->m_copias.cantidad = std::clamp(copias.cantidad, 1, kMaxCopias);
    const int64_t paginas = std::max<int64_t>(opciones.paginas, 0);

    // The build stops at the first head of the first page it cannot number.
    int64_t paginasCompletas = paginas;
    error.reset();
    fuente->m_cabezas.reserve(cabezas.size());
    struct RellenoHecho {
        int16_t cuenta;
        QString reemplazo;
        QString relleno;
    };
    std::optional<RellenoHecho> anterior;
    for (size_t i = 0; i < cabezas.size(); ++i) {
        const CabezaPtr& ptr = cabezas[i];
        static const ClsCabezas vacia;
        const ClsCabezas& c = ptr ? *ptr : vacia;
        Cabeza h;
        h.min = c.min();
        h.max = c.max();
        h.salto = c.salto();
        h.especial = c.nombre() == kNombreEspecial;
        h.partes = PartesDeCabeza(c, opciones);
        // An overflowing head fails at that page even when its digit count is fine; the catch
        // moves the failure to page 0.
        int64_t falla = PrimeraPaginaDesbordada(c, paginas);
        std::optional<ErrorEjecucion> errorCabeza;
        Fallo fallo{i, falla, std::nullopt, std::nullopt};
        if (falla < paginas) {
            errorCabeza = ErrorEjecucion(ErrorEjecucion::Desbordamiento);
            fallo.valor = ValorSinLimite(c, falla);
        }
        try {
            if (!ptr) {
                // A missing head has no digit count at all.
                throw ErrorEjecucion(ErrorEjecucion::TiposNoCoinciden);
            }
            h.cifras = CifrasCabeza(c);
            int16_t cuenta = int16_t(h.cifras);
            QString relleno = c.reemplazo();
            // Heads mostly share their digits and padding: the last padding made serves the next alike.
            if (!anterior || anterior->cuenta != cuenta || anterior->reemplazo != relleno) {
                // Only the previous head's padding is kept, so alike heads share it only when
                // adjacent.
                anterior = RellenoHecho{cuenta, relleno, QString()};
                anterior->relleno = RepetirRelleno(cuenta, relleno);
            }
            h.relleno = anterior->relleno;
        } catch (const ErrorEjecucion& e) {
            // Page 0 always has a value, so there the digit count is what fails.
            if (paginas > 0) {
                falla = 0;
                errorCabeza = e;
                fallo = Fallo{i, 0, std::nullopt, std::nullopt};
                if (e.numero() == ErrorEjecucion::Desbordamiento) {
                    fallo.cifras = c.cifras();
                }
            }
        }
        // Strict < keeps the earliest page and, on a tie, the first head; with no pages nothing is
        // recorded.
        if (errorCabeza && falla < paginasCompletas) {
            paginasCompletas = falla;
            error = errorCabeza;
            fuente->m_fallo = fallo;
        }
        // A failing head is stored too, keeping columns aligned with the heads.
        fuente->m_cabezas.push_back(std::move(h));
    }
    fuente->m_total = int32_t(paginas * fuente->m_copias.cantidad);
    if (error) {
        // In inverted order record 0 takes the last forward index, past any failure, so no record
        // is served; forward order keeps the pages before it.
        fuente->m_cantidad = invertida ? 0 : int32_t(paginasCompletas * fuente->m_copias.cantidad);
    } else {
        fuente->m_cantidad = fuente->m_total;
    }
    return fuente;
}

int32_t FuenteNumerica::indiceAdelante(int32_t registro) const {
    // E.g. with m_total 6, record 0 maps to 5 and record 5 to 0.
    return m_invertida ? m_total - 1 - registro : registro;
}

std::optional<double> FuenteNumerica::numeroRegistro(int32_t registro) const {
    return m_invertida ? double(registro) + 1 : double(pagina(registro)) + 1;
}

bool FuenteNumerica::columnaComun(int columna) const {
    // A special head's copy label changes per record, so it is never shared within a page.
    return columna >= 1 && size_t(columna) <= m_cabezas.size() && !m_cabezas[size_t(columna - 1)].especial;
}

void FuenteNumerica::anexarTexto(int32_t registro, int columna, QString& destino) const {
    // Records past m_cantidad get nothing, so those after a build failure stay empty.
    if (registro < 0 || registro >= m_cantidad || columna < 0) {
        return;
    }
    const int32_t adelante = indiceAdelante(registro);
    const int32_t p = pagina(adelante);
    if (columna == 0) {
        AnexarNumeroRegistro(m_invertida ? int64_t(registro) + 1 : int64_t(p) + 1, destino);
        return;
    }
    if (size_t(columna) > m_cabezas.size()) {
        return;
    }
    const Cabeza& h = m_cabezas[size_t(columna - 1)];
    if (h.especial) {
        destino.append(m_copias.etiqueta(copia(adelante)));
        return;
    }
    int64_t valor;
    // E.g. min 1, max 10, salto 3 give 7 on page 2; min 5, max 1 give 3 there.
    if (h.min > h.max) {
        valor = int64_t(h.min) - p;
    } else if (h.salto <= 0) {
        valor = int64_t(h.min) + p;
    } else {
        valor = int64_t(h.min) + int64_t(h.salto) * p;
    }
    destino.append(h.partes.antes);
    AnexarNumeroFormateado(h.relleno, h.cifras, int32_t(valor), destino);
    destino.append(h.partes.despues);
}
