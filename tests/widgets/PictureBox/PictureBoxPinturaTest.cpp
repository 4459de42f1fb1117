#include "widgets/PictureBox/PictureBox.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A picture with a different colour at every pixel, so a shifted or missing copy shows.
QImage patron(int ancho, int alto) {
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y) {
        for (int x = 0; x < ancho; ++x) {
            imagen.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 13) % 256));
        }
    }
    return imagen;
}

} // namespace

// A panel is painted piece by piece around its opaque children: every uncovered pixel must still be the
// panel's own, and the children's pixels theirs.
TEST(PictureBoxPintura, PanelAroundOpaqueChildrenShowsItsImage) {
    PictureBox panel;
    panel.resize(240, 160);
    panel.setPicture(patron(240, 160));
    PictureBox hijo1(&panel);
    hijo1.setGeometry(30, 20, 50, 40);
    hijo1.setBackColor(0x0000FF);
    PictureBox hijo2(&panel);
    hijo2.setGeometry(100, 70, 90, 30);
    hijo2.setBackColor(0x00FF00);
    panel.show();
    QApplication::processEvents();

    const QImage visto = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage propia = panel.imagen();
    ASSERT_EQ(visto.size(), propia.size());
    int distintos = 0;
    for (int y = 0; y < visto.height(); ++y) {
        for (int x = 0; x < visto.width(); ++x) {
            QRgb esperado = propia.pixel(x, y);
            if (hijo1.geometry().contains(x, y)) {
                esperado = qRgb(0xFF, 0, 0); // 0x0000FF is red in the BGR colour value
            } else if (hijo2.geometry().contains(x, y)) {
                esperado = qRgb(0, 0xFF, 0);
            }
            distintos += visto.pixel(x, y) != esperado;
        }
    }
    EXPECT_EQ(distintos, 0);

    // A partial repaint of an L-shaped area leaves the same picture.
    panel.repaint(QRegion(10, 10, 200, 20) + QRegion(10, 10, 20, 120));
    EXPECT_TRUE(panel.grab().toImage().convertToFormat(QImage::Format_RGB32) == visto);
}
