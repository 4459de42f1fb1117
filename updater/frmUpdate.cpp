#include "updater/frmUpdate.h"
#include "common/Fuentes.h"

#include "common/AppFolders.h"
#include "common/ErrorEjecucion.h"
#include "common/INI.h"
#include "common/ServidorActualizacion.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/Proceso.h"
#include "updater/FirmaInstalador.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QUrl>

namespace renovar {

namespace {

constexpr int kTwips = 15;
constexpr qint64 kTrozo = 1024;
// Replies of this size or less typed "text/html" are the server's error pages, not an installer.
constexpr qint64 kLargoPaginaError = 1635;
// A signature is 64 bytes; anything far larger is not one.
constexpr qint64 kLargoMaximoFirma = 4096;

const QString kCancelar = QStringLiteral("&Cancelar");
const QString kCerrar = QStringLiteral("&Cerrar");

QRect twips(int x, int y, int w, int h) {
    return QRect(x / kTwips, y / kTwips, w / kTwips, h / kTwips);
}

QNetworkRequest pedido(const QString& url) {
    QNetworkRequest p{QUrl(url)};
    p.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return p;
}

// Stops a reply without letting it call back.
void cortar(QNetworkReply*& respuesta, QObject* receptor) {
    if (respuesta) {
        respuesta->disconnect(receptor);
        respuesta->abort();
        respuesta->deleteLater();
        respuesta = nullptr;
    }
}

} // namespace

frmUpdate::frmUpdate(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Actualización de Orvelle"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(6015 / kTwips, 1815 / kTwips);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);

    auto* picture1 = new QFrame(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setGeometry(twips(240, 240, 5415, 615));
    picture1->setAutoFillBackground(true);
    QPalette blanco = picture1->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    picture1->setPalette(blanco);
    m_lblStatus = new QLabel(QStringLiteral("Conectando..."), picture1);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setGeometry(twips(120, 75, 5055, 495));
    m_lblStatus->setFont(FuentePrograma(QStringLiteral("Arial"), 8, true));
    m_lblStatus->setTextFormat(Qt::PlainText);
    m_lblStatus->setWordWrap(true);

    m_picture2 = new QFrame(this);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setGeometry(twips(240, 960, 5415, 255));
    m_picture2->setAutoFillBackground(true);
    QPalette gris = m_picture2->palette();
    gris.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    m_picture2->setPalette(gris);
    m_shape2 = new QFrame(m_picture2);
    m_shape2->setObjectName(QStringLiteral("Shape2"));
    m_shape1 = new QFrame(m_picture2);
    m_shape1->setObjectName(QStringLiteral("Shape1"));

    m_command1 = new QPushButton(kCerrar, this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(twips(4560, 1320, 1095, 375));
    connect(m_command1, &QPushButton::clicked, this, &frmUpdate::Command1_Click);

    m_inet1 = new QNetworkAccessManager(this);
    Form_Load();
}

frmUpdate::~frmUpdate() {
    cortar(m_respuesta, this);
    cortar(m_respuestaFirma, this);
}

void frmUpdate::Form_Load() {
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        move(pantalla->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    show();
    // The bar grows inside its frame; both fill the track.
    m_shape2->setGeometry(0, 0, 0, m_picture2->height());
    m_shape2->setAutoFillBackground(true);
    m_shape2->setStyleSheet(QStringLiteral("background-color: #0000C0; border: 1px solid palette(mid);"));
    m_shape1->setGeometry(0, 0, m_picture2->width(), m_picture2->height());
    m_shape1->setStyleSheet(QStringLiteral("background: transparent; border: 1px solid #000080;"));
    m_shape1->show();

    m_lenguaje = LeerINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), RutaConfig());
    if (m_lenguaje == kVacio) {
        m_lenguaje = QStringLiteral("vqzEsp.ini");
    }
    if (ingles()) {
        DownStatus(QStringLiteral("Connecting..."));
        DownStatus(QStringLiteral("Transferring update from ") + ServidorActualizacion());
        setWindowTitle(QStringLiteral("Update of Orvelle"));
        m_command1->setText(QStringLiteral("&Close"));
    } else if (m_lenguaje != QStringLiteral("vqzAle.ini") && m_lenguaje != QStringLiteral("vqzPor.ini")) {
        DownStatus(QStringLiteral("Conectando..."));
        DownStatus(QStringLiteral("Transfiriendo actualización desde ") + ServidorActualizacion());
        if (m_lenguaje == QStringLiteral("vqzEsp.ini")) {
            setWindowTitle(QStringLiteral("Actualización de Orvelle"));
            m_command1->setText(kCerrar);
        }
    }
}

bool frmUpdate::ingles() const {
    return m_lenguaje == QStringLiteral("vqzIng.ini");
}

QString frmUpdate::textoFallo() const {
    return ingles() ? QStringLiteral("It has not been possible to lower the update file")
                    : QStringLiteral("No se ha podido bajar el archivo de actualización");
}

void frmUpdate::DownStatus(const QString& texto) {
    m_lblStatus->setText(texto);
}

QString frmUpdate::lblStatus() const {
    return m_lblStatus->text();
}

QString frmUpdate::captionCommand1() const {
    return m_command1->text();
}

int frmUpdate::anchoMarco() const {
    return m_shape1->width();
}

void frmUpdate::setAnchoBarra(double ancho) {
    m_anchoBarra = ancho;
    m_shape2->resize(static_cast<int>(ancho), m_shape2->height());
}

QString frmUpdate::rutaDestino() const {
    QString nombre = QFileInfo(QUrl(m_url).path()).fileName();
    if (nombre.isEmpty()) {
        nombre = QFileInfo(kRutaInstalador).fileName();
    }
    return RutaDatos(nombre);
}

void frmUpdate::iniciarDescarga() {
    m_url = DireccionInstalador().trimmed();
    m_respuesta = m_inet1->get(pedido(m_url));
    connect(m_respuesta, &QNetworkReply::readyRead, this, &frmUpdate::Inet1_Datos);
    connect(m_respuesta, &QNetworkReply::finished, this, &frmUpdate::Inet1_Terminado);
    show();
    m_command1->setText(kCancelar);
}

void frmUpdate::Inet1_Cabeceras() {
    if (m_cabecerasVistas) {
        return;
    }
    m_cabecerasVistas = true;
    const int estado = m_respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (estado < 200 || estado >= 300) {
        m_rechazada = true; // reported when the reply finishes
        return;
    }
    bool hayLargo = false;
    const qint64 largo = m_respuesta->rawHeader("Content-Length").trimmed().toLongLong(&hayLargo);
    const bool paginaError = m_respuesta->rawHeader("Content-Type") == "text/html" && largo <= kLargoPaginaError;
    // Without its length the body cannot be measured for the bar, nor told from a cut transfer.
    if (!hayLargo || largo < 0 || paginaError) {
        cortar(m_respuesta, this);
        MsgBox(textoFallo(), vbExclamation);
        setAnchoBarra(0);
        terminar();
        return;
    }
    m_largo = largo;
    m_archivo = std::make_unique<QSaveFile>(rutaDestino());
    if (!m_archivo->open(QIODevice::WriteOnly)) {
        cortar(m_respuesta, this);
        m_archivo.reset();
        mostrarError(ErrorEjecucion::ErrorAccesoRuta);
        return;
    }
    setAnchoBarra(0);
}

void frmUpdate::Inet1_Datos() {
    if (!m_respuesta) {
        return;
    }
    Inet1_Cabeceras();
    if (!m_respuesta) {
        return;
    }
    if (m_rechazada || !m_archivo) {
        m_respuesta->readAll();
        return;
    }
    while (m_respuesta && m_respuesta->bytesAvailable() > 0) {
        const QByteArray trozo = m_respuesta->read(kTrozo);
        m_archivo->write(trozo);
        if (m_largo > 0) {
            setAnchoBarra(m_anchoBarra +
                          static_cast<double>(trozo.size()) * anchoMarco() / static_cast<double>(m_largo));
        }
    }
}

void frmUpdate::Inet1_Terminado() {
    if (!m_respuesta) {
        return;
    }
    Inet1_Datos();
    if (!m_respuesta) {
        return; // ended while reading the headers
    }
    QNetworkReply* respuesta = m_respuesta;
    m_respuesta = nullptr;
    respuesta->disconnect(this);
    respuesta->deleteLater();

    if (respuesta->error() != QNetworkReply::NoError || m_rechazada || !m_archivo) {
        // A failed transfer: say so and let the user close the window.
        if (m_archivo) {
            m_archivo->cancelWriting();
            m_archivo.reset();
        }
        setAnchoBarra(0);
        m_command1->setText(kCerrar);
        MsgBox(textoFallo(), vbExclamation);
        emit terminado();
        return;
    }
    const bool guardado = m_archivo->commit();
    m_archivo.reset();
    m_command1->setText(kCerrar);
    if (!guardado) {
        mostrarError(ErrorEjecucion::ErrorAccesoRuta);
        return;
    }
    if (QFileInfo(rutaDestino()).size() == 0) {
        emit terminado();
        return;
    }
    m_respuestaFirma = m_inet1->get(pedido(m_url + QStringLiteral(".sig")));
    connect(m_respuestaFirma, &QNetworkReply::finished, this, &frmUpdate::Firma_Terminada);
}

void frmUpdate::Firma_Terminada() {
    QNetworkReply* respuesta = m_respuestaFirma;
    m_respuestaFirma = nullptr;
    respuesta->deleteLater();
    // A missing signature is not an error here: the check on Yes refuses to start the installer.
    m_firma.clear();
    if (respuesta->error() == QNetworkReply::NoError) {
        m_firma = respuesta->read(kLargoMaximoFirma);
    }
    preguntarEjecucion();
}

void frmUpdate::preguntarEjecucion() {
    DownStatus(ingles() ? QStringLiteral("Complete Transference") : QStringLiteral("Transferencia Completa"));
    setAnchoBarra(0);
    const QString pregunta =
        ingles() ? QStringLiteral("Completed Transference. It wishes to execute the update now?.")
                 : QStringLiteral("Transferencia Completada!. ¿Desea ejecutar la actualización ahora?.");
    if (MsgBox(pregunta, vbYesNo | vbInformation) == vbYes) {
        const QString ruta = rutaDestino();
        if (VerificarInstalador(ruta, m_firma) != ResultadoFirma::Valida) {
            MsgBox(textoFallo(), vbExclamation);
        } else {
            QFile::setPermissions(ruta, QFile::permissions(ruta) | QFile::ExeOwner | QFile::ExeUser);
            // The file started is the one just verified.
            if (!IniciarProceso(ruta, {})) {
                mostrarError(QFileInfo::exists(ruta) ? ErrorEjecucion::ErrorAccesoRuta
                                                     : ErrorEjecucion::ArchivoNoEncontrado);
                return;
            }
        }
    }
    terminar();
}

void frmUpdate::mostrarError(int numero) {
    MsgBox(QStringLiteral("Error Nº %1. %2").arg(numero).arg(ErrorEjecucion::descripcionDe(numero)), vbExclamation);
    terminar();
}

void frmUpdate::terminar() {
    m_descargada = true;
    emit terminado();
    FinPrograma();
}

void frmUpdate::Command1_Click() {
    if (m_command1->text() != kCancelar) {
        m_descargada = true;
        close();
        emit terminado();
        return;
    }
    const QString pregunta = ingles()
                                 ? QStringLiteral("This safe one that it wishes to cancel the unloading of the file?")
                                 : QStringLiteral("¿Esta seguro que desea cancelar la descarga del archivo?");
    if (MsgBox(pregunta, vbYesNo | vbInformation) != vbYes) {
        return;
    }
    m_cancelar = true;
    if (m_respuesta) {
        // Stopped at once rather than at the next piece: a stalled server would otherwise never let go.
        cortar(m_respuesta, this);
        if (m_archivo) {
            m_archivo->cancelWriting();
            m_archivo.reset();
        }
        m_command1->setText(kCerrar);
        setAnchoBarra(0);
        m_cancelar = false;
        terminar();
    }
}

void frmUpdate::closeEvent(QCloseEvent* evento) {
    if (!m_descargada) {
        Command1_Click();
    }
    if (m_descargada) {
        evento->accept();
    } else {
        evento->ignore();
    }
}

} // namespace renovar
