/*
 * Tests the wizard button bar: the layout of its five buttons by style, its fixed height, the step
 * counter that Next and Back move through the CambioPanel event, the Finish, Help and Cancel
 * notifications, the finish mode and the saved design. Barra hosts one bar in a shown window and
 * records every step event. A test may add a handler that rewrites the new step, and the bar then
 * adopts that step.
 */
#include "widgets/ctAsitente/ctAsitente.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/IniFile.h"
#include "platform/Puntero.h"
#include "widgets/common/DisenoVentana.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/common/PropertyBag.h"
#include "widgets/common/Twips.h"
#include "widgets/ctAsitente/DisposicionBotones.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Front-to-back order among siblings: a widget raised later is drawn over the earlier ones.
bool delante(const QWidget* a, const QWidget* b) {
    // Qt keeps siblings in stacking order with the last one on top, and raising a widget moves it
    // to the end of the list, so a higher index means it is drawn in front.
    const auto hijos = a->parent()->children();
    return hijos.indexOf(a) > hijos.indexOf(b);
}

struct Barra {
    QWidget ventana;
    ctAsitente* ct;
    std::vector<std::pair<int, int>> eventos;
    // Optional; when set, it runs after the event is recorded and may change the step the bar
    // moves to.
    std::function<void(int16_t&, int16_t&)> manejador;

    Barra() {
        ventana.resize(700, 400);
        ct = new ctAsitente(&ventana);
        ct->setObjectName(QStringLiteral("ct"));
        // The new and previous steps come by reference, so a write to actual reaches the bar.
        conectarEvento(ct, &ctAsitente::CambioPanel, &ventana, [this](int16_t& actual, int16_t& anterior) {
            eventos.emplace_back(actual, anterior);
            if (manejador) {
                manejador(actual, anterior);
            }
        });
        ventana.show();
    }
};

} // namespace

TEST(ctAsitente, LayoutByStyle) {
    struct Caso {
        int estilo;
        double cancelar, final, siguiente, anterior;
    };
    // Left edges in twips for a 9615-wide bar: style 0 puts Next in Finish's place, and any other
    // value, even a negative one, uses the layout of style 1.
    const Caso casos[] = {{1, 8310, 7055, 5800, 4615}, {0, 8310, 7055, 7055, 5870}, {-3, 8310, 7055, 5800, 4615}};
    for (const Caso& c : casos) {
        const DisposicionBotones d = disponerBotones(9615, 580, c.estilo);
        EXPECT_EQ(d.cancelar.left(), c.cancelar) << c.estilo;
        EXPECT_EQ(d.final.left(), c.final) << c.estilo;
        EXPECT_EQ(d.siguiente.left(), c.siguiente) << c.estilo;
        EXPECT_EQ(d.anterior.left(), c.anterior) << c.estilo;
        EXPECT_EQ(d.ayuda.left(), 200) << c.estilo;
        for (const QRectF& r : {d.cancelar, d.final, d.siguiente, d.anterior, d.ayuda}) {
            EXPECT_EQ(r.top(), 105) << c.estilo;
        }
        EXPECT_EQ(d.linea, QRectF(0, 0, 9615, 30));
    }
}

TEST(ctAsitente, FixedHeightAndPlacedButtons) {
    Barra b;
    // The requested 900 is ignored: the height stays 580 twips, which is 39 pixels.
    b.ct->moverTwips(0, 0, 9615, 900);
    EXPECT_EQ(b.ct->Height(), 580);
    EXPECT_EQ(b.ct->height(), aPixeles(580));
    const DisposicionBotones d = disponerBotones(9615, 580, 1);
    EXPECT_EQ(b.ct->btCancelar()->geometry(), rectPixeles(d.cancelar));
    EXPECT_EQ(b.ct->btAnterior()->geometry(), rectPixeles(d.anterior));
    // Style 0 puts Next and Finish in one rectangle, and the change is recorded as a changed
    // property so that it gets saved.
    b.ct->setEstiloBotones(0);
    EXPECT_EQ(b.ct->btSiguiente()->geometry(), b.ct->btFinal()->geometry());
    EXPECT_TRUE(b.ct->propiedadesCambiadas().contains(QStringLiteral("EstiloBotones")));
}

