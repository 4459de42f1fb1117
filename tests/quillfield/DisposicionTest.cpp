/*
 * Tests CalcularDisposicion, the function that works out the control's layout. It takes the border
 * style, the width and height in twips, whether the caption is empty, and the caption height. It
 * returns optional rectangles for the label, the outer and inner frames and the text, together
 * with flags for visibility and for emptying the caption.
 */
#include "quillfield/Disposicion.h"
#include "PruebaQuillEdit.h"
#include "quillfield/CajaTexto.h"

TEST(Disposicion, LayoutsAt3000By600Twips) {
    struct Caso {
        const char* nombre;
        int borde;
        bool captionVacio;
        std::optional<RectTwips> etiqueta, exterior, interior, texto;
        bool etiquetaVisible, marcosVisibles, vaciarCaption;
    };
    const Caso casos[] = {
        {"bordered with caption", 1, false, RectTwips{0, 0, 3000, 255}, std::nullopt, std::nullopt,
         RectTwips{0, 255, 3000, 345}, true, false, false},
        {"bordered without caption", 1, true, std::nullopt, std::nullopt, std::nullopt, RectTwips{0, 0, 3000, 600},
         true, false, false},
        {"framed", 0, false, std::nullopt, RectTwips{0, 0, 3000, 600}, RectTwips{20, 20, 2970, 570},
         RectTwips{30, 30, 2940, 540}, false, true, true},
    };
    for (const Caso& c : casos) {
        // The last argument, 255, is the caption height; with a border and a caption, the text
        // takes the 345 twips below it.
        const Disposicion d = CalcularDisposicion(c.borde, 3000, 600, c.captionVacio, 255);
        EXPECT_EQ(d.etiqueta, c.etiqueta) << c.nombre;
        EXPECT_EQ(d.marcoExterior, c.exterior) << c.nombre;
        EXPECT_EQ(d.marcoInterior, c.interior) << c.nombre;
        EXPECT_EQ(d.texto, c.texto) << c.nombre;
        EXPECT_EQ(d.etiquetaVisible, c.etiquetaVisible) << c.nombre;
        EXPECT_EQ(d.marcosVisibles, c.marcosVisibles) << c.nombre;
        EXPECT_EQ(d.vaciarCaption, c.vaciarCaption) << c.nombre;
    }
}

TEST(Disposicion, AStepThatWouldGetANegativeSizeIsSkipped) {
    // At 45 twips the inner frame is 45 - 30 = 15 wide, but the text would be 45 - 60 = -15, so it
    // gets no rectangle.
    const Disposicion marco = CalcularDisposicion(0, 45, 45, true, 255);
    EXPECT_TRUE(marco.marcoExterior.has_value());
    EXPECT_TRUE(marco.marcoInterior.has_value());
    EXPECT_FALSE(marco.texto.has_value());
    // At 100 twips high the text would get 100 - 255 = -155, so it has no rectangle while the
    // label keeps one.
    const Disposicion bordeado = CalcularDisposicion(1, 3000, 100, false, 255);
    EXPECT_TRUE(bordeado.etiqueta.has_value());
    EXPECT_FALSE(bordeado.texto.has_value());
}
