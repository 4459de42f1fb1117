#include "app/paso2/formato/SerieMacro.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"
#include "core/base/Windows1252.h"

namespace {

// The range a plain letter or digit wraps in: its first code and its size; size 0 for any other code.
struct Rango {
    int primero = 0;
    int tamano = 0;
};

Rango rangoDe(int base) {
    if (base >= 'A' && base <= 'Z') {
        return {'A', 26};
    }
    if (base >= 'a' && base <= 'z') {
        return {'a', 26};
    }
    if (base >= '0' && base <= '9') {
        return {'0', 10};
    }
    return {};
}

int modulo(int a, int n) {
    const int r = a % n;
    return r < 0 ? r + n : r;
}

bool ascendente(int tipo) {
    return tipo == static_cast<int>(TipoSerie::LetrasAZ) || tipo == static_cast<int>(TipoSerie::Digitos09);
}

bool descendente(int tipo) {
    return tipo == static_cast<int>(TipoSerie::LetrasZA) || tipo == static_cast<int>(TipoSerie::Digitos90);
}

bool esLetras(int tipo) {
    return tipo == static_cast<int>(TipoSerie::LetrasAZ) || tipo == static_cast<int>(TipoSerie::LetrasZA);
}

// Puts a counter back to the start of its series when it reached the reset value of the type. A plain
// letter or digit start wraps by its own range alone: the type's restart on top would cut a letter
// series started in a digit type after ten characters.
void reiniciar(int16_t& contador, int tipo, const Rango& rango) {
    if (rango.tamano > 0) {
        return;
    }
    const int16_t limite = esLetras(tipo) ? 26 : 10;
    if (contador == (ascendente(tipo) ? limite : static_cast<int16_t>(-limite))) {
        contador = 0;
    }
}

// Moves a counter by the step. A plain start keeps its counter inside its range, so it never runs out
// of the 16-bit range however many heads follow; an unreadable step or an overflow keeps the counter.
void avanzar(int16_t& contador, int tipo, const QString& salto, const Rango& rango) {
    try {
        const double paso = CDbl(salto);
        const double nuevo = ascendente(tipo) ? paso + contador : contador - paso;
        if (rango.tamano > 0) {
            contador = static_cast<int16_t>(modulo(CLng(nuevo), rango.tamano));
        } else {
            contador = CInt(nuevo);
        }
    } catch (const ErrorEjecucion&) {
    }
}

QString textoSerie(int base, int16_t contador, int longitud) {
    try {
        return RepetirCaracterMacro(base, contador, longitud);
    } catch (const ErrorEjecucion&) {
        return QString();
    }
}

} // namespace

int CodigoAnsi(QChar c) {
    const QByteArray bytes = codificarWindows1252(QString(c));
    return bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0));
}

QString RepetirCaracterMacro(int base, int contador, int longitud) {
    const Rango rango = rangoDe(base);
    int codigo = base + contador;
    if (rango.tamano > 0) {
        codigo = rango.primero + modulo(base - rango.primero + contador, rango.tamano);
    } else if (codigo < 0 || codigo > 255) {
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    }
    const QByteArray byte(1, static_cast<char>(codigo));
    return decodificarWindows1252(byte).repeated(qMax(0, longitud));
}

QString CalcularMacro(const AjustesSerie& ajustes, ContadoresSerie& contadores) {
    const int tipo = ajustes.tipo;
    if (!ascendente(tipo) && !descendente(tipo)) {
        return QString();
    }
    if (ajustes.inicio.isEmpty()) {
        // No start character: nothing to form, and the counters stay.
        return QString();
    }
    const int base = CodigoAnsi(ajustes.inicio.at(0));
    const Rango rango = rangoDe(base);
    const int longitud = static_cast<int>(ajustes.inicio.size());
    QString resultado;
    switch (ajustes.colocacion) {
    case 0:
        reiniciar(contadores.antes, tipo, rango);
        resultado = textoSerie(base, contadores.antes, longitud);
        avanzar(contadores.antes, tipo, ajustes.salto, rango);
        break;
    case 1:
        reiniciar(contadores.despues, tipo, rango);
        resultado = textoSerie(base, contadores.despues, longitud);
        avanzar(contadores.despues, tipo, ajustes.salto, rango);
        break;
    default:
        reiniciar(contadores.despues, tipo, rango);
        reiniciar(contadores.antes, tipo, rango);
        resultado = textoSerie(base, contadores.despues, longitud);
        avanzar(contadores.despues, tipo, ajustes.salto, rango);
        avanzar(contadores.antes, tipo, ajustes.salto, rango);
        break;
    }
    return resultado;
}
