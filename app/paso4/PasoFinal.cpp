#include "app/paso4/PasoFinal.h"

#include "app/paso4/EscrituraFinal.h"
#include "app/paso4/GuardarConfiguracion.h"
#include "app/paso4/ListaRecientes.h"
#include "app/paso4/OpcionesDestino.h"
#include "core/base/AppFolders.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/ErrorLog.h"
#include "core/base/Lenguaje.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/MsgBox.h"
#include "platform/Registro.h"
#include "widgets/GrillaTexto/GrillaTexto.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace {

bool terminaEn(const QString& texto, const char* extension) {
    return texto.endsWith(QLatin1StringView(extension), Qt::CaseInsensitive);
}

void setFinal(const ControlesFinal& c, bool habilitado) {
    if (c.setFinalEnabled) {
        c.setFinalEnabled(habilitado);
    }
}

// The closing question; true when the user chose to close the program.
bool preguntarCierre(const ControlesFinal& c) {
    const QString texto = Mensaje(QStringLiteral("Msg007")) + u' ' + c.txPath->text() + QStringLiteral("\r\n") +
                          Mensaje(QStringLiteral("Msg008"));
    return MsgBox(texto, vbYesNo | vbInformation) == vbYes;
}

void cerrar(const ControlesFinal& c) {
    if (c.cerrarVentana) {
        c.cerrarVentana();
    }
}

} // namespace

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

namespace {

void finalizar(EstadoTrabajo& estado, const ControlesFinal& c) {
    SaveSetting(AppFabricante(), SeccionPrograma(), QStringLiteral("Plantilla"), c.txPath->text());
    if (c.txPath->text().isEmpty()) {
        return;
    }
    const bool guardarProyecto = c.Check3 && c.Check3->isChecked();
    const QString completo = CompletarDestino(c.txPath->text(), guardarProyecto);
    if (completo != c.txPath->text()) {
        c.txPath->setText(completo); // the user sees where the file goes
    }
    const QString destino = c.txPath->text();
    const QString proyecto = guardarProyecto ? NombreArchivoConfiguracion(estado, destino) : QString();
    if (destino.isEmpty()) {
        return;
    }
    setFinal(c, false);

    const bool texto = c.Option2_1 && c.Option2_1->isChecked();
    ResultadoEscritura resultado = ResultadoEscritura::Fallo;
    if (texto) {
        if (c.Grid1) {
            resultado = EscribirArchivoTexto(estado, *c.Grid1, destino, [&c](const QString& t) {
                if (c.lbEstado) {
                    c.lbEstado->setText(t);
                }
            });
        }
    } else {
        resultado = EscribirArchivo(estado, c.listas, destino);
    }
    if (resultado == ResultadoEscritura::Rechazado) {
        return;
    }
    if (resultado == ResultadoEscritura::Fallo) {
        MsgBox(Mensaje(QStringLiteral("Msg010")), vbOKOnly | vbCritical);
        setFinal(c, true); // nothing was written: the user may fix the path and try again
        return;
    }

    if (proyecto.isEmpty()) {
        if (!texto && preguntarCierre(c)) {
            cerrar(c);
        }
        return;
    }
    const DescripcionTrabajo trabajo = c.describirTrabajo ? c.describirTrabajo() : DescripcionTrabajo{};
    const ResultadoGuardado guardado = GuardarConfiguracion(estado, trabajo, proyecto, destino, c.lbEstado);
    if (guardado == ResultadoGuardado::Rechazado) {
        return;
    }
    if (guardado == ResultadoGuardado::Fallo) {
        MsgBox(Mensaje(QStringLiteral("Msg009")), vbOKOnly | vbInformation);
        return;
    }
    if (preguntarCierre(c)) {
        cerrar(c);
    } else if (!texto && c.recientes) {
        c.recientes->CargarArchivosRecientes();
    }
}

} // namespace

void ct_Final(EstadoTrabajo& estado, const ControlesFinal& c) {
    try {
        finalizar(estado, c);
    } catch (const ErrorEjecucion& e) {
        // The step must not break the window; what failed is in the log and Finish can be pressed again.
        estado.mCargando = false;
        RegistrarError(QStringLiteral("frmMain"), QStringLiteral("ct_Final"), e);
        setFinal(c, true);
    }
}
