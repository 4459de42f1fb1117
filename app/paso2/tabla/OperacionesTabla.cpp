#include "app/paso2/tabla/OperacionesTabla.h"

#include "app/paso2/tabla/TablaCeldas.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kEnter = 13;
constexpr int kIzquierda = 37;
constexpr int kArriba = 38;
constexpr int kDerecha = 39;
constexpr int kAbajo = 40;

} // namespace

BloqueCeldas BloqueSeleccion(const TablaCeldas& tabla) {
    BloqueCeldas b;
    b.fila1 = std::min(tabla.fila(), tabla.filaSel());
    b.fila2 = std::max(tabla.fila(), tabla.filaSel());
    b.columna1 = std::min(tabla.columna(), tabla.columnaSel());
    b.columna2 = std::max(tabla.columna(), tabla.columnaSel());
    return b;
}

std::optional<Celda> DestinoPaseo(int filas, int columnas, Celda actual, int tecla) {
    if (filas < 2 || columnas < 1) {
        return std::nullopt;
    }
    if (tecla == kEnter) {
        tecla = kAbajo;
    }
    const int f = actual.fila;
    const int c = actual.columna;
    switch (tecla) {
    case kArriba:
        if (f - 1 >= 1) {
            return Celda{f - 1, c};
        }
        if (c - 1 >= 0) {
            return Celda{filas - 1, c - 1};
        }
        return std::nullopt;
    case kAbajo:
        if (f + 1 < filas) {
            return Celda{f + 1, c};
        }
        if (c + 1 < columnas) {
            return Celda{1, c + 1};
        }
        return std::nullopt;
    case kIzquierda:
        if (c - 1 >= 0) {
            return Celda{f, c - 1};
        }
        if (f - 1 >= 1) {
            return Celda{f - 1, columnas - 1};
        }
        return std::nullopt;
    case kDerecha:
        if (c + 1 < columnas) {
            return Celda{f, c + 1};
        }
        if (f + 1 < filas) {
            return Celda{f + 1, 0};
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

QString TextoCopiaBloque(const TablaCeldas& tabla) {
    const BloqueCeldas b = BloqueSeleccion(tabla);
    QString texto;
    for (int f = b.fila1; f <= b.fila2; ++f) {
        for (int c = b.columna1; c < b.columna2; ++c) {
            texto += tabla.texto(f, c);
            texto += QLatin1Char('\t');
        }
        texto += tabla.texto(f, b.columna2);
        texto += QLatin1String("\r\n");
    }
    return texto;
}

void BorrarBloque(TablaCeldas& tabla) {
    const BloqueCeldas b = BloqueSeleccion(tabla);
    const int primera = std::max(b.fila1, 1);
    if (b.fila2 < primera) {
        return;
    }
    for (int f = primera; f <= b.fila2; ++f) {
        for (int c = b.columna1; c <= b.columna2; ++c) {
            tabla.setTexto(f, c, QString());
        }
    }
    tabla.setCeldaActual(b.fila2, b.columna2);
}

ResultadoPegar PegarTexto(TablaCeldas& tabla, const QString& texto) {
    if (texto.isEmpty()) {
        return ResultadoPegar::Nada;
    }
    QString normalizado = texto;
    normalizado.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList lineas = normalizado.split(QLatin1Char('\n'));
    if (lineas.size() == 1) {
        if (tabla.fila() < 1) {
            if (tabla.filas() < 2) {
                return ResultadoPegar::UnaCelda;
            }
            tabla.setCeldaActual(1, tabla.columna());
        }
        tabla.setTexto(tabla.fila(), tabla.columna(), texto);
        return ResultadoPegar::UnaCelda;
    }
    const int filaAncla = std::max(tabla.filaSel(), 1);
    const int columnaAncla = tabla.columnaSel();
    // The piece after the last line end is not pasted.
    for (int r = 0; r < lineas.size() - 1; ++r) {
        const int f = filaAncla + r;
        if (f >= tabla.filas()) {
            break;
        }
        if (lineas.at(r).isEmpty()) {
            continue;
        }
        const QStringList celdas = lineas.at(r).split(QLatin1Char('\t'));
        for (int c = 0; c < celdas.size(); ++c) {
            const int col = columnaAncla + c;
            if (col >= tabla.columnas()) {
                break;
            }
            tabla.setTexto(f, col, celdas.at(c));
        }
    }
    return ResultadoPegar::Bloque;
}
