/*
 * Checks whether a newer program version exists and, if so, offers to start the updater. The
 * constructor builds the hidden dialog, and Form_Load starts a GET of the version file with a
 * timeout. The reply's headers, data and end arrive at Inet1_Cabeceras, Inet1_Datos and
 * Inet1_Terminado, which gather the body under a size cap. Text2_Change compares the whole body
 * with the program's date, then either shows the dialog or reports the outcome and unloads it.
 * m_respuesta is non-null only while a request is pending, and respuestaProcesada wakes
 * esperarRespuesta.
 */
#include "app/ventanas/frmUpdate.h"
#include "platform/Fuentes.h"

#include "app/ventanas/Piel.h"
#include "app/ventanas/VersionRemota.h"
#include "core/base/AppFolders.h"
#include "core/base/Lenguaje.h"
#include "core/base/ServidorActualizacion.h"
#include "core/base/VersionPrograma.h"
#include "core/base/Windows1252.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/Proceso.h"
#include "platform/Puntero.h"
#include "widgets/common/CRaton.h"
#include "widgets/common/CargarIdioma.h"
#include "widgets/common/NombresAccesibles.h"

#include <QCursor>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kTwips = 15;
// Longer than any message of the transfer component; a server's reason phrase is cut there.
constexpr qsizetype kLargoMaximoMensaje = 200;

// Shared by every instance. Form_Load reads it when it starts the timer, so setEsperaMaxima
// affects only requests started afterwards.
std::chrono::milliseconds g_esperaMaxima{30000};

QRect twips(int x, int y, int w, int h) {
    return QRect(x / kTwips, y / kTwips, w / kTwips, h / kTwips);
}

// Every label here uses 8-point Arial, bold on request, and plain-text format.
QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto, QRect r, bool negrita) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(r);
    l->setFont(FuentePrograma(QStringLiteral("Arial"), 8, negrita));
    // Texts from the server are shown as they are, never as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Group boxes fill their own background with white over the dialog's grey.
QGroupBox* marco(QWidget* padre, const char* nombre, const QString& titulo, QRect r) {
    auto* g = new QGroupBox(titulo, padre);
    g->setObjectName(QString::fromLatin1(nombre));
    g->setGeometry(r);
    g->setAutoFillBackground(true);
    QPalette p = g->palette();
    p.setColor(QPalette::Window, Qt::white);
    g->setPalette(p);
    return g;
}

// The version file was always written in the Windows code page; a server may send UTF-8 as well.
QString textoVersion(const QByteArray& cuerpo) {
    QString texto = QString::fromUtf8(cuerpo);
    // Bytes that are not valid UTF-8 become replacement characters, and any such character sends
    // the whole body through Windows-1252 instead.
    return texto.contains(QChar::ReplacementCharacter) ? decodificarWindows1252(cuerpo) : texto;
}

QString textoNoVersion() {
    return LenguajeIngles()
               ? QStringLiteral("The server's answer is not a version file. Verify its connection to Internet")
               : QStringLiteral("La respuesta del servidor no es un archivo de versión. Verifique su conexión a "
                                "Internet");
}

} // namespace

// The cursor position is read through a function member, which Timer1_Timer calls. It is set
// before crearControles and Form_Load run.
frmUpdate::frmUpdate(QWidget* parent) : QDialog(parent), m_posicionCursor([] { return QCursor::pos(); }) {
    setObjectName(QStringLiteral("frmUpdate"));
    crearControles();
    Form_Load();
}

frmUpdate::~frmUpdate() {
    // Destroyed with a request still pending: the request is stopped and the busy pointer
    // restored, as done() does.
    if (m_respuesta) {
        terminarPedido();
        setPunteroPantalla(vbDefault);
    }
}

std::chrono::milliseconds frmUpdate::esperaMaxima() {
    return g_esperaMaxima;
}

void frmUpdate::setEsperaMaxima(std::chrono::milliseconds espera) {
    g_esperaMaxima = espera;
}

