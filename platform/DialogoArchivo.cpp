/*
 * Shows the open and save dialogs through QFileDialog, or answers from a DialogoArchivoGuion's
 * queue while one is installed. ElegirArchivo then adds a missing extension to saved names and
 * drops open choices that are not existing files. Filters arrive as description|patterns pairs and
 * are converted by FiltrosQt; filter indices are 1-based throughout. Guion objects stack: each
 * remembers the one installed before it and restores it when destroyed, so they must be destroyed
 * in reverse order of creation.
 */
#include "platform/DialogoArchivo.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace {

DialogoArchivoGuion* g_guion = nullptr;

// The extension of the 1-based filter when its pattern is a single "*.ext"; empty otherwise.
QString extensionDelFiltro(const QString& filtro, int indice) {
    const QStringList partes = filtro.split(u'|');
    // Pair n has its patterns at index 2n-1. With "Text|*.txt|CSV|*.csv" and indice 2, i is 3,
    // giving "*.csv" and so "csv".
    const qsizetype i = qsizetype(indice - 1) * 2 + 1;
    if (indice < 1 || i >= partes.size()) {
        return {};
    }
    const QString patron = partes[i].trimmed();
    const QString extension = patron.mid(2);
    // Patterns such as "*.*", "*.txt;*.log" or "*.t?t" give no single extension.
    if (!patron.startsWith(QStringLiteral("*.")) || extension.isEmpty() || extension.contains(u'*') ||
        extension.contains(u'?') || extension.contains(u';') || extension.contains(u' ')) {
        return {};
    }
    return extension;
}

// What a name typed without an extension is given: the request's own, else the chosen filter's.
QString extensionPorDefecto(const PeticionDialogo& p, int indiceFiltro) {
    return p.extension.isEmpty() ? extensionDelFiltro(p.filtro, indiceFiltro) : p.extension;
}

std::optional<EleccionArchivo> mostrarReal(QWidget* dueno, const PeticionDialogo& p) {
    QFileDialog dialogo(dueno, p.titulo);
    const bool abrir = p.tipo == PeticionDialogo::Abrir;
    dialogo.setAcceptMode(abrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialogo.setFileMode(abrir && p.debeExistir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, !p.avisarSobrescribir);
    if (!p.carpeta.isEmpty()) {
        dialogo.setDirectory(p.carpeta);
    }
    const std::vector<QString> filtros = FiltrosQt(p.filtro);
    if (!filtros.empty()) {
        QStringList lista;
        for (const QString& f : filtros) {
            lista.append(f);
        }
        dialogo.setNameFilters(lista);
        // An index out of range, such as 0 or 5 with two filters, selects the first.
        const int i = p.indiceFiltro >= 1 && p.indiceFiltro <= int(filtros.size()) ? p.indiceFiltro - 1 : 0;
        dialogo.selectNameFilter(filtros[std::size_t(i)]);
    }
    // The dialog completes a bare name itself, so that its overwrite warning sees the whole name.
    dialogo.setDefaultSuffix(abrir ? p.extension : extensionPorDefecto(p, p.indiceFiltro));
    if (!abrir && p.extension.isEmpty()) {
        // Only a save dialog without a fixed extension follows the user's filter changes. The
        // lambda holds the dialog and the request by reference, and both outlive exec.
        QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo, &p, filtros](const QString& f) {
            const auto elegido = std::find(filtros.begin(), filtros.end(), f);
            if (elegido != filtros.end()) {
                dialogo.setDefaultSuffix(extensionPorDefecto(p, int(elegido - filtros.begin()) + 1));
            }
        });
    }
    if (!p.nombreArchivo.isEmpty()) {
        dialogo.selectFile(p.nombreArchivo);
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const auto elegido = std::find(filtros.begin(), filtros.end(), dialogo.selectedNameFilter());
    // A selected filter that is not in the list, as when there are no filters, reports index 1.
    const int indice = elegido == filtros.end() ? 1 : int(elegido - filtros.begin()) + 1;
    return EleccionArchivo{dialogo.selectedFiles().constFirst(), indice};
}

} // namespace

std::vector<QString> FiltrosQt(const QString& filtro) {
    std::vector<QString> out;
    const QStringList partes = filtro.split(u'|');
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString nombre = partes[i].trimmed();
        // The description may already show its patterns; Qt wants them once, separated by blanks.
        const qsizetype abre = nombre.lastIndexOf(u'(');
        if (abre >= 0 && nombre.endsWith(u')')) {
            nombre = nombre.left(abre).trimmed();
        }
        QString patrones = partes[i + 1].trimmed();
        patrones.replace(u';', u' ');
        out.push_back(nombre + QStringLiteral(" (") + patrones + u')');
    }
    return out;
}

std::optional<EleccionArchivo> ElegirArchivo(QWidget* dueno, const PeticionDialogo& peticion) {
    std::optional<EleccionArchivo> e = g_guion ? g_guion->mostrar(peticion) : mostrarReal(dueno, peticion);
    // Only the file name is checked, so a dot in a folder name does not count. A name such as "a."
    // or ".x" counts as already having an extension.
    if (e && peticion.tipo == PeticionDialogo::Guardar && !QFileInfo(e->ruta).fileName().contains(u'.')) {
        // A bare name is saved as the kind of file the user had selected.
        const QString extension = extensionPorDefecto(peticion, e->indiceFiltro);
        // A path ending in "/" names a folder and is left as it is.
        if (!extension.isEmpty() && !e->ruta.endsWith(u'/')) {
            e->ruta += u'.' + extension;
        }
    }
    // This also applies to scripted answers, so a test must name a real file.
    if (e && peticion.tipo == PeticionDialogo::Abrir && peticion.debeExistir && !QFileInfo(e->ruta).isFile()) {
        return std::nullopt;
    }
    return e;
}

std::optional<QString> MostrarDialogoArchivo(QWidget* dueno, const PeticionDialogo& peticion) {
    const std::optional<EleccionArchivo> e = ElegirArchivo(dueno, peticion);
    return e ? std::optional<QString>(e->ruta) : std::nullopt;
}

DialogoArchivoGuion::DialogoArchivoGuion() : m_anterior(g_guion) {
    g_guion = this;
}

DialogoArchivoGuion::~DialogoArchivoGuion() {
    g_guion = m_anterior;
}

std::optional<EleccionArchivo> DialogoArchivoGuion::mostrar(const PeticionDialogo& peticion) {
    m_mostrados.push_back(peticion);
    if (m_respuestas.empty()) {
        return std::nullopt;
    }
    // A queued cancel is popped like an answer, so each dialog consumes one entry.
    const bool elegido = m_respuestas.front().has_value();
    EleccionArchivo e = m_respuestas.front().value_or(EleccionArchivo{});
    m_respuestas.pop_front();
    if (!elegido) {
        return std::nullopt;
    }
    // 0 stands for the filter the request opened with.
    if (e.indiceFiltro == 0) {
        e.indiceFiltro = peticion.indiceFiltro;
    }
    return e;
}
