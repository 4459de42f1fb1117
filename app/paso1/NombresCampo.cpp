/*
 * Derives step 1's field names: generated names, an opened project file's own names, a name in
 * list form, and a count box's capped text. NombresCampoNuevos and NombresCampoProyecto both
 * generate through NombreCampoNuevo, so new jobs and heads beyond a file's count are numbered
 * alike.
 */
#include "app/paso1/NombresCampo.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/IniLeido.h"
#include "core/base/Lenguaje.h"
#include "core/base/Numeros.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "widgets/McListBox/TextoLista.h"

#include <algorithm>

std::optional<QString> RaizNombreCampo() {
    return IniLeido::leer(RutaLenguaje(ArchivoLenguaje()))->valor(QStringLiteral("Campo"), QStringLiteral("nombre"));
}

// Take numero 3 as an example. With prefix Campo in use the name is Campo3. Otherwise, with a stem
// X it is X3. Otherwise it is #3, which keeps kIconoLista only when the prefix is empty.
NombreCampo NombreCampoNuevo(int numero, const QString& prefijo, bool usarPrefijo, const std::optional<QString>& raiz) {
    const QString n = QString::number(numero);
    if (!prefijo.isEmpty() && usarPrefijo)
        return {prefijo + n, kIconoCampo};
    if (raiz)
        return {*raiz + n, kIconoCampo};
    // With an empty prefix the "#" names keep the list's own icon.
    return {QStringLiteral("#") + n, prefijo.isEmpty() ? kIconoLista : kIconoCampo};
}

std::vector<NombreCampo> NombresCampoNuevos(int cantidad, const QString& prefijo, bool usarPrefijo,
                                            const std::optional<QString>& raiz) {
    std::vector<NombreCampo> nombres;
    for (int i = 1; i <= cantidad; ++i)
        nombres.push_back(NombreCampoNuevo(i, prefijo, usarPrefijo, raiz));
    return nombres;
}

std::optional<NombresProyecto> NombresCampoProyecto(const DescripcionTrabajo& proyecto, int cantidad,
                                                    const QString& prefijo, bool usarPrefijo,
                                                    const std::optional<QString>& raiz) {
    const EstadoLectura& l = proyecto.lectura;
    NombresProyecto r;
    // A negative count reserves nothing, and the loop then returns an empty list.
    r.nombres.reserve(std::max(cantidad, 0));
    for (int i = 0; i < cantidad; ++i) {
        // With camposPropios 2 and a count of 4, heads 1 and 2 take the file's names, and heads 3
        // and 4 get generated names numbered 3 and 4.
        if (i >= l.camposPropios) {
            r.nombres << NombreCampoNuevo(i + 1, prefijo, usarPrefijo, raiz).nombre;
            continue;
        }
        // The names stop at the first section without one.
        if (i >= l.nombresCampos.size())
            return std::nullopt;
        r.nombres << l.nombresCampos.at(i);
    }
    r.especial = l.especial;
    return r;
}

std::optional<QString> NombreParaLista(const QString& nombre) {
    try {
        return ExpandTabs(nombre);
    } catch (const ErrorEjecucion&) {
        return std::nullopt;
    }
}

// With a maximum of 99, "150" gives "99", while "50" or a non-numeric text gives none and the box
// is left alone.
std::optional<QString> ConteoLimitado(const QString& texto, int maximo) {
    if (!EsNumerico(texto))
        return std::nullopt;
    if (CDbl(texto) > maximo)
        return QString::number(maximo);
    return std::nullopt;
}
