#include "platform/Fuentes.h"

#include <QStringList>

QFont FuentePrograma(const QString& familia, int puntos, bool negrita) {
    QFont f;
    setFamiliaPrograma(f, familia);
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}

void setFamiliaPrograma(QFont& fuente, const QString& familia) {
    // The asked face first, so a desktop that has it shows it.
    fuente.setFamilies({familia, QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
}
