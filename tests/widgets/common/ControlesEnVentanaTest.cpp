/*
 * Checks four custom controls placed in one window: their design is written to an ini file through
 * DisenoVentana and read into a fresh window together with the signals the load fires, and each
 * control paints its colours at positions given in twips. Ventana builds the window with the four
 * controls as children and gives each a fixed object name.
 */
#include "core/base/Look.h"
#include "support/CarpetaTemporal.h"
#include "widgets/McImageList/McImageList.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/DisenoVentana.h"
#include "widgets/common/Twips.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A window with one of each control, named as a host window names them.
struct Ventana {
    // w is declared first so that it exists when the members below are created with it as their
    // parent; as parent it also deletes them.
    QWidget w;
    ctAsitente* ct = new ctAsitente(&w);
    upDown* upPag = new upDown(&w);
    bxTitulo* bxFrame2 = new bxTitulo(&w);
    McImageList* McImageList1 = new McImageList(&w);
    Ventana() {
        w.resize(700, 400);
        ct->setObjectName(QStringLiteral("ct"));
        upPag->setObjectName(QStringLiteral("upPag"));
        bxFrame2->setObjectName(QStringLiteral("bxFrame2"));
        McImageList1->setObjectName(QStringLiteral("McImageList1"));
    }
};

} // namespace

TEST(ControlesEnVentana, TheDesignIsReadBackWithItsEffects) {
    CarpetaTemporal carpeta;
    {
        Ventana v;
        v.ct->setTextSiguiente(QStringLiteral("&Next >"));
        v.upPag->setMin(1);
        v.upPag->setText(QStringLiteral("40"));
        v.bxFrame2->setCaption(QStringLiteral("Cabezales"));
        QPixmap p(16, 16);
        p.fill(Qt::red);
        v.McImageList1->setAddNewImage(p);
        DisenoVentana diseno(carpeta.ruta(QStringLiteral("frmMain.ini")));
        diseno.escribirTodos(&v.w);
        ASSERT_TRUE(diseno.guardar());
    }
    Ventana v;
    std::vector<QString> cambios;
    // The handlers are connected before the design is read, so the load's Change reaches them.
    QObject::connect(v.upPag, &upDown::Change, [&] { cambios.push_back(v.upPag->Text()); });
    const DisenoVentana diseno(carpeta.ruta(QStringLiteral("frmMain.ini")));
    diseno.leerTodos(&v.w);
    // Reading the design fires Change exactly once, with the saved text 40.
    EXPECT_EQ(cambios, std::vector<QString>{QStringLiteral("40")});
    EXPECT_EQ(v.upPag->min(), 1);
    EXPECT_EQ(v.ct->TextSiguiente(), QStringLiteral("&Next >"));
    EXPECT_EQ(v.bxFrame2->Caption(), QStringLiteral("Cabezales"));
    EXPECT_EQ(v.McImageList1->ImageCount(), 1);
    // Inner widgets carry no name, so the language loader never mistakes them for the window's own.
    for (QWidget* hijo : v.w.findChildren<QWidget*>()) {
        // Every child other than the four controls must have an empty object name.
        const bool propio = hijo == v.ct || hijo == v.upPag || hijo == v.bxFrame2 || hijo == v.McImageList1;
        EXPECT_EQ(hijo->objectName().isEmpty(), !propio) << hijo->metaObject()->className();
    }
}

TEST(ControlesEnVentana, ArePainted) {
    Ventana v;
    // moverTwips places and sizes the controls in twips, and aPixeles converts twips to pixels so
    // the sample points fall inside each control.
    v.bxFrame2->moverTwips(0, 0, 4815, 315);
    v.bxFrame2->setEstilos(3);
    v.bxFrame2->setFillColor(RGBWin(0, 128, 0));
    v.upPag->moverTwips(0, 600, 1155, 315);
    v.upPag->setBorderStyle(0);
    v.upPag->setColorBorde(RGBWin(255, 0, 0));
    v.ct->moverTwips(0, 1500, 9615, 580);
    v.ct->setBackColor(RGBWin(0, 0, 255));
    v.w.show();

    const QImage banda = v.bxFrame2->grab().toImage();
    EXPECT_EQ(banda.pixelColor(aPixeles(1500), aPixeles(250)), QColor(0, 128, 0));
    const QImage caja = v.upPag->grab().toImage();
    // With border style 0 the left column shows the red border colour.
    EXPECT_EQ(caja.pixelColor(0, 5), QColor(255, 0, 0));
    const QImage barra = v.ct->grab().toImage();
    EXPECT_EQ(barra.pixelColor(aPixeles(3000), aPixeles(300)), QColor(0, 0, 255));
}
