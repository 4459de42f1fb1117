/*
 * Covers McImageList: adding, cycling with wrap-around, clamping the current position, removing
 * and moving through action properties, error 9 on writes outside the list, saving and loading
 * through PropertyBag and IniFile, loading real window designs, and the design-mode view. Each
 * picture is a 16×16 pixmap filled with one colour, so the colour at (0,0) tells the pictures
 * apart and a null pixmap reads as an invalid QColor.
 */
#include "widgets/McImageList/McImageList.h"
#include "core/base/IniFile.h"
#include "support/NumeroError.h"
#include "widgets/common/DisenoVentana.h"
#include "widgets/common/PropertyBag.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Pictures told apart by their colour.
QPixmap imagen(QColor color) {
    QPixmap p(16, 16);
    p.fill(color);
    return p;
}
// Three distinct colours, one per test picture.
const QColor A = Qt::red;
const QColor B = Qt::green;
const QColor C = Qt::blue;

QColor colorDe(const QPixmap& p) {
    // Gives a null pixmap the invalid QColor(), so an empty slot compares equal to QColor() and
    // never to A, B or C.
    return p.isNull() ? QColor() : p.toImage().pixelColor(0, 0);
}

std::vector<QColor> colores(const McImageList& l) {
    std::vector<QColor> v;
    for (int i = 0; i < l.ImageCount(); ++i) {
        v.push_back(colorDe(l.ListImages(i)));
    }
    return v;
}

void llenar(McImageList& l, std::initializer_list<QColor> cs) {
    for (const QColor& c : cs) {
        // Each add appends, and the current position moves to the new picture: after three adds it
        // is 2.
        l.setAddNewImage(imagen(c));
    }
}

} // namespace

// A new list has no pictures and current 0. Reading index 0 or the current picture gives a null
// pixmap rather than an error, and the widget starts hidden.
TEST(McImageList, NewIsEmpty) {
    McImageList l;
    EXPECT_EQ(l.ImageCount(), 0);
    EXPECT_EQ(l.CurrentImage(), 0);
    EXPECT_TRUE(l.ListImages(0).isNull());
    EXPECT_TRUE(l.Image().isNull());
    EXPECT_TRUE(l.isHidden());
}

// Forward from the last picture wraps to the first and backward from the first wraps to the last:
// 2→0 gives A, 0→2 gives C, 2→1 gives B.
TEST(McImageList, AddAndWalkWithWrapAround) {
    McImageList l;
    llenar(l, {A, B, C});
    EXPECT_EQ(l.CurrentImage(), 2);
    EXPECT_EQ(colorDe(l.CyclePic(true)), A);
    EXPECT_EQ(l.CurrentImage(), 0);
    EXPECT_EQ(colorDe(l.CyclePic(false)), C);
    EXPECT_EQ(l.CurrentImage(), 2);
    EXPECT_EQ(colorDe(l.CyclePic(false)), B);
}

TEST(McImageList, CurrentPositionFitsTheList) {
    McImageList l;
    // On an empty list, 5 clamps to count − 1, which is −1. The property is still recorded as
    // changed.
    l.setCurrentImage(5);
    EXPECT_EQ(l.CurrentImage(), -1);
    EXPECT_TRUE(l.propiedadesCambiadas().contains(QStringLiteral("CurrentImage")));
    llenar(l, {A, B, C});
    // With three pictures, 7 clamps to 2 and −5 to 0.
    l.setCurrentImage(7);
    EXPECT_EQ(l.CurrentImage(), 2);
    l.setCurrentImage(-5);
    EXPECT_EQ(l.CurrentImage(), 0);
}

TEST(McImageList, RemoveTheCurrentOne) {
    struct Caso {
        int actual;
        std::vector<QColor> quedan;
        int actualDespues;
    };
    // Whatever the current position, the current picture goes. The position keeps its index unless
    // it was on the last picture, which moves it back one: removing at 2 leaves {A, B} with
    // current 1, while removing at 0 or 1 keeps the index.
    const Caso casos[] = {{2, {A, B}, 1}, {0, {B, C}, 0}, {1, {A, C}, 1}};
    for (const Caso& c : casos) {
        McImageList l;
        llenar(l, {A, B, C});
        l.setCurrentImage(c.actual);
        l.setRemoveImage(1);
        EXPECT_EQ(colores(l), c.quedan) << c.actual;
        EXPECT_EQ(l.CurrentImage(), c.actualDespues) << c.actual;
    }
    McImageList l;
    llenar(l, {A});
    l.setRemoveImage(0); // 0 does nothing
    EXPECT_EQ(l.ImageCount(), 1);
    // A negative value removes as well. After the last picture goes, the position reads 0.
    l.setRemoveImage(-3);
    EXPECT_EQ(l.ImageCount(), 0);
    EXPECT_EQ(l.CurrentImage(), 0);
    l.setRemoveImage(1); // empty: nothing happens
    EXPECT_EQ(l.ImageCount(), 0);
}

