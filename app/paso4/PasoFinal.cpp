#include "app/paso4/PasoFinal.h"

#include "app/paso4/Paso4.h"

#include "app/paso4/EscrituraFinal.h"
#include "app/paso4/GuardarConfiguracion.h"
#include "app/paso4/ListaRecientes.h"
#include "app/paso4/OpcionesDestino.h"
#include "core/base/AppFolders.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/ErrorLog.h"
#include "core/base/Lenguaje.h"
#include "core/fusion/EscritorFusion.h"
#include "core/proyecto/EscritorProyecto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/MsgBox.h"
#include "platform/Registro.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

bool terminaEn(const QString& texto, const char* extension) {
    return texto.endsWith(QLatin1StringView(extension), Qt::CaseInsensitive);
}

} // namespace

// The closing question; true when the user chose to close the program.
bool Paso4::preguntarCierre() const {
    const QString texto = Mensaje(QStringLiteral("Msg007")) + u' ' + m_e.mDestino.ruta + QStringLiteral("\r\n") +
                          Mensaje(QStringLiteral("Msg008"));
    return MsgBox(texto, vbYesNo | vbInformation) == vbYes;
}

void Paso4::avisarAjustesPerdidos() {
    const std::pair<bool, const char*> ajustes[] = {{m_perdidos.recientes, "Msg099"},
                                                    {m_perdidos.plantilla, "Msg100"},
                                                    {m_perdidos.guardar, "Msg101"},
                                                    {m_perdidos.unicode, "Msg102"}};
    QString texto;
    for (const auto& [perdido, clave] : ajustes) {
        if (perdido) {
            texto += QStringLiteral("\r\n- ") + Mensaje(QString::fromLatin1(clave));
        }
    }
    m_perdidos = {};
    if (!texto.isEmpty()) {
        MsgBox(Mensaje(QStringLiteral("Msg098")) + texto, vbOKOnly | vbExclamation);
    }
}

QString CompletarDestino(const QString& texto, bool guardarProyecto) {
    QString destino = texto;
    if (guardarProyecto && !terminaEn(destino, ".txt") && !terminaEn(destino, ".csv")) {
        destino += QStringLiteral(".txt");
    }
    // Only a name without any folder is placed; a relative path would depend on where the program runs.
    if (!destino.isEmpty() && !destino.contains(u'/') && !destino.contains(QDir::separator())) {
        const QString documentos = CarpetaDocumentos();
        QDir().mkpath(documentos);
        destino = QDir(documentos).filePath(destino);
    }
    return destino;
}

void Paso4::finalizar() {
    EstadoTrabajo& estado = m_e;
    const QString escrito = estado.mDestino.ruta;
    m_perdidos.plantilla = !SaveSetting(AppFabricante(), SeccionPrograma(), QStringLiteral("Plantilla"), escrito);
    if (escrito.isEmpty()) {
        return;
    }
    const bool guardarProyecto = m_c.Check3->isChecked();
    const QString destino = CompletarDestino(escrito, guardarProyecto);
    if (destino != escrito) {
        m_c.txPath->setText(destino); // the user sees where the file goes; the box gives it to the state
    }
    const QString proyecto = guardarProyecto ? NombreArchivoConfiguracion(estado, destino) : QString();
    if (destino.isEmpty()) {
        return;
    }
    // A folder can be neither overwritten nor written: say so before any question about replacing it.
    for (const QString& ruta : {destino, proyecto}) {
        if (!ruta.isEmpty() && QFileInfo(ruta).isDir()) {
            MsgBox(ruta + QStringLiteral("\r\n") + Mensaje(QStringLiteral("Msg109")), vbOKOnly | vbExclamation);
            return;
        }
    }
    const bool texto = m_llamadas.proyectoTexto();
    // The numeric writer's first questions come before anything reads the rows (up to a million): the
    // user who answers No to the record count has waited for nothing.
    std::optional<EscrituraLista> escritura;
    if (!texto) {
        escritura = PrepararEscrituraArchivo(m_llamadas.registrosPrincipal(), destino);
        if (!escritura) {
            marcarEscritura(EscrituraDestino::Rehusada);
            return;
        }
    }
    // A text the project file cannot hold is asked about before anything is written.
    std::optional<DescripcionTrabajo> trabajo;
    if (!proyecto.isEmpty()) {
        trabajo = m_llamadas.describirTrabajo();
        const std::optional<QString> fuera = PrimerTextoFueraDeCodigo(*trabajo);
        if (fuera && !ContinuarFueraDeCodigo(QStringLiteral("Msg091"), *fuera, false)) {
            return;
        }
    }
    marcarEscritura(EscrituraDestino::Escribiendo);

    ResultadoEscritura resultado = ResultadoEscritura::Fallo;
    if (texto) {
        if (const ModeloGrilla* tabla = m_llamadas.grilla()) {
            const PreviaFusion previa = m_llamadas.previa();
            resultado = EscribirArchivoTexto(estado, *tabla, destino, m_llamadas.mostrarEstado, &previa.actual);
        }
    } else {
        resultado = EscribirArchivoPreparado(*escritura, m_llamadas.previa().actual, destino);
    }
    if (resultado == ResultadoEscritura::Rechazado) {
        marcarEscritura(EscrituraDestino::Rehusada);
        return;
    }
    if (resultado == ResultadoEscritura::FueraDeCodigo) {
        // Nothing was written: the user may change the texts or the output.
        marcarEscritura(EscrituraDestino::Pendiente);
        return;
    }
    if (resultado == ResultadoEscritura::Fallo || resultado == ResultadoEscritura::DiscoLleno) {
        // "Check the path" would send the user looking for a fault that is not there.
        MsgBox(
            Mensaje(resultado == ResultadoEscritura::DiscoLleno ? QStringLiteral("Msg110") : QStringLiteral("Msg010")),
            vbOKOnly | vbCritical);
        // Nothing was written: the user may fix the path and try again.
        marcarEscritura(EscrituraDestino::Pendiente);
        return;
    }

    if (proyecto.isEmpty()) {
        marcarEscritura(EscrituraDestino::Escrita);
        avisarAjustesPerdidos();
        // Every kind hears that its file was written; the question says so.
        if (preguntarCierre()) {
            m_llamadas.cerrarVentana();
        }
        return;
    }
    const ResultadoGuardado guardado =
        GuardarConfiguracion(estado, *trabajo, proyecto, destino, m_llamadas.mostrarEstado);
    if (guardado == ResultadoGuardado::Rechazado || guardado == ResultadoGuardado::Fallo) {
        // The merge file is written but its project is not: the user hears of it and may try again.
        MsgBox(Mensaje(QStringLiteral("Msg009")), vbOKOnly | vbInformation);
        marcarEscritura(EscrituraDestino::Pendiente);
        return;
    }
    marcarEscritura(EscrituraDestino::Escrita);
    m_perdidos.recientes = guardado == ResultadoGuardado::GuardadoSinReciente;
    avisarAjustesPerdidos();
    if (preguntarCierre()) {
        m_llamadas.cerrarVentana();
    } else if (!texto) {
        m_recientes->CargarArchivosRecientes();
    }
}

void Paso4::ct_Final() {
    try {
        finalizar();
    } catch (const ErrorEjecucion& e) {
        // The step must not break the window; what failed is in the log and Finish can be pressed again.
        m_e.mCargando = false;
        RegistrarError(QStringLiteral("frmMain"), QStringLiteral("ct_Final"), e);
        marcarEscritura(EscrituraDestino::Pendiente);
    }
}
