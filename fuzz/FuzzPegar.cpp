// Pasting clipboard text into the text table: any text, any table size and selection.
#include "Comprobar.h"
#include "EntornoFuzz.h"

#include "app/paso2/tabla/OperacionesTabla.h"
#include "app/paso2/tabla/TablaSimple.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    if (tamano < 4) {
        return 0;
    }
    // The first bytes shape the table and its selection, the rest is the clipboard's text.
    const int filas = 1 + datos[0] % 12;
    const int columnas = 1 + datos[1] % 12;
    TablaSimple tabla(filas, columnas);
    tabla.setCeldaActual(datos[2] % filas, datos[3] % columnas);
    if (tamano > 5) {
        tabla.setSeleccion(datos[4] % filas, datos[5] % columnas);
    }
    const QString texto = QString::fromUtf8(BytesFuzz(datos, tamano).mid(6));
    (void)PegarTexto(tabla, texto);
    COMPROBAR_FUZZ(tabla.filas() == filas && tabla.columnas() == columnas);
    (void)TextoCopiaBloque(tabla);
    BorrarBloque(tabla);
    (void)DestinoPaseo(filas, columnas, Celda{datos[2] % filas, datos[3] % columnas}, 37 + datos[0] % 4);
    return 0;
}
