/*
 * After the installer's bytes are in memory, pedirFirma fetches its statement from the installer's
 * address plus ".sig". Firma_Cabeceras and Firma_Datos cut the statement off once it is declared
 * or grows past kLargoMaximoDeclaracion, and Firma_Terminada hands what arrived to verificar.
 * verificar stops the watcher and checks the bytes against the statement and the program's version
 * date. Only a valid result leads to the question; any other result clears the bytes and ends.
 * Each path that drops the statement clears m_firma first, so an absent, oversized or failed
 * statement reaches the check empty.
 */
#include "updater/frmUpdate.h"

#include "core/base/AppFolders.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/VersionPrograma.h"
#include "platform/MsgBox.h"
#include "platform/Proceso.h"
#include "updater/ArchivoPrivado.h"
#include "updater/FirmaInstalador.h"
#include "updater/Peticiones.h"
#include "updater/VigiaTransferencia.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>

// The installer's signed statement: fetched after the installer, checked before the user is asked to run it.
namespace renovar {

void frmUpdate::pedirFirma() {
    m_firma.clear();
    m_respuestaFirma = m_inet1->get(PedidoSeguro(m_url + QStringLiteral(".sig")));
    // One byte past the limit is enough to show that a statement is oversized, so the reply never
    // needs to buffer more.
    m_respuestaFirma->setReadBufferSize(kLargoMaximoDeclaracion + 1);
    connect(m_respuestaFirma, &QNetworkReply::metaDataChanged, this, &frmUpdate::Firma_Cabeceras);
    connect(m_respuestaFirma, &QNetworkReply::readyRead, this, &frmUpdate::Firma_Datos);
    connect(m_respuestaFirma, &QNetworkReply::finished, this, &frmUpdate::Firma_Terminada);
    // The statement gets its own time limit from plazos().firma, on the same watcher that guarded
    // the installer.
    m_vigia->vigilar(m_respuestaFirma, VigiaTransferencia::plazos().firma);
}

// A missing or oversized statement is no error here: the check refuses the installer.
void frmUpdate::Firma_Cabeceras() {
    if (!m_respuestaFirma) {
        return;
    }
    const int estado = m_respuestaFirma->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (estado >= 300 && estado < 400) {
        return; // a redirect being followed
    }
    // Only a declared length over the limit cuts early; a missing or unreadable Content-Length
    // leaves hayLargo false, and the size is then checked byte by byte in Firma_Datos.
    bool hayLargo = false;
    const qint64 largo = m_respuestaFirma->header(QNetworkRequest::ContentLengthHeader).toLongLong(&hayLargo);
    if (hayLargo && largo > kLargoMaximoDeclaracion) {
        CortarRespuesta(m_respuestaFirma, this);
        m_firma.clear();
        verificar();
    }
}

void frmUpdate::Firma_Datos() {
    while (m_respuestaFirma && m_respuestaFirma->bytesAvailable() > 0) {
        // Reads at most the room left plus one byte. With a limit of 1000 and 990 held, it reads
        // up to 11, so the total can reach 1001 and trip the check but never grow beyond that.
        m_firma += m_respuestaFirma->read(kLargoMaximoDeclaracion + 1 - m_firma.size());
        if (m_firma.size() > kLargoMaximoDeclaracion) {
            CortarRespuesta(m_respuestaFirma, this);
            m_firma.clear();
            verificar();
        }
    }
}

void frmUpdate::Firma_Terminada() {
    // Drains the bytes still buffered, so the last chunk also passes the size check before the
    // statement is used.
    Firma_Datos();
    if (!m_respuestaFirma) {
        return;
    }
    QNetworkReply* respuesta = m_respuestaFirma;
    // The member is cleared before anything else, so Firma_Datos and any later signal see no
    // reply. Deletion is deferred, which keeps error() readable below.
    m_respuestaFirma = nullptr;
    respuesta->disconnect(this);
    respuesta->deleteLater();
    if (respuesta->error() != QNetworkReply::NoError) {
        m_firma.clear();
    }
    verificar();
}

// The statement is checked before the user is asked: an installer that will not run is not offered.
void frmUpdate::verificar() {
    // Stops the watcher, so no time limit fires while the check runs or the question is open.
    m_vigia->detener();
    const ResultadoFirma firma = VerificarInstalador(m_datos, m_firma, FechaVersionPrograma());
    if (firma == ResultadoFirma::Valida) {
        preguntarEjecucion();
        return;
    }
    // A refused installer is dropped from memory, so it can no longer be written out.
    m_datos.clear();
    setAnchoBarra(0);
    if (firma == ResultadoFirma::NoEsMasNuevo) {
        MsgBox(ingles() ? QStringLiteral("The downloaded update is not newer than the installed program. It will "
                                         "not be executed.")
                        : QStringLiteral("La actualización descargada no es más nueva que el programa instalado. No "
                                         "se ejecutará."),
               vbExclamation);
    } else {
        MsgBox(ingles() ? QStringLiteral("The update file does not carry a valid signature of its publisher. It "
                                         "will not be executed.")
                        : QStringLiteral("El archivo de actualización no tiene una firma válida de su editor. No se "
                                         "ejecutará."),
               vbExclamation);
    }
    terminar();
}

void frmUpdate::preguntarEjecucion() {
    DownStatus(ingles() ? QStringLiteral("Complete Transference") : QStringLiteral("Transferencia Completa"));
    setAnchoBarra(0);
    const QString pregunta =
        ingles() ? QStringLiteral("Completed Transference. It wishes to execute the update now?.")
                 : QStringLiteral("Transferencia Completada!. ¿Desea ejecutar la actualización ahora?.");
    // Only Yes runs the installer; No goes straight to terminar.
    if (MsgBox(pregunta, vbYesNo | vbInformation) == vbYes) {
        ejecutarVerificado();
        if (m_descargada) {
            return; // ended by an error
        }
    }
    terminar();
}

// Writes exactly the verified bytes held in memory into a fresh private folder and starts that file.
void frmUpdate::ejecutarVerificado() {
    // An empty path means no folder could be made.
    const CarpetaPrivada carpeta = CrearCarpetaPrivada(CarpetaDatos(), kPrefijoCarpetaInstalador);
    // EscribirArchivoNuevo returns nonzero on failure.
    if (carpeta.ruta.isEmpty() || EscribirArchivoNuevo(carpeta.ruta, nombreInstalador(), m_datos) != 0) {
        DescartarCarpetaPrivada(carpeta); // empty again: the failed write removed its file
        mostrarError(ErrorEjecucion::ErrorAccesoRuta);
        return;
    }
    // The path is set only after a successful write, so rutaInstalador stays empty when writing
    // fails.
    m_rutaInstalador = QDir(carpeta.ruta).filePath(nombreInstalador());
    m_datos.clear();
    // The installer starts with no arguments; a failed start is reported like a failed write.
    if (!IniciarProceso(m_rutaInstalador, {})) {
        mostrarError(ErrorEjecucion::ErrorAccesoRuta);
    }
}

} // namespace renovar