TEST(McImageList, MoveSwapsWithThePosition) {
    McImageList l;
    llenar(l, {A, B, C});
    l.setCurrentImage(0);
    // Swaps the current picture with the target position, clamped to the last index: A at 0 trades
    // places with C at 2. The current index stays 0, so Image() now gives C.
    l.setMoveImageTo(9);
    EXPECT_EQ(colores(l), (std::vector<QColor>{C, B, A}));
    EXPECT_EQ(l.CurrentImage(), 0);
    EXPECT_EQ(colorDe(l.Image()), C);
    // The action properties read back their idle values (−1, 0 and a null pixmap) after they have
    // run.
    EXPECT_EQ(l.MoveImageTo(), -1);
    EXPECT_EQ(l.RemoveImage(), 0);
    EXPECT_TRUE(l.AddNewImage().isNull());
}

TEST(McImageList, AWriteOutsideTheListIsAnErrorAndChangesNothing) {
    McImageList l;
    llenar(l, {A, B});
    // NumeroError runs the call and returns the error number it raised. Index 2 in a two-picture
    // list and index −1 both fail with 9, and neither changes the pictures.
    EXPECT_EQ(NumeroError([&] { l.setListImages(2, imagen(C)); }), 9);
    EXPECT_EQ(NumeroError([&] { l.setListImages(-1, imagen(C)); }), 9);
    // A negative move target is an error, while a target past the end is clamped, as in the move
    // test above.
    EXPECT_EQ(NumeroError([&] { l.setMoveImageTo(-1); }), 9);
    EXPECT_EQ(colores(l), (std::vector<QColor>{A, B}));
    l.setListImages(0, imagen(C));
    EXPECT_EQ(colores(l), (std::vector<QColor>{C, B}));
    // Reading past the end gives a null pixmap, not an error.
    EXPECT_TRUE(l.ListImages(10).isNull());

    McImageList vacia;
    // On an empty list there is no current picture to replace or move, so both calls raise 9.
    EXPECT_EQ(NumeroError([&] { vacia.setImage(imagen(A)); }), 9);
    EXPECT_EQ(NumeroError([&] { vacia.setMoveImageTo(0); }), 9);
}

TEST(McImageList, SavedDesignRoundTrip) {
    McImageList l;
    llenar(l, {A, B});
    l.setCurrentImage(0);
    PropertyBag bolsa;
    l.WriteProperties(bolsa);
    // With the current position at 0, CurrentImage is left out of the bag. Only the pictures and
    // the count are written, in this order.
    EXPECT_EQ(bolsa.claves(),
              QStringList({QStringLiteral("Images0"), QStringLiteral("Images1"), QStringLiteral("ImageCount")}));
    EXPECT_EQ(bolsa.texto(QStringLiteral("ImageCount")), QStringLiteral("2"));
    l.setCurrentImage(1);
    PropertyBag conActual;
    l.WriteProperties(conActual);
    EXPECT_EQ(conActual.texto(QStringLiteral("CurrentImage")), QStringLiteral("1"));

    IniFile ini;
    // Stored under the section McImageList1. The copy below lower-cases the section and every key
    // name, and it must still load.
    conActual.guardar(ini, QStringLiteral("McImageList1"));
    // The stored names may come in lower case.
    IniFile minusculas;
    minusculas.cargarTexto(ini.texto()
                               .replace(QStringLiteral("Images"), QStringLiteral("images"))
                               .replace(QStringLiteral("ImageCount"), QStringLiteral("imagecount"))
                               .replace(QStringLiteral("CurrentImage"), QStringLiteral("currentimage")));
    PropertyBag leida;
    leida.cargar(minusculas, QStringLiteral("mcimagelist1"));
    McImageList copia;
    copia.ReadProperties(leida);
    EXPECT_EQ(colores(copia), (std::vector<QColor>{A, B}));
    EXPECT_EQ(copia.CurrentImage(), 1);
}

