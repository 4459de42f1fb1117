/*
 * Tests the support layer the controls share: the property bag that holds saved settings, the twip
 * and pixel conversions, the mapping of Qt keys and modifiers to classic codes, the design file
 * that reads and writes each control's section, and the lookup of required child controls by name
 * and index. ControlDePrueba has one saved setting and counts its init and read calls. That lets
 * the design tests see which path each control took.
 */
#include "support/CarpetaTemporal.h"
#include "widgets/common/ControlUsuario.h"
#include "widgets/common/Controles.h"
#include "widgets/common/DisenoVentana.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/common/PropertyBag.h"
#include "widgets/common/Twips.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// A control with one saved setting, to watch what the design file does with it.
class ControlDePrueba : public ControlUsuario {
public:
    using ControlUsuario::ControlUsuario;
    // The counters let a test tell a control that got defaults apart from one that read a saved
    // section.
    void InitProperties() override { ++iniciado; }
    void ReadProperties(const PropertyBag& bolsa) override {
        ++leido;
        // 7 is the default both here and in WriteProperties, so a value of 7 is never stored and
        // reads back as 7 when the key is absent.
        valor = bolsa.ReadProperty(QStringLiteral("Valor"), 7).toInt();
    }
    void WriteProperties(PropertyBag& bolsa) const override { bolsa.WriteProperty(QStringLiteral("Valor"), valor, 7); }
    int iniciado = 0;
    int leido = 0;
    int valor = 0;
};

// A solid square pixmap used as a picture setting, 16 by 16 unless a side is given.
QPixmap imagenDe(QColor color, int lado = 16) {
    QPixmap p(lado, lado);
    p.fill(color);
    return p;
}

} // namespace

TEST(SoporteControles, PropertyBagKeysIgnoreCaseAndKeepWritingOrder) {
    PropertyBag bolsa;
    bolsa.WriteProperty(QStringLiteral("Zeta"), 1, 0);
    bolsa.WriteProperty(QStringLiteral("Alfa"), 2, 0);
    // Keys compare without case, so ZETA overwrites the Zeta entry in place: it keeps its first
    // spelling and position, and the order stays Zeta, Alfa.
    bolsa.WriteProperty(QStringLiteral("ZETA"), 3, 0);
    EXPECT_EQ(bolsa.claves(), QStringList({QStringLiteral("Zeta"), QStringLiteral("Alfa")}));
    EXPECT_EQ(bolsa.ReadProperty(QStringLiteral("zeta"), 0).toInt(), 3);
    bolsa.WriteProperty(QStringLiteral("alfa"), 0, 0); // back to the default: not stored
    // Alfa held 2 before this write, so writing the default removes an entry that is already
    // stored, not only one that is new.
    EXPECT_FALSE(bolsa.contiene(QStringLiteral("Alfa")));
}

TEST(SoporteControles, PropertyBagColoursInTheirWrittenForms) {
    struct Caso {
        const char* texto;
        ColorWin esperado;
    };
    // Colours are read in the &H...& hex form, as signed decimal (-2147483633 has the same 32 bits
    // as 0x8000000F), as unsigned decimal and as 0x hex; text that is not a number, or that does
    // not fit 32 bits, gives the default 0x123.
    const Caso casos[] = {
        {"&H8000000F&", 0x8000000Fu},
        {"&HC00000&", 0x00C00000u},
        {"-2147483633", 0x8000000Fu},
        {"16777215", 0x00FFFFFFu},
        {"0xFF", 0xFFu},
        {"rojo", 0x123u},
        {"99999999999", 0x123u},
    };
    for (const Caso& c : casos) {
        IniFile ini;
        ini.cargarTexto(QStringLiteral("[c]\r\nColor=%1\r\n").arg(QString::fromLatin1(c.texto)));
        PropertyBag bolsa;
        bolsa.cargar(ini, QStringLiteral("c"));
        // The file says Color and the read asks for color, which again relies on case-blind keys.
        EXPECT_EQ(bolsa.leerColor(QStringLiteral("color"), 0x123u), c.esperado) << c.texto;
    }
    PropertyBag bolsa;
    // A colour equal to the default is not stored; a different one is written as eight hex digits
    // between &H and &.
    bolsa.escribirColor(QStringLiteral("BackColor"), 0x8000000Fu, 0x8000000Fu);
    EXPECT_FALSE(bolsa.contiene(QStringLiteral("BackColor")));
    bolsa.escribirColor(QStringLiteral("BackColor"), 0x00E0E0E0u, 0x8000000Fu);
    EXPECT_EQ(bolsa.texto(QStringLiteral("BackColor")), QStringLiteral("&H00E0E0E0&"));
    EXPECT_EQ(bolsa.leerColor(QStringLiteral("BackColor"), 0), 0x00E0E0E0u);
}

