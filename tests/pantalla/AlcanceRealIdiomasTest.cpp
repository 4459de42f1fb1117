#include "pantalla/AlcanceReal.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"

namespace {

// The sweep on a real display, in each language: at each step a user meets, Tab goes round the controls; each
// stop is a control of the step shown or of the wizard bar, on top at its centre, and looks different while it
// holds the focus.
class AlcanceRealIdiomas : public AlcanceReal, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        AlcanceReal::SetUp();
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QString::fromLatin1(GetParam()),
                    RutaConfig());
        ASSERT_NO_FATAL_FAILURE(reabrir());
    }

    QWidget* panelVisible() {
        for (int i = 1; i <= 4; ++i) {
            if (c<PictureBox>("fr", i)->isVisible()) {
                return c<PictureBox>("fr", i);
            }
        }
        return ventana.get();
    }

    static bool alFrente(QWidget* w) {
        auto* pestanas = qobject_cast<QTabBar*>(w);
        const QPoint p = pestanas ? pestanas->tabRect(pestanas->currentIndex()).center() : w->rect().center();
        const QWidget* arriba = w->window()->childAt(w->mapTo(w->window(), p));
        return arriba && (arriba == w || w->isAncestorOf(arriba));
    }

    void vuelta(const char* estado) {
        const std::string donde = std::string(GetParam()) + ", " + estado + ": ";
        QWidget* inicio = foco();
        ASSERT_TRUE(inicio && inicio->isVisible()) << donde << "the focus is on " << nombre(inicio);
        QWidget* anterior = inicio;
        EntradaReal::esperarHasta([inicio] { return inicio->hasFocus(); });
        EntradaReal::procesar(30); // an owner-drawn list redraws its page on the next round of events
        QImage conFoco = inicio->grab().toImage();
        for (int i = 0; i < 100; ++i) {
            EntradaReal::tecla(XK_Tab);
            // A loaded machine can take longer than one short wait to move the focus, and the window manager
            // can take the activation away for a moment: a control draws its focus only in the active window.
            EntradaReal::esperarHasta([anterior] {
                QWidget* f = foco();
                return f && f != anterior && f->hasFocus() && !anterior->hasFocus();
            });
            EntradaReal::procesar(30);
            QWidget* w = foco();
            ASSERT_TRUE(w) << donde << "Tab left no control with the focus";
            EXPECT_TRUE(EntradaReal::esperarHasta([anterior, &conFoco] {
                return anterior->grab().toImage() != conFoco;
            })) << donde
                << nombre(anterior) << " looks the same with and without the focus";
            if (w == inicio) {
                return;
            }
            EXPECT_TRUE(alFrente(w)) << donde << nombre(w) << " is a Tab stop under another widget";
            EXPECT_TRUE(w->isVisible() && (panelVisible()->isAncestorOf(w) || c<ctAsitente>("ct")->isAncestorOf(w)))
                << donde << nombre(w) << " is a Tab stop outside the step shown";
            anterior = w;
            EntradaReal::esperarHasta([w] { return w->hasFocus(); });
            EntradaReal::procesar(30);
            conFoco = w->grab().toImage();
        }
        ADD_FAILURE() << donde << "Tab never came back to " << nombre(inicio);
    }
};

TEST_P(AlcanceRealIdiomas, EveryTabStopIsOnTopAndShowsTheFocus) {
    ASSERT_NO_FATAL_FAILURE(vuelta("step 1 at start"));
    ASSERT_NO_FATAL_FAILURE(hastaPasoTres());
    ASSERT_NO_FATAL_FAILURE(vuelta("step 3"));
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 4; }));
    ASSERT_NO_FATAL_FAILURE(vuelta("step 4, no recent projects"));
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btAnterior(), [this] { return paso() == 3; }));
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btAnterior(), [this] { return paso() == 2; }));
    ASSERT_NO_FATAL_FAILURE(vuelta("step 2, back from the preview"));
}

INSTANTIATE_TEST_SUITE_P(Languages, AlcanceRealIdiomas,
                         ::testing::Values("vqzEsp.ini", "vqzIng.ini", "vqzAle.ini", "vqzPor.ini"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(3, 3);
                         });

} // namespace
