/*
 * Builds the names a new field or head gets and reads head names and counts from project INI
 * files. NombreCampoNuevo chooses a prefix, then a root from the language file (RaizNombreCampo),
 * then "#". NombresCampoNuevos applies it to the numbers 1 to n. NombresCampoProyecto keeps the
 * names the project file holds and generates names only for the heads beyond them.
 * ConteoDelProyecto and ConteoLimitado return counts as text and cap them, and
 * TextoCantidadCabezales words the status line.
 */
#include "editors/cabezas/NombresCampo.h"

#include "common/IniFile.h"
#include "common/Numeros.h"
#include "model/EstadoTrabajo.h"
#include "model/Lenguaje.h"

// Loads the current language file on every call; gives nothing when it has no [Campo] nombre key.
std::optional<QString> RaizNombreCampo() {
    IniFile ini(RutaLenguaje(ArchivoLenguaje()));
    ini.cargar();
    return ini.valor(QStringLiteral("Campo"), QStringLiteral("nombre"));
}

// A non-empty prefix wins only with usarPrefijo; then the root; then "#". Example: numero 3,
// prefix "C" unused, root "Campo" gives "Campo3" with kIconoCampo; no root and an empty prefix
// gives "#3" with kIconoLista.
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
    // Numbering starts at 1, so a cantidad of 0 or less gives an empty vector.
    for (int i = 1; i <= cantidad; ++i)
        nombres.push_back(NombreCampoNuevo(i, prefijo, usarPrefijo, raiz));
    return nombres;
}

namespace {

// Only numeric values in [0, 1e7] count; int() truncates, so 12.9 gives 12.
std::optional<int> conteoNumerico(const IniFile& ini, const QString& seccion, const QString& clave) {
    const auto v = ini.valor(seccion, clave);
    if (!v || !EsNumerico(*v))
        return std::nullopt;
    const double d = CDbl(*v);
    if (d < 0 || d > 1e7)
        return std::nullopt;
    return int(d);
}

} // namespace

std::optional<NombresProyecto> NombresCampoProyecto(const QString& ruta, int cantidad, const QString& prefijo,
                                                    bool usarPrefijo, const std::optional<QString>& raiz) {
    IniFile ini(ruta);
    ini.cargar();
    // [General] Cabezas wins over the older [Num] upCabezas.
    auto propias = conteoNumerico(ini, QStringLiteral("General"), QStringLiteral("Cabezas"));
    if (!propias)
        propias = conteoNumerico(ini, QStringLiteral("Num"), QStringLiteral("upCabezas"));
    if (!propias) {
        // Without a stored count the file owns the heads it names in a row.
        int n = 0;
        // Counts the sections "0", "1", ... up to the first one without Nombre; sections 0, 1 and
        // 3 give 2.
        while (ini.valor(QString::number(n), QStringLiteral("Nombre")))
            ++n;
        propias = n;
    }
    NombresProyecto r;
    for (int i = 0; i < cantidad; ++i) {
        // Heads past the owned count get generated 1-based names: with 2 owned and cantidad 4,
        // indices 2 and 3 become numbers 3 and 4.
        if (i >= *propias) {
            r.nombres << NombreCampoNuevo(i + 1, prefijo, usarPrefijo, raiz).nombre;
            continue;
        }
        const auto nombre = ini.valor(QString::number(i), QStringLiteral("Nombre"));
        // A head the stored count claims but whose section has no Nombre makes the whole result
        // nothing.
        if (!nombre)
            return std::nullopt;
        r.nombres << *nombre;
    }
    // An absent ESPECIAL section compares unequal, so especial stays false.
    r.especial = ini.valor(QStringLiteral("ESPECIAL"), QStringLiteral("Nombre")) == kNombreEspecial;
    return r;
}

std::optional<QString> ConteoDelProyecto(const QString& ruta, bool cabezas) {
    IniFile ini(ruta);
    ini.cargar();
    // The order here is [Num] first, then [General], which is the reverse of NombresCampoProyecto;
    // the text is returned unchecked.
    auto v = ini.valor(QStringLiteral("Num"), cabezas ? QStringLiteral("upCabezas") : QStringLiteral("upPag"));
    if (!v)
        v = ini.valor(QStringLiteral("General"), cabezas ? QStringLiteral("Cabezas") : QStringLiteral("Paginas"));
    return v;
}

// Returns a replacement only for a number above maximo: "120" with maximo 99 gives "99"; "50" or
// non-numeric text gives nothing, so the caller keeps its text.
std::optional<QString> ConteoLimitado(const QString& texto, int maximo) {
    if (!EsNumerico(texto))
        return std::nullopt;
    if (CDbl(texto) > maximo)
        return QString::number(maximo);
    return std::nullopt;
}

// Counts below 2, including 0, take the singular wording.
QString TextoCantidadCabezales(int cantidad) {
    return QString::number(cantidad) +
           (cantidad >= 2 ? TextoIdioma(QStringLiteral("lbEstadoCabezales"), QStringLiteral(" cabezales en la lista"),
                                        QStringLiteral(" cabezales en la lista"))
                          : TextoIdioma(QStringLiteral("lbEstadoCabezal"), QStringLiteral(" cabezal en la lista"),
                                        QStringLiteral(" cabezal en la lista")));
}
