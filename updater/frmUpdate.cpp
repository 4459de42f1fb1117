/*
 * A window that downloads the installer and shows its progress. iniciarDescarga starts the GET.
 * Inet1_Cabeceras checks the status and length, Inet1_Datos gathers the body in kTrozo pieces into
 * m_datos, and Inet1_Terminado checks it is complete and moves on to pedirFirma. A
 * VigiaTransferencia ends a silent or overlong transfer through tiempoAgotado. While the cancel
 * question is open, aplazar holds back every reply event and reanudar replays it after a No.
 * terminar and the close button set m_descargada, which closeEvent needs before the window may
 * close.
 */
#include "updater/frmUpdate.h"
#include "platform/Fuentes.h"

#include "core/base/AppFolders.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/INI.h"
#include "core/base/ServidorActualizacion.h"
#include "core/base/VersionPrograma.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/TraduccionesQt.h"
#include "updater/Peticiones.h"
#include "updater/VigiaTransferencia.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace renovar {

namespace {

// Layout values are written in twips and divided by 15 to get pixels; for example, a width of 6015
// twips becomes 401 pixels.
constexpr int kTwips = 15;
constexpr qint64 kTrozo = 1024;
// Replies of this size or less typed "text/html" are the server's error pages, not an installer.
constexpr qint64 kLargoPaginaError = 1635;
// The default limit on the installer's size is 512 MiB.
constexpr qint64 kLimitePredeterminadoMiB = 512;
constexpr qint64 kMiB = 1024 * 1024;
// How much of a reply Qt may hold before we take it.
constexpr qint64 kBufferLectura = 256 * 1024;

// Integer division truncates: twips(240, 240, 5415, 615) gives a rectangle at (16, 16) of 361 by
// 41 pixels.
QRect twips(int x, int y, int w, int h) {
    return QRect(x / kTwips, y / kTwips, w / kTwips, h / kTwips);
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
    // The status shows server addresses, so plain text keeps them from being read as markup.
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

    m_command1 = new QPushButton(QStringLiteral("&Cerrar"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(twips(4560, 1320, 1095, 375));
    connect(m_command1, &QPushButton::clicked, this, &frmUpdate::Command1_Click);

    m_inet1 = new QNetworkAccessManager(this);
    m_vigia = new VigiaTransferencia(this);
    connect(m_vigia, &VigiaTransferencia::agotado, this, &frmUpdate::tiempoAgotado);
    // Form_Load runs from the constructor, so the window is shown as soon as it is built.
    Form_Load();
}

frmUpdate::~frmUpdate() {
    // Both replies are cut so neither can call back into a window that is being destroyed.
    CortarRespuesta(m_respuesta, this);
    CortarRespuesta(m_respuestaFirma, this);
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

    // With no setting (kVacio), the Spanish language file is used.
    m_lenguaje = LeerINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), RutaConfig());
    if (m_lenguaje == kVacio) {
        m_lenguaje = QStringLiteral("vqzEsp.ini");
    }
    // Its message boxes and buttons speak the language of the main program.
    AplicarIdiomaPlataforma(m_lenguaje);
    // English sets every text. Spanish and any unknown file get Spanish status lines, and only
    // vqzEsp.ini also resets the title and the button. vqzAle.ini and vqzPor.ini keep the texts
    // set in the constructor.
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
            m_command1->setText(textoCerrar());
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

QString frmUpdate::textoCancelar() const {
    return ingles() ? QStringLiteral("&Cancel") : QStringLiteral("&Cancelar");
}

QString frmUpdate::textoCerrar() const {
    return ingles() ? QStringLiteral("&Close") : QStringLiteral("&Cerrar");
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

QString frmUpdate::nombreInstalador() const {
    // Takes the last part of the URL path: a path ending in /setup.exe gives setup.exe. A path
    // ending in a slash gives an empty name, and then the name from kRutaInstalador is used.
    QString nombre = QFileInfo(QUrl(m_url).path()).fileName();
    if (nombre.isEmpty() || nombre == QStringLiteral("..") || nombre == QStringLiteral(".")) {
        nombre = QFileInfo(kRutaInstalador).fileName();
    }
    return nombre;
}

// Example: a setting of 100 gives 104857600 bytes. A setting of 0, a negative number, text, or
// 1048577 gives the 512 MiB default.
qint64 frmUpdate::LimiteInstalador() {
    bool ok = false;
    const qint64 mib =
        LeerINI(QStringLiteral("Actualizacion"), QStringLiteral("MaximoInstaladorMiB"), RutaConfig()).toLongLong(&ok);
    // Anything past 1 TiB is no sensible setting: the default applies.
    return (ok && mib > 0 && mib <= 1024 * 1024) ? mib * kMiB : kLimitePredeterminadoMiB * kMiB;
}

void frmUpdate::iniciarDescarga() {
    m_url = DireccionInstalador().trimmed();
    m_limite = LimiteInstalador();
    QNetworkRequest p = PedidoSeguro(m_url);
    // The body must arrive as the bytes the length announced, not unpacked to some other size.
    p.setRawHeader("Accept-Encoding", "identity");
    // The read buffer is bounded, so at most kBufferLectura bytes wait inside Qt until readyRead
    // drains them.
    m_respuesta = m_inet1->get(p);
    m_respuesta->setReadBufferSize(kBufferLectura);
    connect(m_respuesta, &QNetworkReply::metaDataChanged, this, &frmUpdate::Inet1_Cabeceras);
    connect(m_respuesta, &QNetworkReply::readyRead, this, &frmUpdate::Inet1_Datos);
    connect(m_respuesta, &QNetworkReply::finished, this, &frmUpdate::Inet1_Terminado);
    // This sets the overall deadline for the installer; the idle time comes from the shared
    // Plazos.
    m_vigia->vigilar(m_respuesta, VigiaTransferencia::plazos().instalador);
    show();
    // The button reads Cancelar while a transfer runs, and Command1_Click tells the two states
    // apart by this text.
    m_command1->setText(textoCancelar());
}

// The transfer's outcome waits while the user decides on cancelling; the answer may make it moot.
bool frmUpdate::aplazar() {
    // Only the fact that something came is remembered, not which event it was; reanudar works out
    // what to do from the reply's state.
    if (m_preguntandoCancelar) {
        m_aplazado = true;
    }
    return m_preguntandoCancelar;
}

// After a No to the cancel question: what came meanwhile is handled now.
void frmUpdate::reanudar() {
    if (!m_aplazado) {
        return;
    }
    m_aplazado = false;
    // Order matters here. An expired deadline wins over a finished reply, and a finished reply is
    // handled whole by Inet1_Terminado, which reads the rest itself.
    if (m_vigia->vencido()) {
        tiempoAgotado();
    } else if (m_respuesta && m_respuesta->isFinished()) {
        Inet1_Terminado();
    } else if (m_respuesta) {
        // The idle timer may have fired while it was held back, so it is restarted before reading
        // what has been waiting.
        m_vigia->reiniciarInactividad();
        Inet1_Datos();
    }
}

void frmUpdate::Inet1_Cabeceras() {
    if (m_cabecerasVistas || !m_respuesta || aplazar()) {
        return;
    }
    const int estado = m_respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (estado >= 300 && estado < 400) {
        return; // a redirect being followed: the headers that count come with the next answer
    }
    // Marked as seen before the headers are judged, so later metaDataChanged signals from the same
    // reply do nothing.
    m_cabecerasVistas = true;
    if (estado < 200 || estado >= 300) {
        falloTransferencia(textoFallo());
        return;
    }
    bool hayLargo = false;
    // A missing or non-numeric Content-Length leaves hayLargo false.
    const qint64 largo = m_respuesta->rawHeader("Content-Length").trimmed().toLongLong(&hayLargo);
    // Example: a 1200-byte text/html reply is taken as an error page and refused, while a
    // 2000-byte one passes this test.
    const bool paginaError = m_respuesta->rawHeader("Content-Type") == "text/html" && largo <= kLargoPaginaError;
    // Without its length the body cannot be measured for the bar, nor held to the limit before it comes.
    if (!hayLargo || largo < 0 || largo > m_limite || paginaError) {
        rechazar();
        return;
    }
    // m_largo bounds every later read. A length of zero is allowed and ends as an empty download.
    m_largo = largo;
    setAnchoBarra(0);
}

void frmUpdate::Inet1_Datos() {
    if (aplazar()) {
        return;
    }
    if (!m_cabecerasVistas) {
        // The headers are judged before the first bytes are kept. A refusal there sets m_respuesta
        // to null, and the loop below does not run.
        Inet1_Cabeceras();
    }
    // m_respuesta is checked again on each pass because a failure inside the loop cuts it to null.
    while (m_respuesta && m_respuesta->bytesAvailable() > 0) {
        const QByteArray trozo = m_respuesta->read(kTrozo);
        // Never more than announced, never more than the limit.
        if (m_datos.size() + trozo.size() > m_largo) {
            falloTransferencia(textoFallo());
            return;
        }
        m_datos += trozo;
        if (m_largo > 0) {
            // The bar grows in proportion to what has arrived: with m_largo at 4096 and a
            // 361-pixel frame, one 1024-byte piece adds 90.25 pixels. The double keeps the
            // fractions, so the bar ends at the full width.
            setAnchoBarra(m_anchoBarra +
                          static_cast<double>(trozo.size()) * anchoMarco() / static_cast<double>(m_largo));
        }
    }
}

void frmUpdate::Inet1_Terminado() {
    if (aplazar()) {
        return;
    }
    // Whatever is still buffered is read before the size is checked.
    Inet1_Datos();
    if (!m_respuesta) {
        return; // refused or failed on the way
    }
    // A network error or a body shorter than announced fails; a longer body was already refused
    // while reading.
    if (m_respuesta->error() != QNetworkReply::NoError || m_datos.size() != m_largo) {
        falloTransferencia(textoFallo());
        return;
    }
    // Only the reply is let go here; m_datos keeps the body for the signature step.
    CortarRespuesta(m_respuesta, this);
    m_command1->setText(textoCerrar());
    // An empty body has nothing to verify, so it ends without asking for the signature.
    if (m_datos.isEmpty()) {
        m_vigia->detener();
        emit terminado();
        return;
    }
    pedirFirma();
}

void frmUpdate::tiempoAgotado() {
    // A timer firing with no reply left does nothing.
    if ((!m_respuesta && !m_respuestaFirma) || aplazar()) {
        return;
    }
    falloTransferencia(ingles() ? QStringLiteral("The update file could not be downloaded: the server did not "
                                                 "answer in time.")
                                : QStringLiteral("No se ha podido bajar el archivo de actualización: el servidor "
                                                 "no respondió a tiempo."));
}

// The transfer broke off: nothing of it is kept; the user reads the message and closes the window.
void frmUpdate::falloTransferencia(const QString& texto) {
    // Timers and replies are stopped first, so no timeout or reply signal reaches this window
    // after the failure.
    m_vigia->detener();
    CortarRespuesta(m_respuesta, this);
    CortarRespuesta(m_respuestaFirma, this);
    m_datos.clear();
    m_firma.clear();
    setAnchoBarra(0);
    DownStatus(QString());
    m_command1->setText(textoCerrar());
    MsgBox(texto, vbExclamation);
    emit terminado();
}

// A reply that cannot be the installer: an error page, no length, or more than the limit.
void frmUpdate::rechazar() {
    // Unlike falloTransferencia, a refusal goes on to terminar, which also calls FinPrograma.
    m_vigia->detener();
    CortarRespuesta(m_respuesta, this);
    m_datos.clear();
    MsgBox(textoFallo(), vbExclamation);
    setAnchoBarra(0);
    terminar();
}

void frmUpdate::mostrarError(int numero) {
    // Shows the error number with its text from ErrorEjecucion, then ends the same way as a
    // refusal.
    MsgBox(QStringLiteral("Error Nº %1. %2").arg(numero).arg(ErrorEjecucion::descripcionDe(numero)), vbExclamation);
    terminar();
}

void frmUpdate::terminar() {
    // m_descargada lets closeEvent accept the close that follows.
    m_descargada = true;
    emit terminado();
    FinPrograma();
}

void frmUpdate::Command1_Click() {
    // This guards against reentry: closing the window while the question is open comes back here
    // through closeEvent.
    if (m_preguntandoCancelar) {
        return; // the question already open answers this
    }
    // Any caption other than Cancelar means no installer transfer is running, so the button only
    // closes. m_descargada is set before close() so that closeEvent accepts it.
    if (m_command1->text() != textoCancelar()) {
        m_vigia->detener();
        CortarRespuesta(m_respuestaFirma, this);
        m_descargada = true;
        close();
        emit terminado();
        return;
    }
    const QString pregunta = ingles()
                                 ? QStringLiteral("This safe one that it wishes to cancel the unloading of the file?")
                                 : QStringLiteral("¿Esta seguro que desea cancelar la descarga del archivo?");
    m_preguntandoCancelar = true;
    // While the answer is pending, aplazar holds back every reply and timer event.
    const int respuesta = MsgBox(pregunta, vbYesNo | vbInformation);
    m_preguntandoCancelar = false;
    if (respuesta != vbYes) {
        reanudar();
        return;
    }
    // Stopped at once, whatever came while the question was open: nothing of it is kept or run.
    m_cancelar = true;
    m_aplazado = false;
    m_vigia->detener();
    CortarRespuesta(m_respuesta, this);
    CortarRespuesta(m_respuestaFirma, this);
    m_datos.clear();
    m_firma.clear();
    m_command1->setText(textoCerrar());
    setAnchoBarra(0);
    m_cancelar = false;
    terminar();
}

void frmUpdate::closeEvent(QCloseEvent* evento) {
    // A close from the title bar goes the same way as the button: during a transfer it asks first,
    // and the window stays unless the answer ends the transfer.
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
