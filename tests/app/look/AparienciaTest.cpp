/*
 * Tests how the skin and its colours reach the main window. SkinGrabado records each button-skin
 * call, in order, with its control and element. The tests then read back text, border and
 * background colours and the images painted on panels: gradients, plain fills, frame captions in
 * each language, and a disabled caption kept across resizes. Repainting must give identical
 * images, and button skins load the skin holder on first use.
 */
#include "platform/ColorQt.h"
#include "support/VentanaPrueba.h"

#include "core/base/INI.h"

#include "app/look/frmSkin.h"
#include "app/principal/EnlaceApariencia.h"
#include "core/base/Lenguaje.h"
#include "platform/QuillEditHost.h"
#include "platform/SkinGrabado.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/ColoresControl.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QLineEdit>
#include <QPushButton>

using Apariencia = VentanaPrueba;

namespace {
// Colours are ColorWin values; aQColor converts them when they are compared with pixels or
// palettes.
constexpr ColorWin kClaro = 0x00FFE0C4;
constexpr ColorWin kMedio = 0x00EEB684;
constexpr ColorWin kOscuro = 0x00714112;

// True only when every pixel of the panel's image matches the colour in its low 24 bits, so alpha
// is ignored. An empty image gives true.
bool uniforme(const PictureBox* panel, ColorWin color) {
    const QImage& img = panel->imagen();
    const QRgb esperado = aQColor(color).rgb();
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if ((img.pixel(x, y) & 0xFFFFFF) != (esperado & 0xFFFFFF)) {
                return false;
            }
        }
    }
    return true;
}
} // namespace

// The calls must come in exactly this order. The first one is for the window itself, with an empty
// element.
TEST_F(Apariencia, LoadingSkinsTheWindowThenEveryButtonWithItsElement) {
    SkinGrabado grabado;
    abrir();
    // The pages skin their own buttons, step by step.
    // clang-format off
    const std::pair<const char*, const char*> esperado[] = {
        {"frmMain", ""},
        {"btFolder", "folder"},   {"btEdit", "edit"},
        {"btSel", "selecionar"},  {"btDes", "deselecionar"},  {"btInv", "invertir"},  {"cmdCut", "cortar"},
        {"cmdCopy", "copiar"},    {"cmdPaste", "pegar"},      {"cmdDelete", "delete"}, {"cmdExcel", "excel"},
        {"btSel1", "selecionar"}, {"btDes1", "deselecionar"}, {"btInv1", "invertir"}, {"btSelPar", "par"},
        {"btSelImpar", "impar"},  {"btSelCada", "cada"},      {"btVol", "sentido"},   {"btDel", "borrar"},
        {"btMed", "medios"},
        {"btExaminar", "guardar"}, {"btCarpeta", "folder"}, {"Command3", "BotonAzul"}, {"Command4", "BotonAzul"},
        {"Command5", "BotonAzul"},
    };
    // clang-format on
    ASSERT_EQ(grabado.llamadas().size(), std::size(esperado));
    for (size_t i = 0; i < std::size(esperado); ++i) {
        EXPECT_EQ(grabado.llamadas()[i].control, QLatin1String(esperado[i].first)) << i;
        EXPECT_EQ(grabado.llamadas()[i].elemento, QLatin1String(esperado[i].second)) << i;
    }
    // Every element is one the skin holds, so every button shows it.
    EXPECT_FALSE(c<QPushButton>("btSel")->icon().isNull());
    // Command3 shows its element through a style sheet, where btSel shows an icon.
    EXPECT_FALSE(c<QPushButton>("Command3")->styleSheet().isEmpty());
    EXPECT_EQ(c<QPushButton>("Command3")->text(), QStringLiteral("&Eliminar Actual"));
}

TEST_F(Apariencia, TextColoursWithAndWithoutAColour) {
    abrir();
    // txFolder gets a colour of its own first, to show what ColorearTextos does to it.
    setColorTexto(c<QuillEditHost>("txFolder"), 0x123456);
    struct Caso {
        std::optional<ColorWin> color;
        ColorWin textos;
        ColorWin carpeta;
    };
    // The cases are the dark colour, no colour and a green. With no colour, the plain texts go to
    // 0 while txFolder takes kOscuro, replacing 0x123456. With a colour, txFolder takes that
    // colour too.
    const Caso casos[] = {{kOscuro, kOscuro, kOscuro}, {std::nullopt, 0, kOscuro}, {0x00FF00, 0x00FF00, 0x00FF00}};
    for (const Caso& caso : casos) {
        ColorearTextos(*ventana, caso.color);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 c<QLabel>("lbPic11"), c<QLabel>("lbCifras"), c<QLabel>("Label2"), c<QRadioButton>("Option1", 1),
                 c<QRadioButton>("Option2", 0), c<QRadioButton>("Option3", 2), c<QCheckBox>("chPred"),
                 c<QCheckBox>("Check1"), c<QCheckBox>("chSeleccion"), c<ListaReporte>("LWPrevia"),
                 c<ListaReporte>("ListView1")}) {
            EXPECT_EQ(ColorTexto(w), caso.textos) << w->objectName().toStdString();
        }
        EXPECT_EQ(ColorTexto(c<QuillEditHost>("txFolder")), caso.carpeta);
        // chEspecial and the Option4 array keep their fixed colours in every case.
        EXPECT_EQ(ColorTexto(c<QCheckBox>("chEspecial")), 255u);
        for (QRadioButton* o : arreglo<QRadioButton>("Option4", 10)) {
            EXPECT_EQ(ColorTexto(o), 0x808080u);
        }
    }
    // The palette shows the colour.
    EXPECT_EQ(c<QLabel>("lbPic11")->palette().color(QPalette::WindowText), QColor(0, 255, 0));
}

