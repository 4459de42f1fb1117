// The update server's version file: any body gives an answer, in every locale the program meets.
#include "EntornoFuzz.h"

#include "common/Windows1252.h"
#include "shell/ventanas/VersionRemota.h"

#include <QLocale>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray bytes = BytesFuzz(datos, tamano);
    static const QLocale locales[] = {QLocale(QLocale::Spanish, QLocale::Spain),
                                      QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::German, QLocale::Germany), QLocale::c()};
    for (const QString& cuerpo : {QString::fromUtf8(bytes), decodificarWindows1252(bytes)}) {
        for (const QLocale& l : locales) {
            const VersionRemota v = CompararVersion(cuerpo, QStringLiteral("07-07-2007"), l);
            for (const QString& linea : v.lineas) {
                (void)ConvertirFecha(linea, l);
            }
        }
    }
    return 0;
}
