/*
 * Turns a head and a page into printed text: ValorCabeza gives the value, CifrasCabeza the digit
 * count, NumeroFormateado pads the value with the head's repeated fill, and PartesDeCabeza gives
 * the texts around it. Out-of-range input raises ErrorEjecucion rather than giving a text.
 */
#include "core/numeracion/Numeracion.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"
#include "core/numeracion/RepetirRelleno.h"

int32_t ValorCabeza(const ClsCabezas& cabeza, int32_t pagina) {
    int64_t valor;
    // A head whose minimum exceeds its maximum counts down by one per page whatever its step: min
    // 10, page 3 gives 7; a step of 0 or less counts up by one.
    if (cabeza.min() > cabeza.max()) {
        valor = int64_t(cabeza.min()) - pagina;
    } else if (cabeza.salto() <= 0) {
        valor = int64_t(cabeza.min()) + pagina;
    } else {
        // The step times the page is a 32-bit product of its own, as the sum is.
        const int64_t producto = int64_t(cabeza.salto()) * pagina;
        if (producto < INT32_MIN || producto > INT32_MAX) {
            throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
        }
        // Min 1, step 5, page 2 gives 11.
        valor = int64_t(cabeza.min()) + producto;
    }
    if (valor < INT32_MIN || valor > INT32_MAX) {
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    }
    return int32_t(valor);
}

int32_t CifrasCabeza(const ClsCabezas& cabeza) {
    const int16_t cifras = CInt(double(cabeza.cifras()));
    if (cifras < 0) {
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    }
    return cifras;
}

void AnexarNumeroFormateado(const QString& relleno, int32_t cifras, int32_t valor, QString& destino) {
    if (cifras <= 0) {
        return;
    }
    char16_t digitos[12];
    int largo = 0;
    // Widened to 64 bits so negating INT32_MIN cannot overflow; eleven of the twelve slots hold
    // its ten digits and sign.
    int64_t v = valor;
    const bool negativo = v < 0;
    if (negativo) {
        v = -v;
    }
    do {
        digitos[11 - largo++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (negativo) {
        digitos[11 - largo++] = u'-';
    }
    // Value -42 with 5 digits and fill "00000": "-42" is 3 long, so the last 2 fill characters go
    // first, giving "00-42".
    AnexarNumeroConRelleno(QStringView(digitos + 12 - largo, largo), cifras, relleno, destino);
}

QString NumeroFormateado(const ClsCabezas& cabeza, int32_t valor) {
    const int32_t cifras = CifrasCabeza(cabeza);
    int16_t cuenta = int16_t(cifras);
    QString relleno = cabeza.reemplazo();
    const QString cadena = RepetirRelleno(cuenta, relleno);
    QString texto;
    AnexarNumeroFormateado(cadena, cifras, valor, texto);
    return texto;
}

PartesTexto PartesDeCabeza(const ClsCabezas& cabeza, const OpcionesNumeracion& opciones) {
    if (!opciones.asignacionAutomatica) {
        return {cabeza.texAntes(), cabeza.textDespues()};
    }
    const QString serie = opciones.serie1 + cabeza.texMacro() + opciones.serie2;
    switch (opciones.colocacion) {
    case Colocacion::DespuesDelNumero:
        return {cabeza.texAntes(), serie + cabeza.textDespues()};
    case Colocacion::AntesYDespues:
        return {cabeza.texAntes() + serie, serie + cabeza.textDespues()};
    case Colocacion::AntesDelNumero:
        // Before the number, and any value outside the three, falls to the return below; manual
        // assignment never reaches here and ignores the series texts.
        break;
    }
    return {cabeza.texAntes() + serie, cabeza.textDespues()};
}

void AnexarNumeroRegistro(int64_t numero, QString& destino) {
    char digitos[24];
    int largo = 0;
    uint64_t v = numero < 0 ? uint64_t(-numero) : uint64_t(numero);
    do {
        digitos[23 - largo++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    // At least six digits, more when needed; the sign goes before the zeros, so -5 gives -000005.
    while (largo < 6) {
        digitos[23 - largo++] = '0';
    }
    if (numero < 0) {
        destino.append(QLatin1Char('-'));
    }
    destino.append(QLatin1StringView(digitos + 24 - largo, largo));
}

QString NumeroRegistro(int64_t numero) {
    QString texto;
    AnexarNumeroRegistro(numero, texto);
    return texto;
}
