/*
 * Reads the tutorials list from an INI file, one section per tutorial with keys tipo and nombre,
 * and maps each kind to the icon index shown on its row.
 */
#include "app/ventanas/ListaTutoriales.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"

int IconoTipoTutorial(const QString& tipo) {
    if (tipo == QStringLiteral("Numerico")) {
        return 0;
    }
    if (tipo == QStringLiteral("Texto")) {
        return 1;
    }
    if (tipo == kTipoEtiquetas) {
        return 3;
    }
    if (tipo == kTipoTarjetas) {
        return 4;
    }
    return 2;
}

ListaTutoriales LeerTutoriales(const QString& archivo) {
    ListaTutoriales lista;
    lista.secciones = LeerSeccionesINI(archivo);
    // Beyond 32768 sections the section names are still returned, but no row is built.
    if (lista.secciones.size() > 32768) {
        return lista;
    }
    for (int i = 0; i < lista.secciones.size(); ++i) {
        const QString& seccion = lista.secciones.at(i);
        const QString tipo = LeerINI(seccion, QStringLiteral("tipo"), archivo);
        const QString nombre = LeerINI(seccion, QStringLiteral("nombre"), archivo);
        const int icono = IconoTipoTutorial(tipo);
        // Only a general tutorial (icon 2) whose name equals kVacio is skipped; any other kind
        // keeps its row whatever its name.
        if (icono == 2 && nombre == kVacio) {
            continue;
        }
        // The row keeps the section index i, so a skipped section leaves a gap: with sections A,
        // B, C and B skipped, the rows point at 0 and 2.
        lista.filas.push_back({nombre, icono, i});
    }
    return lista;
}

QString RutaTutoriales() {
    return RutaPrograma(QStringLiteral("util/tutoriales.ini"));
}
