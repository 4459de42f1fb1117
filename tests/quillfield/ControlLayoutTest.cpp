/*
 * Tests how the QuillEdit control places its label, text box and two frame shapes in pixels. It
 * uses the PruebaQuillEdit fixture, whose control is 200 by 40 pixels (3000 by 600 twips).
 * Changing BorderStyle, Caption or the size runs the layout again, and painting draws the frame
 * lines.
 */
#include "PruebaQuillEdit.h"
#include "quillfield/CajaTexto.h"
#include "quillfield/Disposicion.h"

#include <QLabel>

using ControlLayout = PruebaQuillEdit;

TEST_F(ControlLayout, FramedNewInstancePlacesTheConstituentsInPixels) {
    // The framed layout puts the text 30 twips inside each edge; at 15 twips per pixel that is 2
    // pixels, leaving 196 by 36.
    EXPECT_EQ(control->Text1()->geometry(), QRect(2, 2, 196, 36));
    EXPECT_TRUE(control->Label1()->isHidden());
    EXPECT_TRUE(control->Sh().visible);
    EXPECT_TRUE(control->sh1().visible);
    EXPECT_EQ(control->Sh().rect, (RectTwips{0, 0, 3000, 600}));
    EXPECT_EQ(control->sh1().rect, (RectTwips{20, 20, 2970, 570}));
    // The first layout of a new instance empties the caption.
    EXPECT_EQ(control->Caption(), QString());
}

TEST_F(ControlLayout, BorderedWithCaptionPutsTheTextUnderIt) {
    ASSERT_EQ(control->setBorderStyle(1), 0);
    ASSERT_EQ(control->setCaption(QStringLiteral("Nombre")), 0);
    // The caption takes 255 twips, which is 17 pixels, and the text gets the 23 pixels left of the
    // 40.
    EXPECT_EQ(control->Label1()->geometry(), QRect(0, 0, 200, 17));
    EXPECT_EQ(control->Text1()->geometry(), QRect(0, 17, 200, 23));
    EXPECT_FALSE(control->Label1()->isHidden());
    EXPECT_FALSE(control->Sh().visible);
    EXPECT_FALSE(control->sh1().visible);
    // An empty caption gives the text the whole control.
    control->setCaption(QString());
    EXPECT_EQ(control->Text1()->geometry(), QRect(0, 0, 200, 40));
}

TEST_F(ControlLayout, ResizingRunsTheLayout) {
    control->setBorderStyle(1);
    control->setCaption(QStringLiteral("Nombre"));
    // Only the text box grows with the control; the label stays 17 pixels high, so the text gets
    // 60 - 17 = 43.
    control->resize(300, 60);
    EXPECT_EQ(control->Text1()->geometry(), QRect(0, 17, 300, 43));
}

TEST_F(ControlLayout, FrameLinesAreDrawnAtTheEdgesInTheirColours) {
    // 0x000000FF comes out as pure red at all four edges, so the colour value is read with red in
    // its lowest byte.
    control->setBorderColor(0x000000FF);
    const QImage imagen = control->grab().toImage();
    for (const QPoint p : {QPoint(0, 20), QPoint(199, 20), QPoint(100, 0), QPoint(100, 39)}) {
        EXPECT_EQ(imagen.pixelColor(p), QColor(255, 0, 0)) << p.x() << "," << p.y();
    }
    // The inner line, white, one pixel inside.
    EXPECT_EQ(imagen.pixelColor(1, 20), QColor(255, 255, 255));
}
