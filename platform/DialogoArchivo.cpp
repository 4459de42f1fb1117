#include "platform/DialogoArchivo.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

DialogoArchivoGuion* g_guion = nullptr;

std::optional<QString> mostrarReal(QWidget* dueno, const PeticionDialogo& p) {
    QFileDialog dialogo(dueno, p.titulo);
    const bool abrir = p.tipo == PeticionDialogo::Abrir;
    dialogo.setAcceptMode(abrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialogo.setFileMode(abrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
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
    return dialogo.selectedFiles().constFirst();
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

std::optional<QString> MostrarDialogoArchivo(QWidget* dueno, const PeticionDialogo& peticion) {
    std::optional<QString> ruta = g_guion ? g_guion->mostrar(peticion) : mostrarReal(dueno, peticion);
    if (ruta && peticion.tipo == PeticionDialogo::Abrir && !QFileInfo(*ruta).isFile()) {
        return std::nullopt;
    }
    return ruta;
}

DialogoArchivoGuion::DialogoArchivoGuion() : m_anterior(g_guion) {
    g_guion = this;
}

DialogoArchivoGuion::~DialogoArchivoGuion() {
    g_guion = m_anterior;
}

std::optional<QString> DialogoArchivoGuion::mostrar(const PeticionDialogo& peticion) {
    m_mostrados.push_back(peticion);
    QString ruta;
    bool elegido = false;
    if (!m_respuestas.empty()) {
        elegido = m_respuestas.front().has_value();
        ruta = m_respuestas.front().value_or(QString());
        m_respuestas.pop_front();
    }
    return elegido ? std::optional<QString>(ruta) : std::nullopt;
}