TEST(ctAsitente, AStyleOutside16BitsIsOverflow) {
    ctAsitente ct;
    // 40000 does not fit in 16 bits, so the call throws and the style keeps its default of 1;
    // -32768, the lowest value that fits, is accepted.
    EXPECT_THROW(ct.setEstiloBotones(40000), ErrorEjecucion);
    EXPECT_EQ(ct.EstiloBotones(), 1);
    ct.setEstiloBotones(-32768);
    EXPECT_EQ(ct.EstiloBotones(), -32768);
}

// (button, what the handler stores) -> (event, steps after, enabled Next/Back/Finish, front)
TEST(ctAsitente, StepChanges) {
    enum Boton { Siguiente, Anterior };
    struct Caso {
        const char* nombre;
        int16_t pasoInicial;
        Boton boton;
        int nuevoActual; // -1000: the handler leaves it alone
        std::pair<int, int> evento;
        int actual, anterior;
        bool siguiente, atras, final;
        bool siguienteDelante, finalDelante;
    };
    // Next raises the event with the current step plus one, and Back with it minus one; both pass
    // the step before the click as the previous one, even when the handler redirects. The step
    // then takes whatever the handler left. Landing on 0 or -1 turns Back off, and returning to 0
    // through Next also enables Finish and brings it in front.
    const Caso casos[] = {
        {"primer siguiente", 0, Siguiente, -1000, {1, 0}, 1, 0, true, true, false, false, false},
        {"siguiente desviado a 2", 0, Siguiente, 2, {1, 0}, 2, 0, true, true, false, false, false},
        {"siguiente devuelto a 0", 0, Siguiente, 0, {1, 0}, 0, 0, false, true, true, false, true},
        {"atras desde 1", 1, Anterior, -1000, {0, 1}, 0, 1, true, false, false, true, false},
        {"atras desde 0", 0, Anterior, -1000, {-1, 0}, -1, 0, true, false, false, true, false},
        {"atras desde 3", 3, Anterior, -1000, {2, 3}, 2, 3, true, true, false, true, false},
        {"atras desviado a 2 desde 4", 4, Anterior, 2, {3, 4}, 2, 4, true, true, false, true, false},
    };
    for (const Caso& c : casos) {
        Barra b;
        b.ct->setEstiloBotones(0);
        b.ct->setMPasoActual(c.pasoInicial);
        b.ct->setBtAnteriorEnabled(true);
        // Finish starts enabled only in the Back cases, so the table can show Back turning it off.
        b.ct->setBtFinalEnabled(c.boton == Anterior);
        if (c.nuevoActual != -1000) {
            // The lambda captures the case by reference; it only runs inside click, while c is
            // still alive.
            b.manejador = [&](int16_t& actual, int16_t&) { actual = static_cast<int16_t>(c.nuevoActual); };
        }
        (c.boton == Siguiente ? b.ct->btSiguiente() : b.ct->btAnterior())->click();
        ASSERT_EQ(b.eventos.size(), 1u) << c.nombre;
        EXPECT_EQ(b.eventos[0], c.evento) << c.nombre;
        EXPECT_EQ(b.ct->pasoActual(), c.actual) << c.nombre;
        EXPECT_EQ(b.ct->pasoAnterior(), c.anterior) << c.nombre;
        EXPECT_EQ(b.ct->btSiguienteEnabled(), c.siguiente) << c.nombre;
        EXPECT_EQ(b.ct->btAnteriorEnabled(), c.atras) << c.nombre;
        EXPECT_EQ(b.ct->btFinalEnabled(), c.final) << c.nombre;
        if (c.siguienteDelante) {
            EXPECT_TRUE(delante(b.ct->btSiguiente(), b.ct->btFinal())) << c.nombre;
        }
        if (c.finalDelante) {
            EXPECT_TRUE(delante(b.ct->btFinal(), b.ct->btSiguiente())) << c.nombre;
        }
    }
}

