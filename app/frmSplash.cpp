#include "app/frmSplash.h"
#include "platform/Fuentes.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/base/RestosGuardado.h"
#include "platform/ColorQt.h"
#include "platform/FinPrograma.h"
#include "platform/InstanciaUnica.h"
#include "platform/MsgBox.h"
#include "platform/TraduccionesQt.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

frmSplash::frmSplash(AbrirPrincipal abrirPrincipal, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_abrirPrincipal(std::move(abrirPrincipal)),
      m_timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(TituloPrograma());
    // 4395 x 2340 twips.
    resize(4395 / 15, 2340 / 15);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, aQColor(0x00E0E0E0));
    setPalette(pal);
    setAutoFillBackground(true);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        move(pantalla->availableGeometry().center() - rect().center());
    }
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(5);
    m_timer1->setSingleShot(false);
    connect(m_timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

QString frmSplash::TextoOtraInstancia() {
    // Ctrl+Alt+Del logs out or restarts on many Linux desktops: the advice is to go to the open window.
    return Mensaje(QStringLiteral("Msg095")) + QStringLiteral("\r\n") + Mensaje(QStringLiteral("Msg096"));
}

void frmSplash::LeerLenguaje() {
    // The main window reads the language again; the refusal comes before it and speaks it too.
    const QString leido = LeerINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), RutaConfig());
    setArchivoLenguaje(leido == kVacio ? QStringLiteral("vqzEsp.ini") : NombreLenguajeValido(leido));
    AplicarIdiomaPlataforma(ArchivoLenguaje());
}

void frmSplash::BorrarArchivoPrueba() {
    // The name must match exactly; another letter case is not the stale file.
    const QDir datos(CarpetaDatos());
    if (datos.entryList(QDir::Files | QDir::Hidden | QDir::System).contains(QStringLiteral("test.exe"))) {
        QFile::remove(datos.filePath(QStringLiteral("test.exe")));
    }
}

void frmSplash::BorrarRestos() {
    // Wherever the killed saves wrote: the record names each file the program made.
    RestosGuardado::limpiar();
}

bool frmSplash::Form_Load(InstanciaUnica& instancia) {
    if (!instancia.adquirir()) {
        LeerLenguaje();
        if (instancia.problema() != InstanciaUnica::Problema::Ninguno) {
            // No lock can be had: the user hears which folder is wrong, not of an instance that does not run.
            MsgBox(instancia.textoProblema(), vbCritical | vbOKOnly);
        } else {
            MsgBox(TextoOtraInstancia(), vbInformation | vbOKOnly);
        }
        FinPrograma();
        return false;
    }
    m_skn.ApplySkinByName(this, QStringLiteral("FreeForm"));
    BorrarArchivoPrueba();
    BorrarRestos();
    return true;
}

bool frmSplash::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QWidget::event(event);
}

void frmSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window manager need not activate a splash window, so the first show arms the hand-over too.
    if (!m_mostrado) {
        m_mostrado = true;
        Form_Activate();
    }
}

void frmSplash::Form_Activate() {
    m_timer1->setInterval(4000);
    m_timer1->start();
}

void frmSplash::Timer1_Timer() {
    m_timer1->stop();
    entregar();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // A key opens the main window at once rather than ending the program.
    event->accept();
    m_timer1->stop();
    entregar();
}

void frmSplash::entregar() {
    if (m_descargado) {
        return;
    }
    m_descargado = true;
    // The main window appears before the splash goes, so the program never runs without a window.
    if (m_abrirPrincipal) {
        m_abrirPrincipal();
    }
    hide();
}

void frmSplash::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(aQColor(RGBWin(18, 65, 113)));
    p.setFont(FuentePrograma(QStringLiteral("Tahoma"), 20, true));
    p.drawText(rect(), Qt::AlignCenter, TituloPrograma());
    p.setPen(aQColor(0x00808080));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