void frmUpdate::crearControles() {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A fixed size of 401 by 299 pixels.
    setFixedSize(6015 / kTwips, 4485 / kTwips);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    pal.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    setPalette(pal);
    // Mouse tracking delivers moves with no button held. mouseMoveEvent and the event filter rely
    // on this to take the link's underline on and off.
    setMouseTracking(true);
    // Modal whenever it shows, which is only once a newer version is known.
    setModal(true);

    m_frame1 = marco(this, "Frame1", QStringLiteral("Actualizar Información"), twips(240, 240, 5535, 855));
    m_frame1->setFont(FuentePrograma(QStringLiteral("MS Sans Serif"), 8, true));
    etiqueta(m_frame1, "lblStatus", QStringLiteral("Hay una nueva versión de "), twips(240, 360, 2295, 255), false);
    etiqueta(m_frame1, "Label8", QStringLiteral("Orvelle"), twips(3000, 360, 2175, 375), true);

    m_frame2 = marco(this, "Frame2", QStringLiteral("Versión"), twips(240, 1200, 5535, 1095));
    etiqueta(m_frame2, "Label1", QStringLiteral("Versión instalada actualmente:"), twips(240, 360, 2505, 255), false);
    m_label7 = etiqueta(m_frame2, "Label7", QString(), twips(2760, 360, 2655, 255), true);
    etiqueta(m_frame2, "Label2", QStringLiteral("Nueva Versión:"), twips(240, 720, 2295, 255), false);
    m_label6 = etiqueta(m_frame2, "Label6", QString(), twips(2760, 720, 2655, 255), true);

    m_frame3 = marco(this, "Frame3", QStringLiteral("Descargar"), twips(240, 2400, 5535, 1455));
    m_frame3->setMouseTracking(true);
    QLabel* label3 = etiqueta(m_frame3, "Label3",
                              QStringLiteral("Click en el vínculo para salir de Orvelle y comenzar a descargar la "
                                             "actualización. Una vez instalada la nueva versión arranque nuevamente "
                                             "el programa."),
                              twips(240, 300, 5055, 735), false);
    label3->setWordWrap(true);
    // The link's text is the installer address. Its presses, releases and moves are handled in
    // eventFilter.
    m_label4 = etiqueta(m_frame3, "Label4", DireccionInstalador(), twips(240, 1080, 5055, 255), false);
    QPalette pl = m_label4->palette();
    pl.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    m_label4->setPalette(pl);
    m_label4->setCursor(Qt::PointingHandCursor);
    m_label4->setMouseTracking(true);

    m_command2 = new QPushButton(QStringLiteral("&Actualizar"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setGeometry(twips(3360, 3960, 1095, 375));
    // The update button stays hidden and disabled until mostrarNuevaVersion shows it.
    m_command2->setEnabled(false);
    m_command2->hide();
    m_command2->setAutoDefault(false);
    connect(m_command2, &QPushButton::clicked, this, &frmUpdate::Command2_Click);

    m_command1 = new QPushButton(QStringLiteral("&Cerrar"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(twips(4560, 3960, 1095, 375));
    m_command1->setAutoDefault(false);
    connect(m_command1, &QPushButton::clicked, this, &frmUpdate::Command1_Click);

    m_timer1 = new QTimer(this);
    // Every 100 ms the timer checks whether the cursor has left the underlined link. done() stops
    // it.
    m_timer1->setInterval(100);
    connect(m_timer1, &QTimer::timeout, this, &frmUpdate::Timer1_Timer);
    m_timer1->start();

    m_espera = new QTimer(this);
    // Single-shot: started by Form_Load and stopped by terminarPedido. If it fires, the whole
    // request has taken longer than esperaMaxima.
    m_espera->setSingleShot(true);
    connect(m_espera, &QTimer::timeout, this, &frmUpdate::Inet1_TiempoAgotado);

    m_inet1 = new QNetworkAccessManager(this);

    // Last, once every member the filter reads is set.
    m_frame3->installEventFilter(this);
    m_label4->installEventFilter(this);
}

void frmUpdate::Form_Load() {
    CRaton raton;
    raton.setDefPuntero(vbHourglass);
    // Nothing shows while the request runs: the dialog stays hidden rather than placed off screen, where a
    // window manager would pull it back in view half filled.
    CargarIdioma(this, ArchivoLenguaje());
    setWindowTitle(TextoIdioma(QStringLiteral("frmUpdate.Caption"), QStringLiteral("Actualización de Orvelle"),
                               QStringLiteral("Update of Orvelle")));
    m_command2->setText(
        TextoIdioma(QStringLiteral("frmUpdate.Command2"), QStringLiteral("&Actualizar"), QStringLiteral("&Update")));
    m_command1->setText(
        TextoIdioma(QStringLiteral("frmUpdate.Command1"), QStringLiteral("&Cerrar"), QStringLiteral("&Close")));
    PonerNombresAccesibles(this);

    QNetworkRequest pedido{QUrl(DireccionVersion())};
    // Redirects are followed only when they are no less secure, so an https request is not passed
    // on to plain http.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_respuesta = m_inet1->get(pedido);
    // No read-buffer limit: a redirect's own body is never handed to us, so a limit smaller than that body
    // could stall the transfer; the cap is kept by reading each piece as it comes and refusing past it.
    connect(m_respuesta, &QNetworkReply::metaDataChanged, this, &frmUpdate::Inet1_Cabeceras);
    connect(m_respuesta, &QNetworkReply::readyRead, this, &frmUpdate::Inet1_Datos);
    connect(m_respuesta, &QNetworkReply::finished, this, &frmUpdate::Inet1_Terminado);
    // The timeout starts with the request and covers headers, redirects and body together.
    m_espera->start(g_esperaMaxima);
}

// Holds the caller in a local loop until the reply has been handled or the dialog has finished.
// User input is excluded while it waits. It returns at once when no request is pending.
void frmUpdate::esperarRespuesta() {
    if (!m_respuesta) {
        return;
    }
    QEventLoop bucle;
    connect(this, &frmUpdate::respuestaProcesada, &bucle, &QEventLoop::quit);
    connect(this, &QDialog::finished, &bucle, &QEventLoop::quit);
    bucle.exec(QEventLoop::ExcludeUserInputEvents);
}

void frmUpdate::Inet1_Cabeceras() {
    if (!m_respuesta) {
        return;
    }
    const int estado = m_respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect's headers are skipped, so the size check waits for the final response.
    if (estado >= 300 && estado < 400) {
        return; // a redirect being followed
    }
    // A version file is a few lines: a larger declared body is refused before it is read.
    bool hayLargo = false;
    const qint64 largo = m_respuesta->header(QNetworkRequest::ContentLengthHeader).toLongLong(&hayLargo);
    // Without a declared length, the cap is kept only by Inet1_Datos.
    if (hayLargo && largo > kLargoMaximoVersion) {
        fallo(textoNoVersion());
    }
}

void frmUpdate::Inet1_Datos() {
    while (m_respuesta && m_respuesta->bytesAvailable() > 0) {
        // At most one byte past the cap is read. With N the cap and N-10 bytes already held, up to
        // 11 more are taken, enough to detect an oversized body without holding more of it.
        m_cuerpo += m_respuesta->read(kLargoMaximoVersion + 1 - m_cuerpo.size());
        if (m_cuerpo.size() > kLargoMaximoVersion) {
            // fallo clears m_respuesta, which ends the loop, and no later piece of this reply is
            // read.
            fallo(textoNoVersion());
        }
    }
}

void frmUpdate::Inet1_Terminado() {
    // Data still buffered is read first, and that read may itself refuse the body and clear
    // m_respuesta.
    Inet1_Datos();
    if (!m_respuesta) {
        return; // already refused
    }
    const bool error = m_respuesta->error() != QNetworkReply::NoError;
    // The error state and message are read before terminarPedido releases the reply.
    const QString mensaje = m_respuesta->errorString();
    terminarPedido();
    if (error) {
        // The busy pointer is restored before each message box, so the user is not shown an
        // hourglass while reading it.
        setPunteroPantalla(vbDefault);
        MsgBox(RecortarLinea(mensaje, kLargoMaximoMensaje) +
                   (LenguajeIngles() ? QStringLiteral(". Verify its connection to Internet")
                                     : QStringLiteral(". Verifique su conexión a Internet")),
               vbCritical);
        // An empty text refreshes m_list1 and returns before any message, so the error shows only
        // one box.
        Text2_Change(QString());
        descargar();
    } else if (m_cuerpo.isEmpty()) {
        // An empty reply holds no date either: without this the hidden dialog would wait for nothing.
        setPunteroPantalla(vbDefault);
        MsgBox(textoNoVersion(), vbCritical);
        descargar();
    } else {
        // The body is whole here: every piece the server sent has been joined before any comparison.
        Text2_Change(textoVersion(m_cuerpo));
    }
    // Emitted on every outcome of a finished reply, so a waiting esperarRespuesta loop ends even
    // when the dialog has already been unloaded above.
    emit respuestaProcesada();
}

void frmUpdate::Inet1_TiempoAgotado() {
    fallo(LenguajeIngles() ? QStringLiteral("The update server did not answer in time. Verify its connection to "
                                            "Internet")
                           : QStringLiteral("El servidor de actualizaciones no respondió a tiempo. Verifique su "
                                            "conexión a Internet"));
}

// The request ends without an answer to compare: a critical message, and the dialog unloads.
void frmUpdate::fallo(const QString& texto) {
    // Ending the request first disconnects the reply, so a refusal raised inside a reply handler
    // ends the request only once and no later reply signal comes in.
    terminarPedido();
    setPunteroPantalla(vbDefault);
    MsgBox(texto, vbCritical);
    descargar();
    emit respuestaProcesada();
}

// m_respuesta is cleared before anything else, so every handler and done() from here on see no
// pending request.
void frmUpdate::terminarPedido() {
    m_espera->stop();
    if (m_respuesta) {
        QNetworkReply* respuesta = m_respuesta;
        m_respuesta = nullptr;
        respuesta->disconnect(this);
        // Queued: inside the reply's own signal an abort would report its end a second time.
        QMetaObject::invokeMethod(respuesta, &QNetworkReply::abort, Qt::QueuedConnection);
        // The reply is freed through deleteLater and not here, since it may be the object whose
        // signal is being handled.
        respuesta->deleteLater();
    }
}

void frmUpdate::Text2_Change(const QString& texto) {
    // m_list1 is refreshed before the empty check, so it follows every answer, empty ones
    // included.
    const VersionRemota v = CompararVersion(texto, FechaVersionPrograma());
    m_list1 = v.lineas;
    if (texto.isEmpty()) {
        return;
    }
    const bool ingles = LenguajeIngles();
    switch (v.resultado) {
    // A newer version is the only result that keeps the dialog open; every other case unloads it.
    case VersionRemota::Resultado::Nueva:
        mostrarNuevaVersion(v.versionNueva);
        break;
    case VersionRemota::Resultado::SinActualizacion:
        setPunteroPantalla(vbDefault);
        MsgBox(ingles ? QStringLiteral("There are no updates available at this moment.")
                      : QStringLiteral("No hay actualizaciones disponible en este momento."),
               vbInformation);
        descargar();
        break;
    case VersionRemota::Resultado::NoValida:
        // An error page or a damaged file must not read as "no update".
        setPunteroPantalla(vbDefault);
        MsgBox(textoNoVersion(), vbCritical);
        descargar();
        break;
    case VersionRemota::Resultado::LineasLF:
        // The server's file is at fault, not the user's connection.
        setPunteroPantalla(vbDefault);
        MsgBox(TextoIdioma(QStringLiteral("frmUpdate.LineasLF"),
                           QStringLiteral("El archivo de versión del servidor de actualizaciones está mal formado: sus "
                                          "líneas no terminan en CR LF. Póngase en contacto con su proveedor."),
                           QStringLiteral("The update server's version file is malformed: its lines do not end in "
                                          "CR LF. Please contact your supplier.")),
               vbCritical);
        descargar();
        break;
    }
}

void frmUpdate::mostrarNuevaVersion(const QString& version) {
    AplicarPiel(this);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        // Centred on the primary screen before it first shows; with no screen, it stays where it
        // is.
        move(pantalla->geometry().center() - QPoint(width() / 2, height() / 2));
    }
    m_label7->setText(VersionPrograma());
    m_label6->setText(version);
    show();
    raise();
    // Raised and activated so the modal dialog comes to the front once it appears.
    activateWindow();
    m_command2->setEnabled(true);
    m_command2->show();
    setPunteroPantalla(vbDefault);
}

void frmUpdate::Command1_Click() {
    descargar();
}

void frmUpdate::Command2_Click() {
    CRaton raton;
    raton.setDefPuntero(vbHourglass);
    // The updater is started from the program's folder with /U. On success the dialog hides and
    // FinPrograma is called; on failure a warning shows and the dialog stays open.
    if (IniciarProceso(RutaPrograma(QStringLiteral("orvrenew")), {QStringLiteral("/U")})) {
        hide();
        FinPrograma();
        return;
    }
    MsgBox(LenguajeIngles() ? QStringLiteral("The update program could not be started.")
                            : QStringLiteral("No se pudo iniciar el programa de actualización."),
           vbExclamation);
}

void frmUpdate::descargar() {
    // Unloading is a rejection through done(), so it also stops any pending request and the
    // highlight timer.
    done(QDialog::Rejected);
}

// Every close passes through here, whether by button, descargar or the window's own close, because
// reject and accept both end in done().
void frmUpdate::done(int resultado) {
    // Closed while still waiting: the request goes, and so does the busy pointer.
    if (m_respuesta) {
        terminarPedido();
        setPunteroPantalla(vbDefault);
    }
    // Set whichever way the dialog closes.
    m_descargado = true;
    m_timer1->stop();
    QDialog::done(resultado);
}

void frmUpdate::quitarSubrayado() {
    QFont f = m_label4->font();
    f.setUnderline(false);
    m_label4->setFont(f);
}

void frmUpdate::Timer1_Timer() {
    if (!m_resaltado) {
        return;
    }
    // Edges count as inside, as the old pixel rectangle did.
    const QRect r(m_label4->mapToGlobal(QPoint(0, 0)), m_label4->size() + QSize(1, 1));
    // Catches a cursor that left the link where no tracked move took the underline away, for
    // example outside the window.
    if (!r.contains(m_posicionCursor())) {
        quitarSubrayado();
        m_resaltado = false;
    }
}

void frmUpdate::mouseMoveEvent(QMouseEvent* evento) {
    // A move over the dialog itself means the cursor is off the link.
    quitarSubrayado();
    QDialog::mouseMoveEvent(evento);
}

bool frmUpdate::eventFilter(QObject* objeto, QEvent* evento) {
    // The frame around the link is tracked and filtered, so its moves reach this point and take
    // the underline away.
    if (objeto == m_frame3 && evento->type() == QEvent::MouseMove) {
        quitarSubrayado();
    } else if (objeto == m_label4) {
        QPalette p = m_label4->palette();
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
            // A press recolours the link. On release it turns black and opens only if the release
            // is still inside the label, as a button click does.
            p.setColor(QPalette::WindowText, QColor(0, 160, 160));
            m_label4->setPalette(p);
            break;
        case QEvent::MouseButtonRelease: {
            p.setColor(QPalette::WindowText, Qt::black);
            m_label4->setPalette(p);
            const auto* raton = static_cast<QMouseEvent*>(evento);
            if (m_label4->rect().contains(raton->position().toPoint())) {
                Label4_Click();
            }
            break;
        }
        case QEvent::MouseMove:
            // Underlined once per visit. m_resaltado tells Timer1_Timer to watch for the cursor
            // leaving.
            if (!m_resaltado) {
                QFont f = m_label4->font();
                f.setUnderline(true);
                m_label4->setFont(f);
                m_resaltado = true;
            }
            // Kept from the frame and the dialog, whose moves take the underline away.
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
