/*
 * Keeps the recent-jobs list in an ini file. Each change reads the sections into a vector with
 * LeerRecientes, edits the vector in memory and writes all of it back with escribir. A file that
 * is there but cannot be read makes every change return false. Entries count as the same when
 * their name and folder match, whatever their date or comment.
 */
#include "core/proyecto/Recientes.h"

#include "core/base/AppFolders.h"
#include "core/base/IniFile.h"
#include "core/base/LecturaSegura.h"
#include "core/base/Utilidades.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

const QString kArchivos = QStringLiteral("Archivos");
const QString kCantidad = QStringLiteral("Cantidad");

// A date as the user's own locale writes it short, whatever the program's language: entries written before
// and after a language switch read alike.
QString FechaCorta(const QDate& fecha) {
    return QLocale::system().toString(fecha, QLocale::ShortFormat);
}

// Starts from an IniFile that is never loaded, so what it saves holds only the count and sections
// 1 to n. Sections above n in the old file are not carried over.
bool escribir(const std::vector<EntradaReciente>& entradas) {
    IniFile ini(RutaRecientes());
    ini.setValor(kArchivos, kCantidad, QString::number(entradas.size()));
    for (std::size_t k = 0; k < entradas.size(); ++k) {
        const QString s = QString::number(k + 1);
        const EntradaReciente& e = entradas[k];
        ini.setValor(s, QStringLiteral("Nombre"), e.nombre);
        ini.setValor(s, QStringLiteral("Fecha"), e.fecha);
        // A line break would end the value early, so CR and LF each become a blank. For example
        // "a\r\nb" is saved as "a  b".
        ini.setValor(s, QStringLiteral("Comentario"), QString(e.comentario).replace(u'\r', u' ').replace(u'\n', u' '));
        ini.setValor(s, QStringLiteral("Ubicacion"), e.ubicacion);
    }
    return ini.guardar();
}

} // namespace

bool EntradaReciente::mismoArchivo(const EntradaReciente& otra) const {
    return nombre == otra.nombre && ubicacion == otra.ubicacion;
}

QString RutaRecientes() {
    return RutaDatos(QStringLiteral("recientes.ini"));
}

std::vector<EntradaReciente> LeerRecientes(const IniFile& ini) {
    std::vector<EntradaReciente> out;
    // Sections are looked up by number and Cantidad is never read, so gaps close up. Sections 1, 3
    // and 7 come back as three entries, which escribir writes as 1, 2 and 3.
    for (int k = 1; k <= kMaxRecientes; ++k) {
        const QString s = QString::number(k);
        const auto nombre = ini.valor(s, QStringLiteral("Nombre"));
        if (!nombre) {
            continue;
        }
        out.push_back(EntradaReciente{*nombre, ini.valor(s, QStringLiteral("Fecha"), QString()),
                                      ini.valor(s, QStringLiteral("Comentario"), QString()),
                                      ini.valor(s, QStringLiteral("Ubicacion"), QString())});
    }
    return out;
}

std::vector<EntradaReciente> LeerRecientes() {
    IniFile ini(RutaRecientes());
    ini.cargar(LecturaSegura::kMaximoAjustes);
    return LeerRecientes(ini);
}

bool ReordenarRecientes() {
    IniFile ini(RutaRecientes());
    if (!ini.cargar(LecturaSegura::kMaximoAjustes)) {
        // When the file is there but unreadable, the call returns false.
        return !ini.ilegible(); // no file, nothing to compact
    }
    const std::vector<EntradaReciente> entradas = LeerRecientes(ini);
    if (entradas.empty()) {
        return true;
    }
    return escribir(entradas);
}

bool AgregarReciente(const EntradaReciente& entrada) {
    if (entrada.ubicacion.isEmpty()) {
        return true; // the job's files are not there: nothing to list
    }
    IniFile ini(RutaRecientes());
    ini.cargar(LecturaSegura::kMaximoAjustes);
    // A missing file is not an error here: the list starts empty and the new entry becomes section
    // 1.
    if (ini.ilegible()) {
        return false; // a list that cannot be read is not replaced by the one new entry
    }
    std::vector<EntradaReciente> entradas = LeerRecientes(ini);
    // The same file listed earlier is dropped first, so the new entry takes the newest place
    // instead of appearing twice.
    std::erase_if(entradas, [&](const EntradaReciente& e) { return e.mismoArchivo(entrada); });
    // This leaves room for the push below, so the list never passes kMaxRecientes. With 30 entries
    // and no match, section 1 goes. If a match was dropped, 29 remain and nothing else goes.
    while (entradas.size() >= std::size_t(kMaxRecientes)) {
        entradas.erase(entradas.begin());
    }
    entradas.push_back(entrada);
    return escribir(entradas);
}

bool QuitarRecientes(const std::vector<EntradaReciente>& quitar) {
    IniFile ini(RutaRecientes());
    if (!ini.cargar(LecturaSegura::kMaximoAjustes)) {
        return !ini.ilegible(); // no file, nothing to remove
    }
    std::vector<EntradaReciente> entradas = LeerRecientes(ini);
    const auto antes = entradas.size();
    std::erase_if(entradas, [&](const EntradaReciente& e) {
        return std::any_of(quitar.begin(), quitar.end(), [&](const EntradaReciente& q) { return e.mismoArchivo(q); });
    });
    // Nothing matched, so the file is left untouched.
    if (entradas.size() == antes) {
        return true;
    }
    // When every entry was removed, the file is deleted rather than rewritten with a count of
    // zero.
    return entradas.empty() ? BorrarRecientes() : escribir(entradas);
}

bool BorrarRecientes() {
    const QString ruta = RutaRecientes();
    // A file that is already gone counts as deleted.
    return !QFileInfo::exists(ruta) || QFile::remove(ruta);
}

EntradaReciente EntradaDeTrabajo(const QString& rutaProyecto, const QString& rutaDestino, const QString& comentario) {
    EntradaReciente e;
    e.ubicacion = CarpetaDeArchivo(rutaProyecto);
    e.nombre = QFileInfo(rutaDestino).fileName();
    if (e.nombre.isEmpty()) {
        const QString base = QFileInfo(rutaProyecto).fileName();
        // With no target file name, the name comes from the project file up to its first dot, plus
        // ".txt". For example "carta.v2.prj" gives "carta.txt", and "carta" gives "carta.txt".
        e.nombre = base.left(base.indexOf(u'.') < 0 ? base.size() : base.indexOf(u'.')) + QStringLiteral(".txt");
    }
    e.fecha = FechaCorta(QDate::currentDate());
    e.comentario = comentario;
    return e;
}
