/*
 * Tests the up-down numeric box: how its value wraps around the range and how typed text is
 * cleaned. It also covers stepping by keys and by a held arrow on an accelerating timer, the
 * Change, key and mouse events, the drawn look as the enabled state changes, border styles and the
 * saved design. The fixture fixes number formatting to US English for each test and places one
 * named control in a shown window. It counts every Change that control raises.
 */
#include "widgets/upDown/upDown.h"
#include "core/base/IniFile.h"
#include "core/base/Numeros.h"
#include "support/ColoresDibujados.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/common/PropertyBag.h"
#include "widgets/common/SeleccionarTodo.h"
#include "widgets/common/Twips.h"
#include "widgets/upDown/FlechaUpDown.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class upDown : public ::testing::Test {
protected:
    void SetUp() override {
        // Numbers are read and written in US English so that the decimal points in the cases parse
        // the same everywhere; TearDown restores the previous setting.
        setLocaleNumeros(QLocale(QLocale::English, QLocale::UnitedStates));
        ventana.resize(300, 200);
        up = new ::upDown(&ventana);
        up->setObjectName(QStringLiteral("upPag"));
        QObject::connect(up, &::upDown::Change, [this] { ++cambios; });
        ventana.show();
    }
    void TearDown() override { restaurarLocaleNumeros(); }

    void rango(int32_t min, int32_t max) {
        up->setMin(min);
        up->setMax(max);
    }
    // Replaces the whole text in one edit, as a paste over a selection does.
    void teclear(const QString& texto) {
        // The whole text is selected first; an empty text is entered as a Delete key press over
        // the selection.
        up->tx()->selectAll();
        if (texto.isEmpty()) {
            QTest::keyClick(up->tx(), Qt::Key_Delete);
        } else {
            up->tx()->insert(texto);
        }
    }

    QWidget ventana;
    ::upDown* up = nullptr;
    int cambios = 0;
};

TEST_F(upDown, ValueWrapsAroundTheRange) {
    struct Caso {
        int32_t min, max, valor;
        const char* texto;
    };
    // Values wrap rather than clamp: above the range gives the lower bound and below it gives the
    // upper. The bounds go by numeric order, so with 10..5 a value of 11 gives 5 and 3 gives 10,
    // while 7, between them, is kept.
    const Caso casos[] = {
        {1, 10, 11, "1"}, {1, 10, 0, "10"},  {1, 10, 5, "5"},
        {10, 5, 11, "5"}, {10, 5, 3, "10"},  {10, 5, 7, "7"},
        {4, 4, 100, "4"}, {4, 4, -100, "4"}, {0, 9999999, 10000000, "0"},
        {-5, 5, -6, "5"},
    };
    for (const Caso& c : casos) {
        rango(c.min, c.max);
        up->setValue(c.valor);
        EXPECT_EQ(up->Text(), QString::fromLatin1(c.texto)) << c.min << ".." << c.max << " <- " << c.valor;
    }
}

TEST_F(upDown, TypedTextIsCleanedAndWrapsAround) {
    struct Caso {
        int32_t min, max;
        const char* tecleado;
        const char* queda;
        int32_t valor;
    };
    // Typed text wraps like a set value. Text that is not a number, or is empty, reads as 0 and
    // then wraps, giving 10 in 1..10 but staying 0 in 0..9999999. Leading zeros are dropped, and
    // eleven digits stay as typed with a value of 0.
    const Caso casos[] = {
        {1, 10, "25", "1", 1},
        {1, 10, "0", "10", 10},
        {1, 10, "ab", "10", 10},
        {1, 10, "", "10", 10},
        {0, 9999999, "", "0", 0},
        {0, 9999999, "007", "7", 7},
        {0, 9999999, "12345678", "0", 0},
        {0, 9999999, "12345678901", "12345678901", 0},
    };
    for (const Caso& c : casos) {
        rango(c.min, c.max);
        up->setValue(c.min);
        teclear(QString::fromLatin1(c.tecleado));
        EXPECT_EQ(up->Text(), QString::fromLatin1(c.queda)) << c.tecleado;
        EXPECT_EQ(up->Value(), c.valor) << c.tecleado;
    }
}

