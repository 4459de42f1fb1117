#include "support/Usuario.h"

#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/upDown/upDown.h"

#include <QImage>
#include <QPixmap>
#include <QRadioButton>

namespace {

// Run with the screen at 200 %: every drawing the program makes itself holds one pixel per screen
// pixel, so lines have clean edges and captions the detail of the toolkit's own text.
class Nitidez : public Usuario {
protected:
    static constexpr qreal kEscala = 2.0;

    // A picture blown up from half the size has every 2x2 block of one colour; a real one at full
    // size has detail finer than that somewhere in its text.
    static bool detalleFino(const QImage& imagen, const QRect& zona) {
        const QImage img = imagen.convertToFormat(QImage::Format_RGB32);
        for (int y = zona.top() & ~1; y + 1 <= zona.bottom() && y + 1 < img.height(); y += 2) {
            for (int x = zona.left() & ~1; x + 1 <= zona.right() && x + 1 < img.width(); x += 2) {
                const QRgb a = img.pixel(x, y);
                if (img.pixel(x + 1, y) != a || img.pixel(x, y + 1) != a || img.pixel(x + 1, y + 1) != a) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(Nitidez, TheScreenIsAtDoubleScale) {
    ASSERT_EQ(ventana->devicePixelRatioF(), kEscala) << "run with QT_SCALE_FACTOR=2";
}

TEST_F(Nitidez, PanelWithFrameAndTitle) {
    PictureBox* panel = c<PictureBox>("Frame3");
    ASSERT_TRUE(panel->isVisible());
    const QImage& img = panel->imagen();
    EXPECT_EQ(img.devicePixelRatio(), kEscala);
    EXPECT_EQ(img.size(), panel->size() * 2);

    // The frame's left line stands on panel column 1: exactly screen columns 2 and 3, in the frame's
    // colour, with the colour beside it unmixed.
    const int y = qRound(panel->height() * kEscala / 2);
    const QRgb linea = img.pixel(2, y);
    EXPECT_EQ(img.pixel(3, y), linea);
    EXPECT_NE(img.pixel(1, y), linea);
    EXPECT_NE(img.pixel(4, y), linea);
    EXPECT_EQ(QColor(linea), panel->pixel(1, panel->height() / 2));

    // The frame's caption is drawn at screen resolution.
    EXPECT_TRUE(detalleFino(img, QRect(17 * 2, 2, 120, 24)));
}

TEST_F(Nitidez, TitleBand) {
    bxTitulo* banda = c<bxTitulo>("bxFrame2");
    ASSERT_TRUE(banda->isVisible());
    const QPixmap dibujo = banda->grab();
    EXPECT_EQ(dibujo.devicePixelRatio(), kEscala);
    EXPECT_EQ(dibujo.size(), banda->size() * 2);
    EXPECT_TRUE(detalleFino(dibujo.toImage(), QRect(QPoint(0, 0), dibujo.size())));
}

TEST_F(Nitidez, OwnList) {
    pulsar(c<QRadioButton>("Option1", 0));
    pulsar(c<QRadioButton>("Option2", 0));
    escribir(c<upDown>("upCabezas"), "3");
    procesar(50);
    McListBox* lista = c<McListBox>("lista");
    ASSERT_GT(lista->ListCount(), 0);
    lista->DrawList();
    const QImage& img = lista->imagen();
    EXPECT_EQ(img.devicePixelRatio(), kEscala);
    EXPECT_EQ(img.width(), qRound(lista->rectFila(0).width() * kEscala));
    // The first row's text, in screen pixels of the list's surface.
    EXPECT_TRUE(detalleFino(img, QRect(0, 0, img.width(), qRound(lista->rectFila(0).height() * kEscala))));
}

} // namespace
