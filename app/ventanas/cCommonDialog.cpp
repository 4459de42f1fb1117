/*
 * Puts the platform's file, colour and font dialogs behind the flag-and-parameter interface of the
 * classic common dialogs. Each VB call first clears m_APIReturn and m_ExtendedError and turns its
 * options into a flag word. It then builds a request for the platform dialog and, when the user
 * makes a choice, writes the result back into the caller's parameters and sets m_APIReturn to 1.
 * Filters are kept as description|pattern pairs, and the chosen pair comes back with a NUL between
 * its halves. The custom-colour table is filled on first use and kept between colour dialogs.
 */
#include "app/ventanas/cCommonDialog.h"

#include "core/base/Windows1252.h"
#include "platform/DialogoArchivo.h"
#include "platform/DialogoFuente.h"

#include <QDir>
#include <QStringList>
#include <cmath>

namespace {

// Flag bits of the file, colour and font dialogs.
constexpr int32_t kSoloLectura = 1;
constexpr int32_t kAvisarSobrescribir = 2;
constexpr int32_t kOcultarSoloLectura = 4;
constexpr int32_t kGanchoArchivo = 32;
constexpr int32_t kPlantillaArchivo = 64;
constexpr int32_t kMultiSeleccion = 512;
constexpr int32_t kDebeExistir = 4096;

constexpr int32_t kColorInicial = 1;
constexpr int32_t kColorCompleto = 2;
constexpr int32_t kColorSinCompleto = 4;
constexpr int32_t kColorGancho = 16;
constexpr int32_t kColorPlantilla = 32;
constexpr int32_t kColorSolido = 128;
constexpr int32_t kColorCualquiera = 256;

constexpr int32_t kFuentesPantalla = 1;
constexpr int32_t kFuentesImpresora = 2;
constexpr int32_t kFuenteGancho = 8;
constexpr int32_t kFuentePlantilla = 16;
constexpr int32_t kFuenteDesdeRegistro = 64;
constexpr int32_t kFuenteEfectos = 256;
constexpr int32_t kFuenteAplicar = 512;
constexpr int32_t kFuenteLimitar = 8192;
constexpr int32_t kTipoNegrita = 256;

// The size of the font record's face-name field in bytes, the terminating zero included.
constexpr qsizetype kBytesNombreFuente = 32;

// ':' is accepted as well as '|', so "Text:*.txt" and "Text|*.txt" split alike.
QStringList partesFiltro(const QString& filtro) {
    QString f = filtro;
    f.replace(u':', u'|');
    return f.split(u'|');
}

// The file's name and the folder it lies in, as the dialog would start with them.
// The request of an open or a save dialog, from the parameters both kinds have.
template <typename Parametros> PeticionDialogo peticion(PeticionDialogo::Tipo tipo, const Parametros& p) {
    // Both parameter kinds share these fields; the filter is normalised by FiltroDialogo before it
    // reaches the dialog.
    PeticionDialogo pet;
    pet.tipo = tipo;
    pet.titulo = p.tituloDialogo;
    pet.filtro = FiltroDialogo(p.filtro);
    pet.indiceFiltro = p.indiceFiltro;
    pet.extension = p.extension;
    pet.nombreArchivo = p.archivo;
    pet.carpeta = p.carpetaInicial;
    return pet;
}

// The face name as the font record holds it: 8-bit text cut to its 32 bytes, the last one the zero.
QString nombreRegistroFuente(const QString& nombre) {
    // Encodes to Windows-1252, keeps at most 31 bytes and decodes back, so a longer name is cut to
    // 31 characters.
    const QByteArray bytes = codificarWindows1252(nombre).left(kBytesNombreFuente - 1);
    return decodificarWindows1252(bytes);
}

} // namespace

QString FiltroDialogo(const QString& filtro) {
    const QStringList partes = partesFiltro(filtro);
    QStringList pares;
    // Parts are taken two at a time, stopping at the first pair whose halves are both empty; a
    // lone trailing part is dropped. Example: "A|*.a||" splits into A, *.a, "", "" and gives
    // "A|*.a".
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        if (partes[i].isEmpty() && partes[i + 1].isEmpty()) {
            break;
        }
        pares << partes[i] << partes[i + 1];
    }
    return pares.join(u'|');
}

