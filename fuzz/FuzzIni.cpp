// The INI layer and its code page: any bytes load, keep their text through a save, and the one-key
// calls read what the file holds.
#include "Comprobar.h"
#include "EntornoFuzz.h"

#include "core/base/INI.h"
#include "core/base/IniFile.h"
#include "core/base/Windows1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray bytes = BytesFuzz(datos, tamano);
    const QString texto = decodificarWindows1252(bytes);
    // Every byte has its character and back.
    COMPROBAR_FUZZ(codificarWindows1252(texto) == bytes);

    IniFile ini;
    ini.cargarTexto(texto);
    IniFile otra;
    otra.cargarTexto(ini.texto());
    const QStringList secciones = ini.secciones();
    COMPROBAR_FUZZ(otra.secciones() == secciones);
    for (const QString& s : secciones) {
        const QStringList claves = ini.claves(s);
        COMPROBAR_FUZZ(otra.claves(s) == claves);
        for (const QString& k : claves) {
            COMPROBAR_FUZZ(otra.valor(s, k) == ini.valor(s, k));
        }
    }

    // The same bytes as a file, through the one-key calls.
    const QString ruta = EscribirArchivoFuzz(QStringLiteral("fuzz.ini"), bytes);
    COMPROBAR_FUZZ(LeerSeccionesINI(ruta) == secciones);
    if (!secciones.isEmpty()) {
        const QString s = secciones.front();
        const QStringList claves = ini.claves(s);
        const QString k = claves.isEmpty() ? QStringLiteral("Clave") : claves.front();
        COMPROBAR_FUZZ(LeerINI(s, k, ruta) == ini.valor(s, k, kVacio));
        COMPROBAR_FUZZ(EscribirINI(s, k, QStringLiteral("valor\r\nnuevo"), ruta));
        COMPROBAR_FUZZ(LeerINI(s, k, ruta) == QStringLiteral("valor  nuevo"));
        COMPROBAR_FUZZ(LeerSeccionesINI(ruta) == secciones);
        BorrarSeccionINI(s, ruta);
    }
    return 0;
}
