// The project reader: any file is classified, read or refused, never more than it holds.
#include "EntornoFuzz.h"

#include "core/base/IniFile.h"
#include "core/base/Numeros.h"
#include "core/proyecto/LectorProyecto.h"
#include "core/proyecto/NumerosProyecto.h"
#include "core/trabajo/DescripcionTrabajo.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    // Every input replaces the same proyecto.vqz.
    const QString ruta = EscribirArchivoFuzz(QStringLiteral("proyecto.vqz"), BytesFuzz(datos, tamano));
    (void)ClasificarArchivoProyecto(LeerArchivoProyecto(ruta));

    // The same file is read again through IniFile for the count and name readers.
    IniFile ini(ruta);
    ini.cargar();
    const CantidadesProyecto cantidades = LeerCantidadesProyecto(ini);
    (void)NumeroDeProyecto(cantidades.cabezas);
    (void)NumeroDeProyecto(cantidades.paginas);
    // Clamped to the 9999 the heads count box holds, so a huge count cannot make LeerNombresCampos
    // run long.
    const int cabezas = static_cast<int>(std::clamp(Val(cantidades.cabezas), 0.0, 9999.0));
    (void)LeerNombresCampos(ini, cabezas);

    // This overload works on the loaded IniFile and skips the path checks.
    const DescripcionTrabajo trabajo = LeerArchivoProyecto(ini);
    (void)trabajo.esTexto();
    (void)trabajo.conEspecial();
    return 0;
}