TEST_F(upDown, ValueReadFromTheTextAsItChanges) {
    // The first Change sees the text as set, before the rules rewrite it: the value is already its own.
    const std::pair<const char*, int32_t> casos[] = {{"2.5", 2}, {"3.5", 4},      {"9999999", 9999999}, {"-12", -12},
                                                     {"x", 0},   {"12345678", 0}, {"12345678901", 0},   {"", 0}};
    rango(-100, 9999999);
    for (const auto& [texto, valor] : casos) {
        up->setValue(7);
        std::vector<std::pair<QString, int32_t>> vistos;
        // Connected only around one setText, so that only this case's Changes are seen.
        const auto conexion =
            QObject::connect(up, &::upDown::Change, [&] { vistos.emplace_back(up->Text(), up->Value()); });
        up->setText(QString::fromLatin1(texto));
        QObject::disconnect(conexion);
        ASSERT_FALSE(vistos.empty()) << texto;
        EXPECT_EQ(vistos.front(), std::make_pair(QString::fromLatin1(texto), valor)) << texto;
    }
}

TEST_F(upDown, RangeLimits) {
    up->olvidarCambios();
    // 10000000 is cut to 9999999, which is the stored default, so Max is not recorded as changed,
    // while Min -5 is.
    up->setMax(10000000);
    EXPECT_EQ(up->max(), 9999999);
    EXPECT_FALSE(up->propiedadesCambiadas().contains(QStringLiteral("Max")));
    up->setMin(-5);
    EXPECT_EQ(up->min(), -5);
    EXPECT_TRUE(up->propiedadesCambiadas().contains(QStringLiteral("Min")));
    up->setValue(3);
    up->setMin(5); // the text is not touched
    EXPECT_EQ(up->Text(), QStringLiteral("3"));
}

TEST_F(upDown, StepKeys) {
    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        int32_t esperado;
    };
    // Up and Down step by 1, Control makes the step 10 and Control with Shift 100. Shift alone
    // changes nothing, and Alt stops the step, so no Change is raised.
    const Caso casos[] = {
        {Qt::Key_Up, Qt::NoModifier, 501},      {Qt::Key_Up, Qt::ShiftModifier, 501},
        {Qt::Key_Up, Qt::ControlModifier, 510}, {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, 400},
        {Qt::Key_Up, Qt::AltModifier, 500},     {Qt::Key_Down, Qt::NoModifier, 499},
    };
    for (const Caso& c : casos) {
        up->setValue(500);
        cambios = 0;
        QTest::keyClick(up->tx(), c.tecla, c.mods);
        EXPECT_EQ(up->Value(), c.esperado) << c.tecla << " " << c.mods;
        EXPECT_EQ(cambios, c.esperado == 500 ? 0 : 1);
    }
}

TEST_F(upDown, TheKeyDownHandlerSeesTheKeyFirst) {
    up->setValue(5);
    // KeyDown gets the classic code and shift state by reference before the box steps, and the
    // step uses whatever the handler leaves.
    QObject::connect(up, &::upDown::KeyDown, [](int& codigo, int& shift) {
        if (codigo == 38) {
            shift = kCtrl; // turns a plain Up into a step of 10
        }
    });
    QTest::keyClick(up->tx(), Qt::Key_Up);
    EXPECT_EQ(up->Value(), 15);
}

TEST_F(upDown, KeyPressAndSwallowedKeys) {
    std::vector<int> vistos;
    // KeyPress gets the character code by reference: changing it types another character, and 0
    // swallows the key. Return reaches KeyPress as 13, but the line edit never emits
    // returnPressed.
    QObject::connect(up, &::upDown::KeyPress, [&](int& k) {
        vistos.push_back(k);
        if (k == 'x') {
            k = '7';
        } else if (k == 'z') {
            k = 0;
        }
    });
    int intro = 0;
    QObject::connect(up->tx(), &QLineEdit::returnPressed, [&] { ++intro; });
    up->setText(QStringLiteral("1"));
    // Moves the cursor to the end without selecting, so the typed 7 follows the 1.
    up->tx()->end(false);
    QTest::keyClick(up->tx(), Qt::Key_Return);
    QTest::keyClick(up->tx(), Qt::Key_X, Qt::NoModifier);
    QTest::keyClick(up->tx(), Qt::Key_Z, Qt::NoModifier);
    EXPECT_EQ(vistos, (std::vector<int>{13, 'x', 'z'}));
    EXPECT_EQ(intro, 0);
    EXPECT_EQ(up->Text(), QStringLiteral("17"));
}