QString ParFiltro(const QString& filtro, int32_t indice) {
    const QStringList partes = FiltroDialogo(filtro).split(u'|');
    // The index is 1-based: indice 2 picks parts 2 and 3. An index below 1 or past the last
    // complete pair gives an empty string.
    const qsizetype i = (qsizetype(indice) - 1) * 2;
    if (indice < 1 || i + 1 >= partes.size()) {
        return QString();
    }
    // The halves are joined with a NUL character rather than '|'.
    return partes[i] + QChar(0) + partes[i + 1];
}

int32_t BanderasAbrir(const ParametrosAbrirArchivo& p) {
    // The hook and template bits are cleared whatever the caller passed. The boolean options are
    // then ORed on, so they can add bits but never clear ones already in banderas.
    int32_t b = p.banderas & ~(kGanchoArchivo | kPlantillaArchivo);
    b |= p.debeExistir ? kDebeExistir : 0;
    b |= p.multiSeleccion ? kMultiSeleccion : 0;
    b |= p.soloLectura ? kSoloLectura : 0;
    b |= p.ocultarSoloLectura ? kOcultarSoloLectura : 0;
    return b;
}

int32_t BanderasGuardar(const ParametrosGuardarArchivo& p) {
    int32_t b = p.banderas & ~(kGanchoArchivo | kPlantillaArchivo);
    b |= p.avisarSobrescribir ? kAvisarSobrescribir : 0;
    // A save dialog always gets the hide-read-only bit.
    return b | kOcultarSoloLectura;
}

int32_t BanderasColor(bool cualquierColor, bool abiertoCompleto, bool sinAbrirCompleto) {
    // Solid colours only, unless any colour is allowed. The initial-colour bit is always set,
    // matching the initial colour every request carries.
    int32_t b = (cualquierColor ? kColorCualquiera : kColorSolido) | kColorInicial;
    b |= abiertoCompleto ? kColorCompleto : 0;
    b |= sinAbrirCompleto ? kColorSinCompleto : 0;
    return b & ~(kColorGancho | kColorPlantilla);
}

int32_t BanderasFuente(int32_t banderas, int32_t contextoImpresora, int32_t color, int32_t minimo, int32_t maximo) {
    int32_t b = banderas;
    // A printer context forces printer fonts. Screen fonts are added only when printer fonts are
    // not set, so at least one of the two bits is always present.
    if (contextoImpresora != 0) {
        b |= kFuentesImpresora;
    }
    if (!(b & kFuentesImpresora)) {
        b |= kFuentesPantalla;
    }
    if (color != 0) {
        b |= kFuenteEfectos;
    }
    // Either bound being non-zero turns on the size limit.
    if (minimo != 0 || maximo != 0) {
        b |= kFuenteLimitar;
    }
    b |= kFuenteDesdeRegistro;
    return b & ~(kFuenteGancho | kFuentePlantilla | kFuenteAplicar);
}

namespace {

// What an open or a save dialog hands back: the chosen file, its filter's pair and the flags; after a cancel
// all of it emptied and the filter index `indiceCancelado` (the two kinds differ there). False on a cancel.
template <typename Parametros>
bool devolverEleccion(Parametros& p, const std::optional<EleccionArchivo>& e, int32_t banderas,
                      int32_t indiceCancelado) {
    // On a cancel the filter is cleared completely, not reduced to a pair, and the flags drop to
    // 0.
    if (!e) {
        p.archivo.clear();
        p.tituloArchivo.clear();
        p.filtro.clear();
        p.banderas = 0;
        p.indiceFiltro = indiceCancelado;
        return false;
    }
    // The path is returned with native separators, while the title is taken from the path as the
    // dialog gave it.
    p.archivo = QDir::toNativeSeparators(e->ruta);
    p.tituloArchivo = cCommonDialog::VBGetFileTitle(e->ruta);
    p.banderas = banderas;
    // p.filtro still holds the caller's full filter at this point, so ParFiltro can pick the
    // chosen pair out of it. Any earlier assignment to p.filtro would break this.
    p.filtro = ParFiltro(p.filtro, e->indiceFiltro);
    p.indiceFiltro = e->indiceFiltro;
    return true;
}

} // namespace

