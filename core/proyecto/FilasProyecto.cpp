#include "core/proyecto/FilasProyecto.h"

#include "core/proyecto/BloqueBytes.h"
#include "core/proyecto/ValorEnLinea.h"
#include "core/trabajo/TablaTextos.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

namespace {

// A value loses its outer blanks and one pair of outer quotes when it is read back.
template <typename C> bool perderiaAlLeer(const C* v, qsizetype n) {
    if (n == 0) {
        return false;
    }
    const auto blanco = [](C c) { return c == C(' ') || c == C('\t'); };
    const auto comilla = [](C c) { return c == C('"') || c == C('\''); };
    return blanco(v[0]) || blanco(v[n - 1]) || (n >= 2 && comilla(v[0]) && v[n - 1] == v[0]);
}

} // namespace

QString ClaveFila(int r) {
    return QStringLiteral("fila ") + QString::number(r + 1);
}

QString ValorFila(const TablaTextos& filas, int r) {
    QString v = EnUnaLinea(filas.unir(r, u'\\'));
    if (perderiaAlLeer(v.utf16(), v.size())) {
        v = QLatin1Char('"') + v + QLatin1Char('"');
    }
    return v;
}

bool EscribirFilas(const TablaTextos& filas, int cuantas, BloqueBytes& bloque, const std::function<bool()>& volcar) {
    const int columnas = filas.columnas();
    const auto& conTexto = filas.filasConTexto();
    // The rows with text come in order beside the row numbers, so none is looked up.
    auto conCeldas = conTexto.begin();
    for (int r = 0; r < cuantas; ++r) {
        // The row's line written in place: "fila n=" and its cells joined by "\\", as TablaTextos::unir
        // gives them, at most one byte per character.
        static const TablaTextos::Fila kSinCeldas;
        const bool hayTexto = conCeldas != conTexto.end() && conCeldas->first == r;
        const TablaTextos::Fila& celdas = hayTexto ? (conCeldas++)->second : kSinCeldas;
        // Each row's cells and each cell's text lie apart in memory: the texts of the next row and the
        // cells of the row after it are fetched while this one is written.
        if (conCeldas != conTexto.end()) {
            for (const TablaTextos::Celda& c : conCeldas->second) {
                __builtin_prefetch(c.texto.constData());
            }
            if (const auto despues = std::next(conCeldas); despues != conTexto.end()) {
                const TablaTextos::Fila& f = despues->second;
                const char* p = reinterpret_cast<const char*>(f.data());
                for (size_t b = 0; b < f.size() * sizeof(TablaTextos::Celda); b += 64) {
                    __builtin_prefetch(p + b);
                }
            }
        }
        qsizetype largo = 34 + std::max(0, columnas - 1); // with room for the quotes
        for (const TablaTextos::Celda& c : celdas) {
            largo += c.texto.size();
        }
        char* d = bloque.pedir(largo);
        std::memcpy(d, "fila ", 5);
        d = std::to_chars(d + 5, d + 16, r + 1).ptr;
        *d++ = '=';
        char* const valor = d;
        auto celda = celdas.begin();
        for (int columna = 0; columna < columnas; ++columna) {
            if (columna > 0) {
                *d++ = '\\';
            }
            if (celda != celdas.end() && celda->columna == columna) {
                d = CodificarEnUnaLinea(celda->texto, d);
                ++celda;
            }
        }
        if (perderiaAlLeer(valor, d - valor)) {
            std::memmove(valor + 1, valor, size_t(d - valor));
            *valor = '"';
            ++d;
            *d++ = '"';
        }
        *d++ = '\r';
        *d++ = '\n';
        bloque.hasta(d);
        if (!volcar()) {
            return false;
        }
    }
    return true;
}
