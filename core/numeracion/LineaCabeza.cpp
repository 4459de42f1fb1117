#include "core/numeracion/LineaCabeza.h"

#include "core/numeracion/Numeracion.h"
#include "core/numeracion/RepetirRelleno.h"
#include "core/trabajo/ClsCabezas.h"
#include "core/trabajo/EstadoTrabajo.h"

#include <algorithm>

namespace {

QString rango(const QString& a, const QString& b) {
    return QStringLiteral("\t (") + (a.isEmpty() ? QStringLiteral("0") : a) + QStringLiteral(" | ") +
           (b.isEmpty() ? QStringLiteral("0") : b) + QStringLiteral(") ");
}

} // namespace

QString NumeroConRelleno(QStringView numero, int32_t cifras, const QString& relleno) {
    if (cifras <= 0)
        return QString();
    // The fill repeats at most 32767 times, the most a digit count can ask of it.
    int16_t cuenta = int16_t(std::min<int32_t>(cifras, INT16_MAX));
    QString r = relleno;
    QString texto;
    AnexarNumeroConRelleno(numero, cifras, RepetirRelleno(cuenta, r), texto);
    return texto;
}

namespace {

// The last `cuantos` characters of `relleno` repeated `veces` times, appended without building the repeat.
void anexarColaRelleno(QStringView relleno, qsizetype veces, qsizetype cuantos, QString& destino) {
    const qsizetype largo = relleno.size();
    qsizetype k = (veces * largo - cuantos) % largo;
    while (cuantos > 0) {
        const qsizetype parte = std::min(cuantos, largo - k);
        destino.append(relleno.sliced(k, parte));
        cuantos -= parte;
        k = 0;
    }
}

// The series texts and on which sides of the number they go.
struct Serie {
    QStringView serie1, macro, serie2;
    bool antes = false, despues = false;
    qsizetype size() const { return serie1.size() + macro.size() + serie2.size(); }
};

void anexarSerie(const Serie& s, QString& destino) {
    destino.append(s.serie1);
    destino.append(s.macro);
    destino.append(s.serie2);
}

// One end of the range: the texts around the number, and the number filled to the digit count
// (NumeroConRelleno's rule); "0" when all of it is empty.
void anexarExtremo(const ClsCabezas& cabeza, const Serie& serie, int32_t valor, QString& destino) {
    const qsizetype inicio = destino.size();
    destino.append(cabeza.texAntes());
    if (serie.antes) {
        anexarSerie(serie, destino);
    }
    const int32_t cifras = cabeza.cifras();
    if (cifras > 0) {
        char digitos[12];
        int largo = 0;
        uint32_t v = valor < 0 ? 0u - uint32_t(valor) : uint32_t(valor);
        do {
            digitos[11 - largo++] = char('0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (valor < 0) {
            digitos[11 - largo++] = '-';
        }
        const QLatin1StringView numero(digitos + 12 - largo, largo);
        if (cifras <= largo) {
            destino.append(numero.right(cifras));
        } else {
            const QStringView relleno =
                cabeza.reemplazo().isEmpty() ? QStringView(u"0") : QStringView(cabeza.reemplazo());
            const qsizetype veces = std::min<int32_t>(cifras, INT16_MAX);
            anexarColaRelleno(relleno, veces, std::min<qsizetype>(cifras - largo, veces * relleno.size()), destino);
            destino.append(numero);
        }
    }
    if (serie.despues) {
        anexarSerie(serie, destino);
    }
    destino.append(cabeza.textDespues());
    if (destino.size() == inicio) {
        destino.append(QLatin1Char('0'));
    }
}

} // namespace

QString LineaCabeza(const ClsCabezas& cabeza, const QString& serie1, const QString& serie2, int colocacion) {
    // Built in one text: this runs once per head when a project of thousands is opened.
    const Serie serie{serie1, cabeza.texMacro(), serie2, colocacion != SerieDespues, colocacion != SerieAntes};
    QString linea;
    // Room for the usual line; a longer fill grows it.
    linea.reserve(cabeza.nombre().size() + 10 +
                  2 * (cabeza.texAntes().size() + 2 * serie.size() + cabeza.textDespues().size() + 11 +
                       std::clamp<int32_t>(cabeza.cifras(), 0, 64)));
    linea.append(cabeza.nombre());
    linea.append(QLatin1StringView("\t ("));
    anexarExtremo(cabeza, serie, cabeza.min(), linea);
    linea.append(QLatin1StringView(" | "));
    anexarExtremo(cabeza, serie, cabeza.max(), linea);
    linea.append(QLatin1StringView(") "));
    return linea;
}

QStringList LineasCabezas(const std::vector<std::shared_ptr<ClsCabezas>>& cabezas, const QString& serie1,
                          const QString& serie2, int colocacion, bool ultimaEspecial) {
    QStringList lineas;
    lineas.reserve(qsizetype(cabezas.size()));
    const size_t normales = ultimaEspecial && !cabezas.empty() ? cabezas.size() - 1 : cabezas.size();
    for (size_t i = 0; i < normales; ++i) {
        lineas.append(LineaCabeza(*cabezas[i], serie1, serie2, colocacion));
    }
    if (normales < cabezas.size()) {
        lineas.append(kNombreEspecial);
    }
    return lineas;
}

QString TextoRangoCabeza(const QString& inicio, const QString& fin, int32_t cifras, const QString& relleno,
                         const QString& antes, const QString& despues) {
    return rango(antes + NumeroConRelleno(inicio, cifras, relleno) + despues,
                 antes + NumeroConRelleno(fin, cifras, relleno) + despues);
}
