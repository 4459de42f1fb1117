/*
 * Derives a project file's name from the merge data file it describes, and saves the project after
 * asking before it replaces an existing file. After a successful write it stores the full path in
 * mArchivo, calls OlvidarProyecto and adds the job to the recent list. Of these later steps, only
 * the recent-list step can fail, and it does not undo the save.
 */
#include "app/paso4/GuardarConfiguracion.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/ErrorLog.h"
#include "core/base/Lenguaje.h"
#include "core/proyecto/EscritorProyecto.h"
#include "core/proyecto/ProyectoAbierto.h"
#include "core/proyecto/Recientes.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/MsgBox.h"
#include "widgets/common/CRaton.h"

#include <QFileInfo>

namespace {

constexpr int kPunteroReloj = 11;

void mostrarEn(const std::function<void(const QString&)>& mostrarEstado, const QString& texto) {
    if (mostrarEstado) {
        mostrarEstado(texto);
    }
}

} // namespace

QString NombreArchivoConfiguracion(EstadoTrabajo& estado, const QString& rutaDestino) {
    // The extension is whatever follows the last dot, upper-cased, so "a.Txt" matches. A name with
    // no dot is compared whole and refused.
    const qsizetype punto = rutaDestino.lastIndexOf(u'.');
    const QString extension = (punto < 0 ? rutaDestino : rutaDestino.mid(punto + 1)).toUpper();
    if (extension == QStringLiteral("TXT") || extension == QStringLiteral("CSV")) {
        const bool texto = estado.mExtension.compare(QStringLiteral("wqz"), Qt::CaseInsensitive) == 0;
        // chopped(4) removes ".txt" or ".csv"; e.g. "C:/x/lista.csv" becomes "C:/x/lista.vqz", or
        // "C:/x/lista.wqz" when mExtension is wqz in any case.
        return rutaDestino.chopped(4) + (texto ? QStringLiteral(".wqz") : QStringLiteral(".vqz"));
    }
    estado.mMensaje = Mensaje(QStringLiteral("Msg068"));
    MsgBox(estado.mMensaje + QStringLiteral(" *.txt o *.csv"), vbCritical | vbOKOnly);
    return QString();
}

ResultadoGuardado GuardarConfiguracion(EstadoTrabajo& estado, const DescripcionTrabajo& trabajo, const QString& ruta,
                                       const QString& rutaDestino,
                                       const std::function<void(const QString&)>& mostrarEstado) {
    CRaton raton;
    raton.setDefPuntero(kPunteroReloj);
    // The status shows Msg015 and the path before the empty check, so even an empty path shows it.
    mostrarEn(mostrarEstado, Mensaje(QStringLiteral("Msg015")) + u' ' + ruta);
    if (ruta.isEmpty()) {
        return ResultadoGuardado::Fallo;
    }
    if (QFileInfo::exists(ruta)) {
        const QString pregunta = Mensaje(QStringLiteral("Msg011")) + u' ' + ruta + QStringLiteral("\r\n") +
                                 Mensaje(QStringLiteral("Msg012"));
        // Any answer but Yes returns Rechazado and leaves the old file untouched.
        if (MsgBox(pregunta, vbYesNo | vbExclamation, QStringLiteral("Archivo existente!")) != vbYes) {
            return ResultadoGuardado::Rechazado;
        }
    }
    // The new file replaces the old one only once it is complete.
    if (!EscribirArchivoProyecto(trabajo, ruta)) {
        return ResultadoGuardado::Fallo;
    }
    mostrarEn(mostrarEstado, Mensaje(QStringLiteral("Msg014")));
    // mArchivo changes only after the write has succeeded.
    estado.mArchivo = QFileInfo(ruta).absoluteFilePath();
    OlvidarProyecto(estado);
    // The recent entry pairs the project path with the merge data file's path and the job's
    // comment.
    if (!AgregarReciente(EntradaDeTrabajo(ruta, rutaDestino, trabajo.general.comentario))) {
        // The project file is safe; only its place in the recent list is missing.
        RegistrarError(QStringLiteral("frmMain"), QStringLiteral("GuardarConfiguracion"),
                       ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta));
        return ResultadoGuardado::GuardadoSinReciente;
    }
    return ResultadoGuardado::Guardado;
}
