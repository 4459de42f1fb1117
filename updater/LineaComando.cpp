/*
 * Joins the program's arguments into one text and reads the requested action from its first two
 * characters, upper-cased so that "/u" works like "/U".
 */
#include "updater/LineaComando.h"

OrdenRenovar InterpretarLineaComando(const QString& lineaComando) {
    const QString orden = lineaComando.left(2).toUpper();
    if (orden.isEmpty() || orden == QStringLiteral("/G")) {
        return OrdenRenovar::Salir;
    }
    return orden == QStringLiteral("/U") ? OrdenRenovar::Descargar : OrdenRenovar::Invalido;
}

QString LineaComando(const QStringList& argumentosPrograma) {
    return argumentosPrograma.mid(1).join(u' ');
}