// Images1 cannot be decoded. The count of 3 is kept, but the slots from the damaged one onward
// stay null, even though Images2 is valid. The stored CurrentImage of 2 is not applied, and the
// position reads 0.
TEST(McImageList, DamagedDesignKeepsWhatWasRead) {
    IniFile ini;
    ini.cargarTexto(QStringLiteral("[l]\r\nImages0=%1\r\nImages1=basura\r\nImages2=%1\r\nImageCount=3\r\n"
                                   "CurrentImage=2\r\n")
                        .arg(QStringLiteral("data:image/png;base64,") + [] {
                            PropertyBag b;
                            b.escribirImagen(QStringLiteral("x"), imagen(A));
                            // mid(22) drops the 22-character "data:image/png;base64," prefix,
                            // which the format string puts back.
                            return b.texto(QStringLiteral("x")).mid(22);
                        }()));
    PropertyBag bolsa;
    bolsa.cargar(ini, QStringLiteral("l"));
    McImageList l;
    l.ReadProperties(bolsa);
    EXPECT_EQ(l.ImageCount(), 3);
    EXPECT_EQ(colores(l), (std::vector<QColor>{A, QColor(), QColor()}));
    EXPECT_EQ(l.CurrentImage(), 0);

    IniFile enorme;
    // A count this large is not honoured: after loading, the list holds at most one picture.
    enorme.cargarTexto(QStringLiteral("[l]\r\nImageCount=2000000000\r\n"));
    bolsa.cargar(enorme, QStringLiteral("l"));
    l.ReadProperties(bolsa);
    EXPECT_LE(l.ImageCount(), 1);
}

// Loads the saved designs of two windows through DisenoVentana and checks the side length of each
// picture and the current position each design gives.
TEST(McImageList, WindowListsFromTheirDesign) {
    struct Caso {
        const char* ventana;
        std::vector<int> lados;
        int actual;
    };
    const Caso casos[] = {{"frmMain", {16, 16, 24, 24, 16, 16, 16, 16, 32, 32}, 9},
                          {"frmTuto", {32, 32, 32, 32, 32}, 4}};
    for (const Caso& c : casos) {
        QWidget ventana;
        auto* lista = new McImageList(&ventana);
        // The name must match the section the design stores for this control, or leerTodos passes
        // it nothing.
        lista->setObjectName(QStringLiteral("McImageList1"));
        const DisenoVentana diseno(DisenoVentana::rutaDe(QString::fromLatin1(c.ventana)));
        ASSERT_TRUE(diseno.cargado()) << c.ventana;
        diseno.leerTodos(&ventana);
        ASSERT_EQ(lista->ImageCount(), static_cast<int>(c.lados.size())) << c.ventana;
        for (int i = 0; i < lista->ImageCount(); ++i) {
            EXPECT_EQ(lista->ListImages(i).size(), QSize(c.lados[i], c.lados[i])) << c.ventana << " " << i;
        }
        EXPECT_EQ(lista->CurrentImage(), c.actual);
        // Index 10 is past the end of both lists, so it reads as a null pixmap.
        EXPECT_TRUE(lista->ListImages(10).isNull());
    }
}

TEST(McImageList, DesignViewFramesTheCurrentOne) {
    McImageList l;
    llenar(l, {A, B});
    l.setCurrentImage(1);
    // A width of 101 gives two 50-pixel cells, which the pixel checks below rely on.
    l.resize(101, 60);
    // Design mode shows the otherwise hidden widget and draws its pictures. Leaving design mode
    // hides it again.
    l.setModoDiseno(true);
    EXPECT_FALSE(l.isHidden());
    const QImage vista = l.grab().toImage();
    // Cells of 50 pixels: picture 0 drawn from x 2, the frame of the current cell from x 50.
    EXPECT_EQ(vista.pixelColor(20, 20), A);
    EXPECT_EQ(vista.pixelColor(70, 20), B);
    // The frame of the current cell is drawn in the palette's text colour.
    EXPECT_EQ(vista.pixelColor(50, 1), l.palette().text().color());
    l.setModoDiseno(false);
    EXPECT_TRUE(l.isHidden());
}