TEST(ctAsitente, TheHandlerRedirectsAndTheNextBackSeesIt) {
    Barra b;
    b.manejador = [](int16_t& actual, int16_t&) {
        if (actual == 1) {
            actual = 2;
        }
    };
    b.ct->btSiguiente()->click();
    b.manejador = nullptr;
    b.ct->btAnterior()->click();
    ASSERT_EQ(b.eventos.size(), 2u);
    // Back after a redirected Next starts from the adopted step 2, so it raises (1, 2).
    EXPECT_EQ(b.eventos[1], std::make_pair(1, 2));
}

TEST(ctAsitente, AStepOutside16BitsChangesNothing) {
    Barra b;
    // 32767 + 1 does not fit in 16 bits, so Next raises no event and leaves the step as it is.
    b.ct->setMPasoActual(32767);
    b.ct->btSiguiente()->click();
    EXPECT_TRUE(b.eventos.empty());
    EXPECT_EQ(b.ct->pasoActual(), 32767);
}

TEST(ctAsitente, FinishCancelAndHelpOnlyNotify) {
    Barra b;
    int final = 0, ayuda = 0;
    int punteroDuranteCancelar = -1;
    QObject::connect(b.ct, &ctAsitente::Final, [&] { ++final; });
    QObject::connect(b.ct, &ctAsitente::Ayuda, [&] { ++ayuda; });
    // Records the screen pointer while Cancel's listeners run: it is the hourglass then and back
    // to the default afterwards.
    QObject::connect(b.ct, &ctAsitente::Cancelar, [&] { punteroDuranteCancelar = PunteroPantalla(); });
    b.ct->setBtFinalEnabled(true);
    b.ct->btFinal()->click();
    b.ct->btAyuda()->click();
    b.ct->btCancelar()->click();
    EXPECT_EQ(final, 1);
    EXPECT_EQ(ayuda, 1);
    EXPECT_EQ(punteroDuranteCancelar, vbHourglass);
    EXPECT_EQ(PunteroPantalla(), vbDefault);
    // None of these three buttons moves the step or raises CambioPanel.
    EXPECT_EQ(b.ct->pasoActual(), 0);
    EXPECT_TRUE(b.eventos.empty());
}

TEST(ctAsitente, FinishModeAndNumPasos) {
    ctAsitente ct;
    // Mode 5 hides no button, while modes 1, 2 and 3 each show a different subset.
    ct.setFinishMode(5);
    EXPECT_EQ(ct.FinishMode(), 5);
    for (QPushButton* boton : {ct.btSiguiente(), ct.btAnterior(), ct.btAyuda(), ct.btCancelar(), ct.btFinal()}) {
        EXPECT_FALSE(boton->isHidden());
    }
    struct Caso {
        uint8_t modo;
        bool siguiente, anterior, ayuda, cancelar, final;
    };
    for (const Caso& c : {Caso{1, false, false, false, false, true}, Caso{2, true, true, false, false, false},
                          Caso{3, true, false, false, true, false}}) {
        ctAsitente otro;
        otro.setFinishMode(c.modo);
        EXPECT_EQ(!otro.btSiguiente()->isHidden(), c.siguiente) << int(c.modo);
        EXPECT_EQ(!otro.btAnterior()->isHidden(), c.anterior) << int(c.modo);
        EXPECT_EQ(otro.btAyudaVisible(), c.ayuda) << int(c.modo);
        EXPECT_EQ(!otro.btCancelar()->isHidden(), c.cancelar) << int(c.modo);
        EXPECT_EQ(!otro.btFinal()->isHidden(), c.final) << int(c.modo);
    }
    // 256 does not fit the byte-sized mode, so the call throws and mode 5 stays.
    EXPECT_THROW(ct.setFinishMode(256), ErrorEjecucion);
    EXPECT_EQ(ct.FinishMode(), 5);
    // NUM_PASOS reads back 0 whatever is written, yet the write is still recorded as a changed
    // property.
    ct.setNUM_PASOS(4);
    EXPECT_EQ(ct.NUM_PASOS(), 0);
    EXPECT_TRUE(ct.propiedadesCambiadas().contains(QStringLiteral("NUM_PASOS")));
}

