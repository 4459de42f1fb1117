/*
 * Holds the default copy labels and packs the ten labels into one "|"-joined string and back.
 */
#include "core/proyecto/CadenaCopias.h"

#include <array>

namespace {
const std::array<QString, kMaxCopias> kEtiquetas = {QStringLiteral("ORIGINAL"),      QStringLiteral("DUPLICADO"),
                                                    QStringLiteral("TRIPLICADO"),    QStringLiteral("CUADRUPLICADO"),
                                                    QStringLiteral("QUINTUPLICADO"), QStringLiteral("SEXTUPLICADO"),
                                                    QStringLiteral("SEPTUPLICADO"),  QStringLiteral("OCTUPLICADO"),
                                                    QStringLiteral("NANOPLICADO"),   QStringLiteral("DECUPLICADO")};
}

QString EtiquetaCopiaPredeterminada(int indice) {
    // Indices outside the label table give an empty text.
    if (indice < 0 || indice >= kMaxCopias)
        return QString();
    return kEtiquetas[size_t(indice)];
}

QString CadenaCopias(const QStringList& etiquetas) {
    QString s;
    // Each of the kMaxCopias slots is written, missing ones included, so the string starts with
    // the separator and the split puts label k at index k; an empty label is written as one space.
    for (int i = 0; i < kMaxCopias; ++i) {
        const QString texto = i < etiquetas.size() ? etiquetas.at(i) : QString();
        s += kSeparadorCopias;
        s += texto.isEmpty() ? QStringLiteral(" ") : texto;
    }
    return s;
}

QStringList DividirCopias(const QString& cadena) {
    return cadena.split(kSeparadorCopias);
}

QString EtiquetaCopiaValida(const QString& texto) {
    QString limpio = texto;
    // Every "|" is removed, so "A|B" becomes "AB".
    limpio.remove(kSeparadorCopias);
    return limpio;
}
