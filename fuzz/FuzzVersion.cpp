// The update server's version file: any body gives an answer, and release dates read the same in every
// locale the program meets.
#include "EntornoFuzz.h"

#include "app/ventanas/VersionRemota.h"
#include "core/base/FechaVersion.h"
#include "core/base/Windows1252.h"

#include <QLocale>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray bytes = BytesFuzz(datos, tamano);
    static const QLocale locales[] = {QLocale(QLocale::Spanish, QLocale::Spain),
                                      QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::German, QLocale::Germany), QLocale::c()};
    // The same bytes are checked both as UTF-8 and as Windows-1252.
    for (const QString& cuerpo : {QString::fromUtf8(bytes), decodificarWindows1252(bytes)}) {
        // The C locale result is the reference for every other locale.
        QLocale::setDefault(QLocale::c());
        const VersionRemota referencia = CompararVersion(cuerpo, QStringLiteral("07-07-2007"));
        for (const QLocale& l : locales) {
            QLocale::setDefault(l);
            const VersionRemota v = CompararVersion(cuerpo, QStringLiteral("07-07-2007"));
            // Only the result is compared; the lines may differ between locales.
            if (v.resultado != referencia.resultado) {
                // A trap marks the finding, so the fuzzer keeps the input.
                __builtin_trap();
            }
            // Each line goes through ConvertirFecha only to catch crashes; the result is
            // discarded.
            for (const QString& linea : v.lineas) {
                (void)ConvertirFecha(linea);
            }
        }
    }
    // The last locale in the list is C, so the default locale ends as C for the next input.
    return 0;
}
