// Number conversion: any text, in locales with every kind of separator, and any double.
#include "Comprobar.h"
#include "EntornoFuzz.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"
#include "core/proyecto/LectorProyecto.h"
#include "core/proyecto/NumerosProyecto.h"

#include <QLocale>
#include <cstring>

namespace {

template <typename F> void sinError(F&& f) {
    try {
        f();
    } catch (const ErrorEjecucion&) {
        // Overflow and Type mismatch are the answers for text out of range or no number.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    static const QLocale locales[] = {
        QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Switzerland), QLocale::c()};
    const QString texto = QString::fromUtf8(BytesFuzz(datos, tamano));
    for (const QLocale& l : locales) {
        setLocaleNumeros(l);
        const bool numerico = EsNumerico(texto);
        sinError([&] {
            const double v = CDbl(texto);
            COMPROBAR_FUZZ(numerico);
            (void)TextoNumero(v);
        });
        sinError([&] { (void)CInt(texto); });
        sinError([&] { (void)CLng(texto); });
        (void)Val(texto);
        (void)NumeroDeProyecto(texto);
    }
    restaurarLocaleNumeros();
    if (tamano >= sizeof(double)) {
        double d;
        std::memcpy(&d, datos, sizeof d);
        sinError([&] { (void)CInt(d); });
        sinError([&] { (void)CLng(d); });
        (void)TextoNumero(d);
    }
    return 0;
}
