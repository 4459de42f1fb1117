#include "widgets/McListBox/TextoLista.h"

#include "core/base/ErrorEjecucion.h"

QString ExpandTabs(const QString& texto) {
    QString resultado;
    resultado.reserve(texto.size());
    int columna = 0;
    for (const QChar c : texto) {
        if (c != QLatin1Char('\t')) {
            resultado += c;
            if (columna == 32767) {
                throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
            }
            ++columna;
            continue;
        }
        const int espacios = (columna >= 1 && columna <= 6) ? 7 - columna : 1;
        resultado += QString(espacios, QLatin1Char(' '));
        columna = 0;
    }
    return resultado;
}

bool IsSeparatorChar(QChar c) {
    const ushort u = c.unicode();
    return !((u >= 'A' && u <= 'Z') || u == '_' || (u >= 'a' && u <= 'z'));
}

QStringList WrapLines(const QString& texto, int ancho, bool dropLineBreaks,
                      const std::function<int(const QString&)>& medir) {
    QString t = texto;
    if (dropLineBreaks) {
        t.remove(QStringLiteral("\r\n"));
    }
    QStringList lineas;
    QString linea;
    // Characters of the line before the last separator: the place to break it.
    auto ultimoCorte = [](const QString& s) {
        for (qsizetype k = s.size() - 1; k > 0; --k) {
            if (IsSeparatorChar(s.at(k))) {
                return static_cast<int>(k);
            }
        }
        return 0;
    };
    for (const QChar c : t) {
        while (!linea.isEmpty() && medir(linea + c) >= ancho) {
            int corte = ultimoCorte(linea);
            if (corte == 0) {
                corte = static_cast<int>(linea.size());
            }
            const QString parte = linea.left(corte).trimmed();
            if (!parte.isEmpty()) {
                lineas << parte;
            }
            linea = linea.mid(corte);
            if (linea.trimmed().isEmpty()) {
                linea.clear();
            }
        }
        if (linea.isEmpty() && c == QLatin1Char(' ')) {
            continue;
        }
        linea += c;
    }
    if (!linea.trimmed().isEmpty()) {
        lineas << linea.trimmed();
    }
    return lineas;
}