TEST_F(upDown, ClickOnAnArrowChangesTwice) {
    rango(1, 10);
    up->setValue(10);
    std::vector<QString> textos;
    QObject::connect(up, &::upDown::Change, [&] { textos.push_back(up->Text()); });
    // One click raises Change twice, the first time while the text is still 10; stepping up from
    // 10 in 1..10 then wraps to 1.
    QTest::mouseClick(up->imgSup(), Qt::LeftButton);
    EXPECT_EQ(up->Text(), QStringLiteral("1"));
    EXPECT_EQ(textos, (std::vector<QString>{QStringLiteral("10"), QStringLiteral("1")}));
    textos.clear();
    QTest::mouseClick(up->imgInf(), Qt::LeftButton);
    EXPECT_EQ(up->Text(), QStringLiteral("10"));
    EXPECT_EQ(textos.size(), 2u);
}

TEST_F(upDown, AHeldArrowSpeedsUp) {
    up->setValue(0);
    // Pressing only starts the timer at 150 ms and swaps in the pressed picture; each tick steps
    // by one and cuts the interval by 10, never below 20.
    QTest::mousePress(up->imgSup(), Qt::LeftButton);
    EXPECT_TRUE(up->tarriba()->isActive());
    EXPECT_EQ(up->tarriba()->interval(), 150);
    EXPECT_EQ(up->imgSup()->imagen().toImage(), QPixmap(QStringLiteral(":/upDown/sup4.png")).toImage());
    std::vector<int> intervalos;
    cambios = 0;
    for (int i = 0; i < 16; ++i) {
        // Emitting the timer's timeout directly fires the ticks without waiting for them.
        QMetaObject::invokeMethod(up->tarriba(), "timeout");
        intervalos.push_back(up->tarriba()->interval());
    }
    EXPECT_EQ(intervalos, (std::vector<int>{140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 20, 20, 20}));
    EXPECT_EQ(up->Value(), 16);
    // The release completes a click, which adds one more step and its two Changes, so there are 16
    // + 2 Changes and the value is 17; the timer stops and goes back to 150.
    QTest::mouseRelease(up->imgSup(), Qt::LeftButton);
    EXPECT_EQ(cambios, 16 + 2);
    EXPECT_EQ(up->Value(), 17);
    EXPECT_FALSE(up->tarriba()->isActive());
    EXPECT_EQ(up->tarriba()->interval(), 150);
    EXPECT_EQ(up->imgSup()->imagen().toImage(), QPixmap(QStringLiteral(":/upDown/sup3.png")).toImage());
}

TEST_F(upDown, DisablingStopsTheRepeat) {
    QTest::mousePress(up->imgInf(), Qt::LeftButton);
    ASSERT_TRUE(up->tabajo()->isActive());
    // Disabling the box while the arrow is held stops the repeat timer at once.
    up->setEnabled(false);
    EXPECT_FALSE(up->tabajo()->isActive());
}

// Processes pending events so the latest state is painted, then reads the background and text
// colours within the text box's area.
ColoresDibujados Dibujado(::upDown* up) {
    QApplication::processEvents();
    return LeerColores(up->grab().toImage(), up->tx()->geometry());
}