// The flags are computed from the caller's options before the dialog runs, and those same flags
// are handed back on success.
bool cCommonDialog::VBGetOpenFileName(ParametrosAbrirArchivo& p) {
    m_APIReturn = 0;
    m_ExtendedError = 0;
    const int32_t banderas = BanderasAbrir(p);
    PeticionDialogo pet = peticion(PeticionDialogo::Abrir, p);
    pet.debeExistir = p.debeExistir;
    // A cancel leaves the filter index at -1 for an open dialog and at 0 for a save dialog.
    if (!devolverEleccion(p, ElegirArchivo(p.dueno, pet), banderas, -1)) {
        return false;
    }
    m_APIReturn = 1;
    // soloLectura is only ever raised here, never cleared. It is raised when the caller set the
    // read-only bit in banderas or set soloLectura.
    if (banderas & kSoloLectura) {
        p.soloLectura = true;
    }
    return true;
}

bool cCommonDialog::VBGetSaveFileName(ParametrosGuardarArchivo& p) {
    m_APIReturn = 0;
    m_ExtendedError = 0;
    const int32_t banderas = BanderasGuardar(p);
    PeticionDialogo pet = peticion(PeticionDialogo::Guardar, p);
    pet.avisarSobrescribir = p.avisarSobrescribir;
    if (!devolverEleccion(p, ElegirArchivo(p.dueno, pet), banderas, 0)) {
        return false;
    }
    m_APIReturn = 1;
    return true;
}

QString cCommonDialog::VBGetFileTitle(const QString& ruta) {
    QString r = ruta;
    // Backslashes also count as separators, so either kind of path gives its last component.
    r.replace(u'\\', u'/');
    // lastIndexOf gives -1 when there is no separator, so mid(0) returns the whole path.
    const QString nombre = r.mid(r.lastIndexOf(u'/') + 1);
    // A path ending in a folder separator, or one with characters no file name holds, names no file.
    static const QString kNoValidos = QStringLiteral("*?\"<>|");
    for (const QChar c : nombre) {
        // Control characters below 32 are rejected too. A path ending in a separator gives an
        // empty name, which returns empty without entering the loop.
        if (kNoValidos.contains(c) || c.unicode() < 32) {
            return QString();
        }
    }
    return nombre;
}

// Fills the table once, each slot from traducirColor of a value built from its index. After that
// the table holds what the last chosen colour dialog returned or what setCustomColor stored.
void cCommonDialog::llenarPersonalizados() {
    if (!m_personalizadosLlenos) {
        for (std::size_t i = 0; i < m_personalizados.size(); ++i) {
            m_personalizados[i] = traducirColor(0x80000000u + ColorWin(i));
        }
        m_personalizadosLlenos = true;
    }
}

int32_t cCommonDialog::CustomColor(int indice) {
    // Indexes outside 0..15 return -1 without filling the table.
    if (indice < 0 || indice > 15) {
        return -1;
    }
    llenarPersonalizados();
    return static_cast<int32_t>(m_personalizados[std::size_t(indice)]);
}

void cCommonDialog::setCustomColor(int indice, int32_t color) {
    if (indice < 0 || indice > 15) {
        return;
    }
    // Filling first means a colour stored now is not overwritten later by the first fill.
    llenarPersonalizados();
    m_personalizados[std::size_t(indice)] = static_cast<ColorWin>(color);
}