TEST_F(Apariencia, SkinColoursTheControls) {
    abrir();
    EXPECT_EQ(c<upDown>("upCabezas")->ColorBorde(), kOscuro);
    EXPECT_EQ(c<upDown>("upPag")->ForeColor(), kOscuro);
    EXPECT_EQ(c<upDown>("upMin")->ForeColor(), kOscuro);
    EXPECT_EQ(c<QuillEditHost>("txFolder")->BorderColor(), kOscuro);
    EXPECT_EQ(c<QuillEditHost>("txPred")->ForeColor(), kOscuro);
    // txEdit keeps a border of its own instead of the dark colour.
    EXPECT_EQ(c<QuillEditHost>("txEdit")->BorderColor(), 0x00C0C0C0u);
    for (bxTitulo* b :
         {c<bxTitulo>("bxFrame2"), c<bxTitulo>("bxFrame6"), c<bxTitulo>("bxFrame7"), c<bxTitulo>("bxTitulo1"),
          c<bxTitulo>("bxFrame8"), c<bxTitulo>("bxFrame13"), c<bxTitulo>("bxFrame14")}) {
        EXPECT_EQ(b->FillColor(), kOscuro) << b->objectName().toStdString();
        EXPECT_EQ(b->BorderColor(), kOscuro) << b->objectName().toStdString();
    }
    EXPECT_EQ(c<bxTitulo>("bxFrame8")->BackColor(), kMedio);
    EXPECT_EQ(c<ctAsitente>("ct")->BackColor(), 0x00FFFFFFu);
    EXPECT_EQ(ColorTexto(c<QLineEdit>("txReemplazo")), kOscuro);
    EXPECT_EQ(ColorTexto(c<QLineEdit>("txPath")), kOscuro);
    for (McListBox* l : {c<McListBox>("lista"), c<McListBox>("lista2")}) {
        EXPECT_EQ(l->SelForeColor(), RGBWin(168, 65, 113));
        EXPECT_EQ(l->ForeColor(), kOscuro);
        EXPECT_EQ(l->SelColor(), kMedio);
    }
    for (QRadioButton* o : arreglo<QRadioButton>("Option3", 3)) {
        EXPECT_EQ(ColorFondo(o), kMedio);
    }
    for (QRadioButton* o : arreglo<QRadioButton>("Option4", 10)) {
        EXPECT_EQ(ColorFondo(o), kClaro);
    }
    EXPECT_EQ(ColorFondo(c<QCheckBox>("chCifras")), kClaro);
    EXPECT_EQ(ColorFondo(c<QCheckBox>("chSeleccion")), kClaro);
    // The status label sits at 5,2 inside ESTADO, with the panel's full size.
    EXPECT_EQ(c<QLabel>("lbEstado")->geometry(),
              QRect(5, 2, c<PictureBox>("ESTADO")->width(), c<PictureBox>("ESTADO")->height()));
}

TEST_F(Apariencia, PanelsRunFromLightToMiddleBlueOrStayPlain) {
    abrir();
    PictureBox* paso = c<PictureBox>("fr", 1);
    // The gradient lines run from x = 2 to the width less 4, from the top just below y = 2.
    const QColor arriba = paso->pixel(paso->width() / 2, 3);
    const QColor abajo = paso->pixel(paso->width() / 2, paso->height() - 6);
    EXPECT_LE(std::abs(arriba.blue() - 255), 3);
    EXPECT_LE(std::abs(arriba.red() - 196), 3);
    EXPECT_LE(std::abs(abajo.red() - 132), 3);
    EXPECT_LE(std::abs(abajo.green() - 182), 3);
    // The outline in the dark blue along the left edge.
    EXPECT_EQ(paso->pixel(0, paso->height() / 2), aQColor(kOscuro));
    EXPECT_TRUE(uniforme(c<PictureBox>("Frame17"), kMedio));
    EXPECT_TRUE(uniforme(c<PictureBox>("picEspecial"), kClaro));

    // A taller window repaints the panel down to its new bottom.
    const int antes = paso->height();
    // Events are processed before Form_Resize, so the new size is in effect when the panels are
    // repainted.
    ventana->resize(ventana->width(), ventana->height() + 60);
    QApplication::processEvents();
    ventana->Form_Resize();
    ASSERT_EQ(paso->height(), antes + 60);
    const QColor nuevoAbajo = paso->pixel(paso->width() / 2, paso->height() - 6);
    EXPECT_LE(std::abs(nuevoAbajo.red() - 132), 3);
    // The left outline reaches the new bottom too.
    EXPECT_EQ(paso->pixel(0, paso->height() - 2), aQColor(kOscuro));
}

