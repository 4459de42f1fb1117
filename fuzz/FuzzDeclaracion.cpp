// The signed statement beside a downloaded installer: any reply is taken apart or refused, what is taken
// apart reads back the same once written again, and no unsigned text ever passes as the publisher's.
#include "Comprobar.h"
#include "EntornoFuzz.h"

#include "updater/FirmaInstalador.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray texto = BytesFuzz(datos, tamano);
    const std::optional<Declaracion> d = LeerDeclaracion(texto);
    if (d) {
        COMPROBAR_FUZZ(texto.startsWith(d->firmado) && d->firmado.endsWith('\n'));
        COMPROBAR_FUZZ(d->firma.size() == 64);
        COMPROBAR_FUZZ(d->resumen == d->resumen.toLower());
        const std::optional<Declaracion> otra = LeerDeclaracion(d->firmado + "Firma: " + d->firma.toBase64() + "\n");
        COMPROBAR_FUZZ(otra && otra->firmado == d->firmado && otra->firma == d->firma && otra->resumen == d->resumen &&
                       otra->fecha == d->fecha);
    }
    // No statement can hold the hash of itself, so taken as its own installer nothing may pass.
    static const QString clave = QStringLiteral("11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo=");
    const ResultadoFirma r = VerificarInstalador(texto, texto, QStringLiteral("07-07-2007"), clave);
    COMPROBAR_FUZZ(r == ResultadoFirma::NoValida);
    return 0;
}