TEST_F(upDown, EveryChangeOfEnabledStateRedrawsItsLook) {
    const QColor blanco(0xFF, 0xFF, 0xFF), grisClaro(0xE0, 0xE0, 0xE0), gris(0x80, 0x80, 0x80);
    const QColor rojo(0x80, 0, 0); // ColorWin 0x000080
    auto* contenedor = new QWidget(&ventana);
    contenedor->setGeometry(0, 100, 200, 60);
    contenedor->show();
    struct Caso {
        const char* pasos; // e enable, d disable, c colour 0x000080 given, p/P container disabled/enabled
        bool habilitado;
        ColorWin foreColor;
        QColor fondo;
        QColor texto;
    };
    // A colour given while enabled is reported and drawn as 0x808080 on light grey while the box
    // is disabled, and it comes back on enabling however many times it was disabled. A colour
    // given while disabled is reported as given but drawn grey until the box is enabled. A
    // disabled container greys the box while the box's own Enabled stays true.
    const Caso casos[] = {
        {"ce", true, 0x000080, blanco, rojo},     {"ced", false, 0x808080, grisClaro, gris},
        {"cede", true, 0x000080, blanco, rojo},   {"ceddde", true, 0x000080, blanco, rojo},
        {"cedede", true, 0x000080, blanco, rojo}, {"dc", false, 0x000080, grisClaro, gris},
        {"dce", true, 0x000080, blanco, rojo},    {"cep", true, 0x000080, grisClaro, gris},
        {"cepP", true, 0x000080, blanco, rojo},   {"cdpPe", true, 0x000080, blanco, rojo},
        {"cedpeP", true, 0x000080, blanco, rojo},
    };
    for (const Caso& c : casos) {
        // A fresh box for each case, deleted at the end, so no state carries over; the container
        // is re-enabled each time.
        auto* caja = new ::upDown(contenedor);
        caja->setText(QStringLiteral("18"));
        caja->show();
        contenedor->setEnabled(true);
        for (const char* p = c.pasos; *p; ++p) {
            switch (*p) {
            case 'e':
                caja->setEnabled(true);
                break;
            case 'd':
                caja->setEnabled(false);
                break;
            case 'c':
                caja->setForeColor(0x000080);
                break;
            case 'p':
                contenedor->setEnabled(false);
                break;
            case 'P':
                contenedor->setEnabled(true);
                break;
            }
        }
        EXPECT_EQ(caja->Enabled(), c.habilitado) << c.pasos;
        EXPECT_EQ(caja->ForeColor(), c.foreColor) << c.pasos;
        const ColoresDibujados d = Dibujado(caja);
        EXPECT_EQ(d.fondo, c.fondo) << c.pasos << " background " << d.fondo.name().toStdString();
        EXPECT_TRUE(ColorCercano(d.texto, c.texto)) << c.pasos << " text " << d.texto.name().toStdString();
        delete caja;
    }
}

TEST_F(upDown, BorderStyleAndMinimumHeight) {
    up->olvidarCambios();
    // 2 is not an allowed style: it leaves 1 in place and records nothing.
    up->setBorderStyle(2);
    EXPECT_EQ(up->BorderStyle(), 1);
    EXPECT_TRUE(up->propiedadesCambiadas().isEmpty());
    up->setBorderStyle(0);
    ASSERT_EQ(up->imgSup()->imagen().size(), QSize(16, 10));
    EXPECT_EQ(up->imgSup()->imagen().toImage(), QPixmap(QStringLiteral(":/upDown/sup1.png")).toImage());
    EXPECT_EQ(up->imgInf()->imagen().toImage(), QPixmap(QStringLiteral(":/upDown/inf1.png")).toImage());
    up->moverTwips(0, 0, 1155, 315);
    // For 1155 by 315 with style 0 the text is 1155 - 240 - 100 = 815 wide and 315 - 100 = 215
    // high, inset 50.
    EXPECT_EQ(up->tx()->geometry(), rectPixeles(50, 50, 815, 215));
    // 200 is below the 285-twip minimum, which keeps the lower arrow 150 high at 135.
    up->setHeight(200);
    EXPECT_EQ(up->Height(), 285);
    EXPECT_EQ(up->imgInf()->geometry(), rectPixeles(915, 135, 240, 150));
}