TEST_F(Apariencia, FrameCaptionsFollowTheLanguage) {
    // The language changes between runs, so each language gets a window of its own.
    auto abrirEn = [this](const char* archivo) {
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QString::fromLatin1(archivo),
                    RutaConfig());
        abrir();
        struct Imagenes {
            QImage tipo, destino, macro, posicion;
        } i{c<PictureBox>("Frame3")->imagen().copy(), c<PictureBox>("Frame15")->imagen().copy(),
            c<PictureBox>("Frame18")->imagen().copy(), c<PictureBox>("Frame11")->imagen().copy()};
        ventana.reset();
        return i;
    };
    const auto ingles = abrirEn("vqzIng.ini");
    const auto espanol = abrirEn("vqzEsp.ini");
    EXPECT_NE(espanol.tipo, ingles.tipo);
    EXPECT_NE(espanol.destino, ingles.destino);
    // The macro frame's caption is the same in both languages.
    EXPECT_EQ(espanol.macro, ingles.macro);
    // Each language file names the position caption too.
    EXPECT_NE(espanol.posicion, ingles.posicion);
    // The German and Portuguese destination captions differ from both the Spanish and the English
    // ones.
    for (const char* archivo : {"vqzAle.ini", "vqzPor.ini"}) {
        const auto otro = abrirEn(archivo);
        EXPECT_NE(otro.destino, espanol.destino) << archivo;
        EXPECT_NE(otro.destino, ingles.destino) << archivo;
    }
    // Opening in English again gives the same image, so painting a caption is repeatable.
    EXPECT_EQ(abrirEn("vqzIng.ini").tipo, ingles.tipo);
}

TEST_F(Apariencia, ADisabledKindFrameKeepsItsGreyCaptionAcrossResizes) {
    abrir();
    // Choosing Option1(1) disables Frame4, which is then painted with its grey caption.
    c<QRadioButton>("Option1", 1)->setChecked(true);
    ASSERT_FALSE(c<PictureBox>("Frame4")->isEnabledTo(c<PictureBox>("Frame4")->parentWidget()));
    const QImage gris = c<PictureBox>("Frame4")->imagen().copy();
    ventana->resize(ventana->width() + 30, ventana->height() + 20);
    ventana->Form_Resize();
    EXPECT_EQ(c<PictureBox>("Frame4")->imagen(), gris);
    // Going back to option 0 enables the frame, and the next resize repaints a different caption.
    c<QRadioButton>("Option1", 0)->setChecked(true);
    ventana->Form_Resize();
    EXPECT_NE(c<PictureBox>("Frame4")->imagen(), gris);
}

TEST_F(Apariencia, ButtonSkinsLoadTheSkinHolderOnFirstUse) {
    // The window built but not loaded: nothing has asked for the skin yet in a fresh process.
    ventana = std::make_unique<frmMain>();
    const int antes = frmSkin::cargas();
    AplicarSkinBotones(*ventana);
    // If an earlier test in the process already loaded the holder, the count stays as it was;
    // otherwise it becomes exactly 1.
    EXPECT_EQ(frmSkin::cargas(), antes == 0 ? 1 : antes);
    EXPECT_FALSE(c<QPushButton>("btVol")->icon().isNull());
}

TEST_F(Apariencia, RepaintingGivesTheSamePanelsEveryTime) {
    abrir();
    const QImage tipo = c<PictureBox>("Frame3")->imagen().copy();
    const QImage destino = c<PictureBox>("Frame15")->imagen().copy();
    const QImage posicion = c<PictureBox>("Frame11")->imagen().copy();
    // Three repaints in a row must leave each panel image unchanged.
    for (int i = 0; i < 3; ++i) {
        ventana->AplicarSkin();
    }
    EXPECT_EQ(c<PictureBox>("Frame3")->imagen(), tipo);
    EXPECT_EQ(c<PictureBox>("Frame15")->imagen(), destino);
    EXPECT_EQ(c<PictureBox>("Frame11")->imagen(), posicion);
}