bool cCommonDialog::VBChooseColor(int32_t& color, bool cualquierColor, bool abiertoCompleto, bool sinAbrirCompleto,
                                  QWidget* dueno, int32_t) {
    m_APIReturn = 0;
    m_ExtendedError = 0;
    llenarPersonalizados();
    PeticionColor p;
    p.inicial = static_cast<ColorWin>(color);
    const int32_t banderas = BanderasColor(cualquierColor, abiertoCompleto, sinAbrirCompleto);
    // The dialog's options are read back from the flag word, so they follow BanderasColor's
    // decisions.
    p.soloSolidos = !(banderas & kColorCualquiera);
    p.abiertoCompleto = banderas & kColorCompleto;
    p.sinAbrirCompleto = banderas & kColorSinCompleto;
    // The dialog gets a copy of the table, and the table is replaced only when a colour is chosen.
    // A cancel keeps the earlier custom colours and sets color to -1.
    p.personalizados = m_personalizados;
    const std::optional<RespuestaColor> r = MostrarDialogoColor(dueno, p);
    if (!r) {
        color = -1;
        return false;
    }
    m_personalizados = r->personalizados;
    m_APIReturn = 1;
    color = static_cast<int32_t>(r->color);
    return true;
}

bool cCommonDialog::VBChooseFont(FuenteDialogo& fuente, int32_t& contextoImpresora, QWidget* dueno, int32_t& color,
                                 int32_t tamanoMinimo, int32_t tamanoMaximo, int32_t& banderas) {
    m_APIReturn = 0;
    m_ExtendedError = 0;
    // Both -1 and any context given with the printer-fonts bit become 0, so the printer bit can
    // only come from banderas.
    if (contextoImpresora == -1) {
        contextoImpresora = 0;
    }
    if (banderas & kFuentesImpresora) {
        contextoImpresora = 0; // this platform has no printer to take fonts from
    }
    // The flag word is built from the adjusted context.
    const int32_t b = BanderasFuente(banderas, contextoImpresora, color, tamanoMinimo, tamanoMaximo);
    PeticionFuente p;
    // Both the name sent and the name returned are cut to the font record's 31 bytes.
    p.fuente.nombre = nombreRegistroFuente(fuente.nombre);
    // Sizes travel in tenths of a point: 10.5 pt goes out as 105 and comes back as 10.5, and finer
    // fractions are rounded.
    p.fuente.decimasPunto = static_cast<int>(std::lround(fuente.tamano * 10.0));
    p.fuente.peso = fuente.peso;
    p.fuente.cursiva = fuente.cursiva;
    p.fuente.subrayado = fuente.subrayado;
    p.fuente.tachado = fuente.tachado;
    p.color = static_cast<ColorWin>(color);
    p.efectos = b & kFuenteEfectos;
    p.minimo = (b & kFuenteLimitar) ? tamanoMinimo : 0;
    p.maximo = (b & kFuenteLimitar) ? tamanoMaximo : 0;
    const std::optional<RespuestaFuente> r = MostrarDialogoFuente(dueno, p);
    // On a cancel, fuente, color and banderas are left unchanged.
    if (!r) {
        return false;
    }
    m_APIReturn = 1;
    banderas = b;
    color = static_cast<int32_t>(r->color);
    // Bold means a weight of 700 or more: 600 is not bold, 700 is.
    const int32_t tipoFuente = r->fuente.peso >= 700 ? kTipoNegrita : 0;
    fuente.negrita = tipoFuente & kTipoNegrita;
    fuente.cursiva = r->fuente.cursiva;
    fuente.tachado = r->fuente.tachado;
    fuente.subrayado = r->fuente.subrayado;
    fuente.peso = static_cast<int16_t>(r->fuente.peso);
    // The integer tenths are divided by 10.0, so the size keeps its fraction.
    fuente.tamano = r->fuente.decimasPunto / 10.0;
    fuente.nombre = nombreRegistroFuente(r->fuente.nombre);
    return true;
}

// Always fails with kSinImpresora as the extended error, leaving the parameters as they were.
bool cCommonDialog::VBPrintDlg(ParametrosImprimir&) {
    m_APIReturn = 0;
    m_ExtendedError = kSinImpresora;
    return false;
}

// Always fails with no extended error, leaving the parameters as they were.
bool cCommonDialog::VBPageSetupDlg(ParametrosPagina&) {
    m_APIReturn = 0;
    m_ExtendedError = 0;
    return false;
}