TEST_F(upDown, FocusSelectsAll) {
    up->setText(QStringLiteral("1234"));
    QApplication::setActiveWindow(&ventana);
    // Taking the focus selects the whole text; the wait allows for window activation arriving
    // later.
    up->tx()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return up->tx()->hasFocus(); }, 500));
    EXPECT_EQ(up->SelStart(), 0);
    EXPECT_EQ(up->SelLength(), 4);
    // The shared helper reaches the text through the control's own properties too.
    up->tx()->deselect();
    SeleccionarTodo(up);
    EXPECT_EQ(up->property("SelLength").toInt(), 4);
}

TEST_F(upDown, SavedDesign) {
    PropertyBag vacia;
    // A new box writes no keys, since every property still has its default value.
    up->WriteProperties(vacia);
    EXPECT_TRUE(vacia.claves().isEmpty()) << vacia.claves().join(QLatin1Char(',')).toStdString();

    IniFile ini;
    ini.cargarTexto(QStringLiteral("[upPag]\r\nMin=1\r\nMax=10000000\r\nText=25\r\nBorderStyle=0\r\n"
                                   "ColorBorde=&H00C00000&\r\nEnabled=0\r\n"));
    PropertyBag bolsa;
    bolsa.cargar(ini, QStringLiteral("upPag"));
    cambios = 0;
    // Max 10000000 loads as the default 9999999 and so is not saved back; the saved keys follow
    // the control's own order, not the file's.
    up->ReadProperties(bolsa);
    EXPECT_GE(cambios, 1);
    EXPECT_EQ(up->max(), 9999999);
    EXPECT_EQ(up->Text(), QStringLiteral("25"));
    EXPECT_EQ(up->BorderStyle(), 0);
    EXPECT_EQ(up->ColorBorde(), 0x00C00000u);
    EXPECT_FALSE(up->Enabled());
    EXPECT_EQ(up->BackColor(), 0x8000000Fu); // loading does not recolour

    PropertyBag otra;
    up->WriteProperties(otra);
    EXPECT_EQ(otra.claves(),
              QStringList({QStringLiteral("Enabled"), QStringLiteral("BorderStyle"), QStringLiteral("Min"),
                           QStringLiteral("Text"), QStringLiteral("ColorBorde")}));

    IniFile reves;
    // Min and Max are read before Text, so 25 wraps to 1 within 1..10.
    reves.cargarTexto(QStringLiteral("[u]\r\nMin=1\r\nMax=10\r\nText=25\r\n"));
    bolsa.cargar(reves, QStringLiteral("u"));
    ::upDown nuevo;
    nuevo.ReadProperties(bolsa);
    EXPECT_EQ(nuevo.Text(), QStringLiteral("1")); // read with the saved range in place
}

TEST_F(upDown, TheChangeHandlerCanChangeTheText) {
    rango(1, 10);
    up->setValue(5);
    int llamadas = 0;
    QObject::connect(up, &::upDown::Change, [&] {
        if (++llamadas == 1) {
            up->setText(QString()); // re-enters the rules before this raise returns
        }
    });
    // Setting 8 raises Change; the handler's empty text re-enters the rules, which turn it into 10
    // and raise more Changes, and 10 is what remains after the outer call.
    up->setText(QStringLiteral("8"));
    EXPECT_EQ(up->Text(), QStringLiteral("10"));
    EXPECT_GE(llamadas, 3);
}

TEST_F(upDown, MouseOverTheTextInTwips) {
    std::vector<std::tuple<int, int, float, float>> movimientos;
    QObject::connect(up, &::upDown::MouseMove,
                     [&](int& boton, int& shift, float& x, float& y) { movimientos.emplace_back(boton, shift, x, y); });
    int clics = 0;
    QObject::connect(up, &::upDown::Click, [&] { ++clics; });
    // A move to pixel (4, 3) of the text box arrives in twips, as 60 and 45.
    QTest::mouseMove(up->tx(), QPoint(4, 3));
    ASSERT_FALSE(movimientos.empty());
    EXPECT_EQ(std::get<2>(movimientos.back()), 60.0f);
    EXPECT_EQ(std::get<3>(movimientos.back()), 45.0f);
    // A click on the text raises one Click.
    QTest::mouseClick(up->tx(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 3));
    EXPECT_EQ(clics, 1);
}

} // namespace
