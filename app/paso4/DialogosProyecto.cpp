/*
 * Builds the requests for step 4's two file dialogs and hands them to MostrarDialogoArchivo: one
 * opens a project file, the other chooses where the merge data file goes. Each dialog puts its
 * title in estado.mMensaje and returns false on cancel, leaving `archivo` as it was. Only the open
 * dialog reads and writes the remembered folder in config.ini.
 */
#include "app/paso4/DialogosProyecto.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/DialogoArchivo.h"

#include <QFileInfo>

namespace {

// Section and key in config.ini under which the open dialog remembers the folder it was last left
// in.
const QString kSeccionArchivo = QStringLiteral("Archivo");
const QString kClaveReciente = QStringLiteral("Reciente");

} // namespace

bool ABrirArchivo(QWidget* dueno, QString& archivo, EstadoTrabajo& estado) {
    PeticionDialogo p;
    p.tipo = PeticionDialogo::Abrir;
    estado.mMensaje = Mensaje(QStringLiteral("Msg062"));
    // The filter takes its description from Msg062 and offers both project kinds, .wqz and .vqz,
    // in one entry.
    p.filtro = estado.mMensaje + QStringLiteral(" (*.wqz;*.vqz)|*.wqz;*.vqz");
    p.indiceFiltro = 2;
    p.extension = QStringLiteral("vqz");
    // The language file's own entry wins even when empty; only a missing one takes the built-in text.
    QString titulo = LeerINI(QStringLiteral("MsgBox"), QStringLiteral("Msg063"), RutaLenguaje(ArchivoLenguaje()));
    if (titulo == kVacio) {
        titulo = Mensaje(QStringLiteral("Msg063"));
    }
    estado.mMensaje = titulo;
    p.titulo = estado.mMensaje;
    p.nombreArchivo = archivo;
    const QString reciente = LeerINI(kSeccionArchivo, kClaveReciente, RutaConfig());
    // A remembered folder replaces the suggested file name, so the dialog opens there with no name
    // filled in.
    if (!reciente.isEmpty() && reciente != kVacio) {
        p.carpeta = reciente;
        p.nombreArchivo.clear();
    }
    const std::optional<QString> elegido = MostrarDialogoArchivo(dueno, p);
    if (!elegido) {
        return false;
    }
    archivo = *elegido;
    // Only the chosen file's folder is stored, as an absolute path, so the next open starts in it.
    EscribirINI(kSeccionArchivo, kClaveReciente, QFileInfo(archivo).absolutePath(), RutaConfig());
    return true;
}

bool SaveTextControl(QWidget* dueno, QString& archivo, EstadoTrabajo& estado) {
    PeticionDialogo p;
    p.tipo = PeticionDialogo::Guardar;
    p.indiceFiltro = 1;
    // Only the English language file gets English filter texts; every other language file gets the
    // Spanish ones. Both list .txt first, which matches indiceFiltro 1.
    if (ArchivoLenguaje() == QStringLiteral("vqzIng.ini")) {
        p.filtro = QStringLiteral("Templates files text (*.txt)|*.txt|Separated files by comma (*.csv)|*.csv");
    } else {
        p.filtro =
            QStringLiteral("Archivos Plantillas de texto (*.txt)|*.txt|Archivos separados por coma (*.csv)|*.csv");
    }
    estado.mMensaje = MensajeO(QStringLiteral("Msg063"), QStringLiteral("Seleccione el archivo destino "));
    p.titulo = estado.mMensaje;
    p.nombreArchivo = estado.mNombreProyecto;
    // No replace question here: the writers ask before they overwrite.
    p.avisarSobrescribir = false;
    const std::optional<QString> elegido = MostrarDialogoArchivo(dueno, p);
    if (!elegido) {
        return false;
    }
    archivo = *elegido;
    return true;
}
