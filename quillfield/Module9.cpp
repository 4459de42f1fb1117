/*
 * Key filters and number-text helpers the control applies to typed keys and its text. Each filter
 * takes the key code by reference and sets it to 0 to drop the key. The decimal symbol comes from
 * separadorDecimal and drives the key filter, the cleanup of numbers and the percent text alike.
 */
#include "quillfield/Module9.h"

#include "core/base/Filtros.h"
#include "core/base/Numeros.h"
#include "core/base/Windows1252.h"

#include <QLineEdit>
#include <QVariant>
#include <cmath>

namespace Module9 {

namespace {

constexpr int kRetroceso = 8;

bool esDigito(int codigo) {
    return codigo >= '0' && codigo <= '9';
}

// The key code of the decimal symbol, as the keyboard delivers it.
int codigoSimbolo() {
    // Only the symbol's first character counts; one that has no Windows-1252 byte gives 0.
    const QByteArray b = codificarWindows1252(SimboloDecimal().left(1));
    return b.isEmpty() ? 0 : static_cast<unsigned char>(b.at(0));
}

void soloNumero(int16_t& codigo) {
    // The code TeclaDecimal returns is both what is tested and what is stored back.
    const int c = TeclaDecimal(codigo);
    if (!esDigito(c) && c != kRetroceso && c != codigoSimbolo()) {
        codigo = 0;
        return;
    }
    codigo = static_cast<int16_t>(c);
}

} // namespace

QString SimboloDecimal() {
    return separadorDecimal();
}

QString CaracteresNumero() {
    return QStringLiteral("-0123456789") + SimboloDecimal();
}

void TeclaMayuscula(int16_t& codigo) {
    if (codigo >= 'a' && codigo <= 'z') {
        codigo = static_cast<int16_t>(codigo - 32);
    }
}

void SoloDigitos(int16_t& codigo) {
    if (!esDigito(codigo) && codigo != kRetroceso) {
        codigo = 0;
    }
}

void TeclaMonetaria(int16_t& codigo) {
    soloNumero(codigo);
}

void TeclaPorcentaje(int16_t& codigo) {
    soloNumero(codigo);
}

QString LimpiarNumero(const QString& texto, bool quitarCeros) {
    const QString simbolo = SimboloDecimal();
    QString r = FiltrarCaracteres(texto, CaracteresNumero());
    // The test looks at the original text: with "," as the symbol, "12,500" becomes "12,5" and
    // "3,00" becomes "3", while "100" keeps its zeros.
    if (quitarCeros && texto.contains(simbolo)) {
        while (!r.isEmpty()) {
            if (r.endsWith(u'0')) {
                r.chop(1);
            } else if (r.endsWith(simbolo)) {
                r.chop(simbolo.size());
                break;
            } else {
                break;
            }
        }
    }
    return r;
}

QString TextoMonetario(double valor) {
    const QLocale loc = localeNumeros();
    if (valor < 0) {
        // Some locales write negative amounts in parentheses; the sign is always a leading minus here.
        return loc.negativeSign() + loc.toCurrencyString(-valor);
    }
    return loc.toCurrencyString(valor);
}

QString TextoPorcentaje(double valor) {
    // Fixed two decimals with "." replaced by the symbol: -3.5 with "," gives "-% 3,50".
    QString numero = QString::number(std::fabs(valor), 'f', 2);
    numero.replace(u'.', SimboloDecimal());
    const QString texto = QStringLiteral("% ") + numero;
    return valor < 0 ? QStringLiteral("-") + texto : texto;
}

void SeleccionarTodo(QObject* objeto) {
    if (auto* caja = qobject_cast<QLineEdit*>(objeto)) {
        caja->setSelection(0, static_cast<int>(caja->text().size()));
        return;
    }
    // Reached only by objects that are not line edits; null stops here.
    if (!objeto) {
        return;
    }
    const QVariant texto = objeto->property("Text");
    // Objects without a Text property are left untouched.
    if (texto.isValid()) {
        objeto->setProperty("SelStart", 0);
        objeto->setProperty("SelLength", static_cast<int>(texto.toString().size()));
    }
}

} // namespace Module9
