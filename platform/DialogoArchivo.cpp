#include "platform/DialogoArchivo.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace {

DialogoArchivoGuion* g_guion = nullptr;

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
        const int i = p.indiceFiltro >= 1 && p.indiceFiltro <= int(filtros.size()) ? p.indiceFiltro - 1 : 0;
        dialogo.selectNameFilter(filtros[std::size_t(i)]);
    }
    if (!p.extension.isEmpty()) {
        dialogo.setDefaultSuffix(p.extension);
    }
    if (!p.nombreArchivo.isEmpty()) {
        dialogo.selectFile(p.nombreArchivo);
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const auto elegido = std::find(filtros.begin(), filtros.end(), dialogo.selectedNameFilter());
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
    const bool elegido = m_respuestas.front().has_value();
    EleccionArchivo e = m_respuestas.front().value_or(EleccionArchivo{});
    m_respuestas.pop_front();
    if (!elegido) {
        return std::nullopt;
    }
    if (e.indiceFiltro == 0) {
        e.indiceFiltro = peticion.indiceFiltro;
    }
    return e;
}