TEST(ctAsitente, NewBarSavesItsCloseCaption) {
    QWidget ventana;
    ventana.resize(600, 300);
    auto* ct = new ctAsitente(&ventana);
    ct->InitProperties();
    EXPECT_EQ(ct->Left(), 0);
    EXPECT_EQ(ct->Width(), 9000);
    EXPECT_EQ(ct->Height(), 580);
    // A new bar gets &Cerrar, while a bar read from a design gets &Cancelar by default, so this
    // caption differs from the stored default and is written along with btAyudaVisible.
    EXPECT_EQ(ct->TextCancelar(), QStringLiteral("&Cerrar"));
    PropertyBag bolsa;
    ct->WriteProperties(bolsa);
    EXPECT_EQ(bolsa.claves(), QStringList({QStringLiteral("TextCancelar"), QStringLiteral("btAyudaVisible")}));
    EXPECT_EQ(bolsa.texto(QStringLiteral("TextCancelar")), QStringLiteral("&Cerrar"));
}

TEST(ctAsitente, SavedBarReadsBackWithItsDefaults) {
    IniFile ini;
    // The section stores four properties, so everything else reads back as its default, and
    // reading also resets the step to 0. In 0x00BBGGRR order, &H00FF0000& is pure blue.
    ini.cargarTexto(QStringLiteral("[ct]\r\nFinishMode=1\r\nTextSiguiente=&Next >\r\nEstiloBotones=0\r\n"
                                   "BackColor=&H00FF0000&\r\n"));
    PropertyBag bolsa;
    bolsa.cargar(ini, QStringLiteral("ct"));
    Barra b;
    b.ct->setMPasoActual(3);
    b.ct->ReadProperties(bolsa);
    EXPECT_EQ(b.ct->TextCancelar(), QStringLiteral("&Cancelar"));
    EXPECT_EQ(b.ct->TextSiguiente(), QStringLiteral("&Next >"));
    EXPECT_EQ(b.ct->FinishMode(), 1);
    EXPECT_EQ(b.ct->pasoActual(), 0);
    // The stored mode does not hide anything; Finish is shown in front of Next, which shares its place.
    EXPECT_FALSE(b.ct->btSiguiente()->isHidden());
    EXPECT_FALSE(b.ct->btFinal()->isHidden());
    EXPECT_FALSE(b.ct->btAyudaVisible());
    EXPECT_EQ(b.ct->btFinal()->geometry(), b.ct->btSiguiente()->geometry());
    EXPECT_TRUE(delante(b.ct->btFinal(), b.ct->btSiguiente()));
    EXPECT_EQ(b.ct->BackColor(), 0x00FF0000u);
    EXPECT_EQ(b.ct->palette().color(QPalette::Window), QColor(0, 0, 255));

    PropertyBag guardada;
    b.ct->WriteProperties(guardada);
    // Writing back gives exactly the keys that were read, in the order of the file.
    EXPECT_EQ(guardada.claves(), QStringList({QStringLiteral("FinishMode"), QStringLiteral("TextSiguiente"),
                                              QStringLiteral("EstiloBotones"), QStringLiteral("BackColor")}));
}

TEST(ctAsitente, TheFocusGoesToTheFirstButtonThatTakesIt) {
    Barra b;
    QApplication::setActiveWindow(&b.ventana);
    // With Next disabled, focus given to the bar is expected to pass on to Cancel; the wait allows
    // for window activation arriving later.
    b.ct->setBtSiguienteEnabled(false);
    b.ct->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.ct->btCancelar()->hasFocus(); }, 500));
}
