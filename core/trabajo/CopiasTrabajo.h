#pragma once

#include <QString>
#include <QStringList>

// Highest number of copies the copies editor offers; a damaged job asking for more gets this many.
inline constexpr int kMaxCopias = 10;

// The copies of a job: how many records each page gives and the label of each copy.
struct CopiasTrabajo {
    int cantidad = 1;
    QStringList etiquetas; // element k is the label of copy k; element 0 is empty
    const QString& etiqueta(int copia) const {
        static const QString vacia;
        return copia >= 0 && copia < etiquetas.size() ? etiquetas[copia] : vacia;
    }
};
