#include "core/base/Filtros.h"

#include "core/base/Numeros.h"

int TeclaDecimal(int codigoTecla) {
    if (codigoTecla == 46 && separadorDecimal() != QStringLiteral(".")) {
        return 44;
    }
    return codigoTecla;
}

void SoloDigitos(int& codigoTecla) {
    codigoTecla = TeclaDecimal(codigoTecla);
    if ((codigoTecla < '0' || codigoTecla > '9') && codigoTecla != 8) {
        codigoTecla = 0;
    }
}

bool ConjuntoAdmite(const QString& conjunto, QChar c) {
    // The exact letter is found by a fast scan; only a miss needs the slower caseless one.
    return conjunto.contains(c) || conjunto.contains(c, Qt::CaseInsensitive);
}

QString FiltrarCaracteres(const QString& texto, const QString& conjunto) {
    QString out;
    out.reserve(texto.size());
    for (const QChar c : texto) {
        if (ConjuntoAdmite(conjunto, c)) {
            out.append(c);
        }
    }
    return out;
}