TEST(SoporteControles, PropertyBagFontAndPictureComeBackTheSame) {
    QFont f(QStringLiteral("Tahoma"), 9);
    f.setBold(true);
    PropertyBag bolsa;
    // The read keys differ in case from the written ones, and the font and the picture must both
    // come back equal.
    bolsa.escribirFuente(QStringLiteral("Font"), f, QFont());
    bolsa.escribirImagen(QStringLiteral("Images0"), imagenDe(Qt::red));
    EXPECT_EQ(bolsa.leerFuente(QStringLiteral("font"), QFont()), f);
    const QImage leida = bolsa.leerImagen(QStringLiteral("images0")).toImage();
    EXPECT_EQ(leida.size(), QSize(16, 16));
    EXPECT_EQ(leida.pixelColor(3, 3), QColor(Qt::red));
    // A key that was never written gives a null pixmap rather than an error.
    EXPECT_TRUE(bolsa.leerImagen(QStringLiteral("Images1")).isNull());
}

TEST(SoporteControles, PropertyBagPictureByFileNameNextToTheDesign) {
    CarpetaTemporal carpeta;
    // The bag holds only the bare file name, so the picture is looked for in the folder of the
    // design file; a name whose file is missing reads as a null pixmap.
    imagenDe(Qt::blue).save(carpeta.ruta(QStringLiteral("icono.png")));
    const QString ruta =
        carpeta.escribir(QStringLiteral("v.ini"), "[lista]\r\nImages0=icono.png\r\nImages1=no.png\r\n");
    IniFile ini(ruta);
    ASSERT_TRUE(ini.cargar());
    PropertyBag bolsa;
    bolsa.cargar(ini, QStringLiteral("lista"));
    EXPECT_EQ(bolsa.leerImagen(QStringLiteral("Images0")).toImage().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_TRUE(bolsa.leerImagen(QStringLiteral("Images1")).isNull());
}

TEST(SoporteControles, TwipsExactSizeWhileThePixelsDoNotChange) {
    // The figures match 15 twips to a pixel: 580 / 15 = 38.67 rounds to 39, and 9615 / 15 = 641.
    EXPECT_EQ(aPixeles(580), 39);
    EXPECT_EQ(aPixeles(9615), 641);
    // The exact twip size is kept while it still maps to the given pixel count: 580 still gives 39
    // and so stays 580, but 40 pixels no longer fit it and give 40 * 15 = 600.
    EXPECT_DOUBLE_EQ(medidaTwips(580, 39), 580);
    EXPECT_DOUBLE_EQ(medidaTwips(580, 40), 600);
    // 52.5 twips is 3.5 pixels and rounds up to 4.
    EXPECT_EQ(rectPixeles(52.5, 0, 315, 210), QRect(4, 0, 21, 14));

    QWidget ventana;
    ControlDePrueba c(&ventana);
    // Top 98 twips is 6.53 pixels, placed at 7, yet the control reports the exact 98 and 580
    // instead of converting 7 and 39 back.
    c.moverTwips(0, 98, 9615, 580);
    EXPECT_EQ(c.geometry(), QRect(0, 7, 641, 39));
    EXPECT_DOUBLE_EQ(c.Height(), 580);
    EXPECT_DOUBLE_EQ(c.Top(), 98);
    // A new pixel height drops the kept twips for that side, so 50 pixels give 750, while the
    // untouched width keeps 9615.
    c.resize(641, 50);
    EXPECT_DOUBLE_EQ(c.Height(), 750);
    EXPECT_DOUBLE_EQ(c.Width(), 9615);
}

TEST(SoporteControles, EventosClasicosKeyCodesAndStates) {
    // Return and Enter both give 13, and a key with no mapping gives 0.
    const std::pair<int, int> teclas[] = {
        {Qt::Key_Up, 38}, {Qt::Key_Down, 40}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_A, 65},
        {Qt::Key_5, 53},  {Qt::Key_F1, 112},  {Qt::Key_Delete, 46}, {Qt::Key_Tab, 9},    {Qt::Key_unknown, 0}};
    for (const auto& [qt, vk] : teclas) {
        EXPECT_EQ(codigoTecla(qt), vk) << qt;
    }
    // The flags add up: Shift is 1 and Control 2, so together they give 3, and Alt gives 4; the
    // mouse buttons likewise give left 1 plus right 2.
    EXPECT_EQ(estadoShift(Qt::ShiftModifier | Qt::ControlModifier), 3);
    EXPECT_EQ(estadoShift(Qt::AltModifier), 4);
    EXPECT_EQ(botonRaton(Qt::LeftButton | Qt::RightButton), 3);
    // Return carries no text but still gives ASCII 13; a key with text gives its character.
    EXPECT_EQ(codigoAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier)), 13);
    EXPECT_EQ(codigoAscii(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"))), 'a');
}

TEST(SoporteControles, DisenoVentanaReadsEachControlFromItsSectionAndNewOnesStartFromZero) {
    CarpetaTemporal carpeta;
    // There are sections for uno and for otro, and one keyed by name and index for the array
    // member Option1(1), written with a lower-case key; otro's section names a different class.
    const QString ruta = carpeta.escribir(QStringLiteral("frm.ini"), "[uno]\r\nClase=Orvelle.ControlUsuario\r\n"
                                                                     "Valor=3\r\n"
                                                                     "[Option1(1)]\r\nvalor=5\r\n"
                                                                     "[otro]\r\nClase=Orvelle.upDown\r\nValor=9\r\n");
    QWidget ventana;
    // nuevo has no section in the file, and sinNombre has no object name at all.
    ControlDePrueba uno(&ventana), arreglo(&ventana), otro(&ventana), nuevo(&ventana), sinNombre(&ventana);
    uno.setObjectName(QStringLiteral("uno"));
    arreglo.setObjectName(QStringLiteral("Option1"));
    setIndiceControl(&arreglo, 1);
    otro.setObjectName(QStringLiteral("otro"));
    nuevo.setObjectName(QStringLiteral("nuevo"));

    DisenoVentana diseno(ruta);
    ASSERT_TRUE(diseno.cargado());
    diseno.leerTodos(&ventana);
    EXPECT_EQ(uno.valor, 3);
    EXPECT_EQ(arreglo.valor, 5);
    // A section stored for another kind of control is not forced on this one.
    EXPECT_EQ(otro.leido, 0);
    EXPECT_EQ(otro.iniciado, 1);
    // A named control with no section of its own gets InitProperties instead of a read.
    EXPECT_EQ(nuevo.iniciado, 1);
    // A control without a name is skipped entirely, getting neither defaults nor a read.
    EXPECT_EQ(sinNombre.iniciado + sinNombre.leido, 0);
}

TEST(SoporteControles, DisenoVentanaSavesAndReadsBack) {
    CarpetaTemporal carpeta;
    QWidget ventana;
    ControlDePrueba c(&ventana);
    c.setObjectName(QStringLiteral("ct"));
    c.valor = 12;
    // The file does not exist yet, so nothing is loaded; writing and saving then create it.
    DisenoVentana diseno(carpeta.ruta(QStringLiteral("nuevo.ini")));
    EXPECT_FALSE(diseno.cargado());
    diseno.escribirTodos(&ventana);
    ASSERT_TRUE(diseno.guardar());

    ControlDePrueba copia(&ventana);
    copia.setObjectName(QStringLiteral("ct"));
    DisenoVentana releido(carpeta.ruta(QStringLiteral("nuevo.ini")));
    releido.leer(&copia);
    EXPECT_EQ(copia.valor, 12);
    // Saving also records the control's class under a Clase key in its section.
    EXPECT_EQ(releido.archivo().valor(QStringLiteral("ct"), QStringLiteral("Clase")),
              std::optional<QString>(QStringLiteral("Orvelle.ControlUsuario")));
}

TEST(SoporteControles, RequiredControlAMissingOrWrongKindNameFailsWithTheNameAndTheKind) {
    QWidget raiz;
    auto* boton = new QPushButton(&raiz);
    boton->setObjectName(QStringLiteral("btVol"));
    auto* opcion = new QRadioButton(&raiz);
    opcion->setObjectName(QStringLiteral("Option1"));
    setIndiceControl(opcion, 1);
    // The lookup is by object name and, for array members, by the index set with setIndiceControl.
    EXPECT_EQ(controlRequerido<QPushButton>(&raiz, QStringLiteral("btVol")), boton);
    EXPECT_EQ(controlRequerido<QRadioButton>(&raiz, QStringLiteral("Option1"), 1), opcion);

    const struct {
        const char* nombre;
        int indice;
        const char* mensaje;
    } fallos[] = {
        {"btVolver", -1, "control btVolver missing or not a QPushButton"},
        {"Option1", 0, "control Option1(0) missing or not a QPushButton"},
        {"Option1", -1, "control Option1 missing or not a QPushButton"},
    };
    for (const auto& f : fallos) {
        try {
            controlRequerido<QPushButton>(&raiz, QString::fromLatin1(f.nombre), f.indice);
            ADD_FAILURE() << f.nombre << " was found";
        } catch (const ControlNoEncontrado& e) {
            EXPECT_STREQ(e.what(), f.mensaje);
        }
    }
    // A control of another kind under the name says what it is.
    EXPECT_THROW(
        {
            try {
                controlRequerido<QPushButton>(&raiz, QStringLiteral("Option1"), 1);
            } catch (const ControlNoEncontrado& e) {
                EXPECT_STREQ(e.what(), "control Option1(1) (QRadioButton) missing or not a QPushButton");
                throw;
            }
        },
        ControlNoEncontrado);
}
