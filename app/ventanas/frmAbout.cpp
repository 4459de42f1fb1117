/*
 * Builds the fixed-size About box by hand from twip coordinates: two drawn pictures, a credit
 * line, the version label and two buttons. Language texts, the title and the accessible names are
 * applied last in the constructor. The version text is filled in by Form_Activate, which runs both
 * when the box is shown and whenever it becomes the active window. The label's initial text is
 * therefore replaced as soon as the box appears.
 */
#include "app/ventanas/frmAbout.h"
#include "platform/Fuentes.h"

#include "app/ventanas/EntradasAyuda.h"
#include "core/base/Lenguaje.h"
#include "core/base/VersionPrograma.h"
#include "widgets/common/CargarIdioma.h"
#include "widgets/common/NombresAccesibles.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace {

// Fifteen twips make one pixel, so 1500 twips is 100 pixels. Integer division rounds partial
// pixels down.
constexpr int kTwips = 15;

QRect twips(int x, int y, int w, int h) {
    return QRect(x / kTwips, y / kTwips, w / kTwips, h / kTwips);
}

// The artwork is drawn rather than shipped as pictures: a blue band with the product's name.
QPixmap arteFondo(QSize tamano) {
    // The pixmap starts uninitialised; the gradient below fills every pixel of it before the name
    // is drawn.
    QPixmap p(tamano);
    QPainter g(&p);
    QLinearGradient degradado(0, 0, 0, tamano.height());
    degradado.setColorAt(0, QColor(0xF4, 0xF8, 0xFF));
    degradado.setColorAt(1, QColor(0xB0, 0xC8, 0xEC));
    g.fillRect(p.rect(), degradado);
    g.setFont(FuentePrograma(QStringLiteral("Arial"), 28, true));
    g.setPen(QColor(0x20, 0x40, 0x80));
    // The name is right-aligned in a 60-pixel band that starts a third of the way down, 20 pixels
    // in from the right edge.
    g.drawText(QRect(0, tamano.height() / 3, tamano.width() - 20, 60), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Orvelle"));
    return p;
}

QPixmap arteProducto() {
    QPixmap p(100, 62);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Draws three overlapping sheets, each shifted 10 pixels right and 6 down. The last one is
    // drawn on top and tinted.
    for (int i = 0; i < 3; ++i) {
        const QRect hoja(8 + i * 10, 6 + i * 6, 52, 36);
        g.setPen(QColor(0x40, 0x60, 0xA0));
        g.setBrush(i == 2 ? QColor(0xDD, 0xE8, 0xFA) : Qt::white);
        g.drawRect(hoja);
    }
    g.setFont(FuentePrograma(QStringLiteral("Arial"), 9, true));
    g.drawText(QRect(28, 18, 52, 36), Qt::AlignCenter, QStringLiteral("000123"));
    return p;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // 7740 by 5340 twips gives a fixed size of 516 by 356 pixels.
    setFixedSize(7740 / kTwips, 5340 / kTwips);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The window background takes the palette's Base colour instead of its normal window colour.
    pal.setColor(QPalette::Window, palette().color(QPalette::Base));
    setPalette(pal);

    m_picture1 = new QLabel(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    // Full width and 4080 twips (272 pixels) tall. The artwork is drawn at exactly this size, so
    // the geometry must be set before the pixmap.
    m_picture1->setGeometry(0, 0, width(), 4080 / kTwips);
    m_picture1->setPixmap(arteFondo(m_picture1->size()));

    m_picture4 = new QLabel(this);
    m_picture4->setObjectName(QStringLiteral("Picture4"));
    m_picture4->setGeometry(twips(240, 240, 1500, 930));
    m_picture4->setPixmap(arteProducto());

    m_lbAboutBy = new QLabel(QStringLiteral("Un programa de Brennix para la impresión de hojas numeradas."), this);
    m_lbAboutBy->setObjectName(QStringLiteral("lbAboutBy"));
    m_lbAboutBy->setGeometry(twips(2280, 360, 5055, 495));
    m_lbAboutBy->setWordWrap(true);

    m_lbAboutVersion = new QLabel(QStringLiteral("Versión 1.0.12"), this);
    m_lbAboutVersion->setObjectName(QStringLiteral("lbAboutVersion"));
    m_lbAboutVersion->setGeometry(twips(5280, 0, 1815, 255));
    m_lbAboutVersion->setFont(FuentePrograma(QStringLiteral("MS Sans Serif"), 8, true));

    m_btLicencia = new QPushButton(QStringLiteral("Ver &Licencia"), this);
    m_btLicencia->setObjectName(QStringLiteral("btLicencia"));
    m_btLicencia->setGeometry(twips(6120, 4200, 1335, 375));
    // Neither button is auto-default, so Enter has no button to press.
    m_btLicencia->setAutoDefault(false);
    connect(m_btLicencia, &QPushButton::clicked, this, &frmAbout::btLicencia_Click);

    m_btAceptar = new QPushButton(QStringLiteral("&Cerrar"), this);
    m_btAceptar->setObjectName(QStringLiteral("btAceptar"));
    m_btAceptar->setGeometry(twips(6120, 4680, 1335, 375));
    m_btAceptar->setAutoDefault(false);
    connect(m_btAceptar, &QPushButton::clicked, this, &frmAbout::btAceptar_Click);

    CargarIdioma(this, ArchivoLenguaje());
    // The title is set after the language file is loaded, from message Msg049.
    setWindowTitle(Mensaje(QStringLiteral("Msg049")));
    PonerNombresAccesibles(this);
}

// Closing is a rejection; the box returns no result of its own.
void frmAbout::btAceptar_Click() {
    reject();
}

void frmAbout::btLicencia_Click() {
    AbrirLicencia();
}

void frmAbout::Form_Activate() {
    m_lbAboutVersion->setText(
        TextoIdioma(QStringLiteral("frmAbout.Version"), QStringLiteral("Versión "), QStringLiteral("Versión ")) +
        VersionPrograma());
}

void frmAbout::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The box may be shown without ever becoming the active window; the version must show all the same.
    Form_Activate();
}

bool frmAbout::event(QEvent* evento) {
    // Activation also refreshes the version text, and the event still goes on to QDialog.
    if (evento->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QDialog::event(evento);
}

void frmAbout::keyPressEvent(QKeyEvent* evento) {
    // Only Esc closes; Enter must not press a button the user did not choose.
    if (evento->key() == Qt::Key_Escape) {
        reject();
    }
    // Every key is marked as handled and none is passed to QDialog::keyPressEvent.
    evento->accept();
}
