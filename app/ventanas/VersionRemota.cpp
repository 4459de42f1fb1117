#include "app/ventanas/VersionRemota.h"

#include "core/base/FechaVersion.h"

VersionRemota CompararVersion(const QString& cuerpo, const QString& fechaPrograma) {
    VersionRemota v;
    v.lineas = cuerpo.split(QStringLiteral("\r\n"));
    v.versionNueva = v.lineas.size() > 2 ? RecortarLinea(v.lineas.at(2)) : QString();
    const auto remota = ConvertirFecha(v.lineas.value(0));
    const auto propia = ConvertirFecha(fechaPrograma);
    if (!remota || !propia) {
        QString primera = cuerpo.section(u'\n', 0, 0);
        if (primera.endsWith(u'\r')) {
            primera.chop(1);
        }
        // A date up to the first LF that is no line of its own: the line ends lack their CR.
        const bool soloLF = propia && cuerpo.contains(u'\n') && ConvertirFecha(primera);
        v.resultado = soloLF ? VersionRemota::Resultado::LineasLF : VersionRemota::Resultado::NoValida;
    } else {
        v.resultado = *remota > *propia ? VersionRemota::Resultado::Nueva : VersionRemota::Resultado::SinActualizacion;
    }
    return v;
}

QString RecortarLinea(const QString& texto, qsizetype largo) {
    if (texto.size() <= largo) {
        return texto;
    }
    qsizetype corte = largo - 1;
    // Never split a surrogate pair.
    if (corte > 0 && texto.at(corte - 1).isHighSurrogate()) {
        --corte;
    }
    return texto.left(corte) + QChar(0x2026);
}
