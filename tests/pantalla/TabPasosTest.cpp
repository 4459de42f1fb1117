// Tab and Shift+Tab through each step on a real display, with a screen reader listening: the keys go round the
// shown step and the wizard's buttons only, never into a step or a panel that is not shown, a full round comes
// back to where it began, and no control of a step not shown, nor any row, cell, tab or entry one draws, is
// "showing" or "focused" to the reader.
#include "pantalla/AlcanceReal.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "support/LectorPantalla.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QAccessible>
#include <QTabBar>
#include <algorithm>

namespace {

class TabPasos : public AlcanceReal {
protected:
    LectorPantalla lector;
    // A part of the step shown that is not shown itself.
    QWidget* oculta = nullptr;

    // The step (1..4) whose panel holds the widget, 0 when none does.
    int pasoDe(const QWidget* w) {
        for (int i = 1; i <= 4; ++i) {
            if (c<PictureBox>("fr", i)->isAncestorOf(w)) {
                return i;
            }
        }
        return 0;
    }

    // Tab from the focus the step got until it comes back: every stop is shown, belongs to the step or to
    // the wizard's buttons, and the round closes.
    void rondaDeTab(int n, Qt::KeyboardModifiers mods) {
        ASSERT_TRUE(EntradaReal::esperarHasta([this] { return foco() != nullptr; }));
        QWidget* inicio = foco();
        std::string recorrido = nombre(inicio);
        bool cerrada = false;
        for (int i = 0; i < 80 && !cerrada; ++i) {
            QWidget* antes = foco();
            EntradaReal::tecla(XK_Tab, mods);
            EntradaReal::esperarHasta([antes] { return foco() != antes; }, 300);
            QWidget* w = foco();
            recorrido += " > " + nombre(w);
            ASSERT_TRUE(w) << recorrido;
            EXPECT_TRUE(w->isVisible()) << "step " << n << ": Tab reached a hidden control: " << recorrido;
            const int de = pasoDe(w);
            EXPECT_TRUE(de == n || (de == 0 && c<ctAsitente>("ct")->isAncestorOf(w)))
                << "step " << n << ": Tab reached a control of step " << de << ": " << recorrido;
            EXPECT_FALSE(oculta && oculta->isAncestorOf(w))
                << "step " << n << ": Tab reached " << nombre(oculta) << ", not shown: " << recorrido;
            if (::testing::Test::HasFailure()) {
                return;
            }
            cerrada = w == inicio;
        }
        EXPECT_TRUE(cerrada) << "step " << n << ": the Tab round never came back: " << recorrido;
    }

    // The widget an object of the reader's tree stands for: its own, or for a drawn item (a row, a cell, a
    // tab, a combo's entry) the widget that draws it.
    static QWidget* widgetDe(QAccessibleInterface* a) {
        for (int i = 0; a && i < 8; ++i, a = a->parent()) {
            if (QObject* o = a->object(); o && o->isWidgetType()) {
                return static_cast<QWidget*>(o);
            }
        }
        return nullptr;
    }
    // Within the part, following parents across windows: a combo's list opens in a window of its own.
    static bool dentroDe(const QWidget* w, const QWidget* parte) {
        for (; w; w = w->parentWidget()) {
            if (w == parte) {
                return true;
            }
        }
        return false;
    }
    static std::string describir(QAccessibleInterface* a) {
        return nombre(widgetDe(a)) + (a->object() ? "" : " item \"" + a->text(QAccessible::Name).toStdString() + '"');
    }
    // Walks the reader's tree from the window down, items included, as a screen reader does: nothing of the
    // part is showing or focused.
    void arbolSinNada(QAccessibleInterface* a, const QWidget* parte, const std::string& donde, int nivel = 0) {
        ASSERT_LT(nivel, 40) << donde << "the tree does not end under " << describir(a);
        const QAccessible::State st = a->state();
        if (dentroDe(widgetDe(a), parte)) {
            EXPECT_TRUE(st.invisible) << donde << describir(a) << " is showing";
            EXPECT_FALSE(st.focused) << donde << describir(a) << " is focused";
        }
        // A long list's rows past the first few are alike.
        const int hijos = std::min(a->childCount(), 200);
        for (int i = 0; i < hijos; ++i) {
            if (QAccessibleInterface* h = a->child(i)) {
                ASSERT_NO_FATAL_FAILURE(arbolSinNada(h, parte, donde, nivel + 1));
            }
        }
    }

    // What a screen reader sees of a part not shown: no control of it, and no item one draws, showing or
    // focused.
    void nadaVisible(QWidget* parte, const std::string& donde) {
        QList<QWidget*> controles = parte->findChildren<QWidget*>();
        controles.prepend(parte);
        for (QWidget* w : controles) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_TRUE(a) << donde << nombre(w);
            const QAccessible::State st = a->state();
            EXPECT_TRUE(st.invisible) << donde << nombre(w) << " is showing";
            EXPECT_FALSE(st.focused) << donde << nombre(w) << " is focused";
        }
        ASSERT_NO_FATAL_FAILURE(arbolSinNada(QAccessible::queryAccessibleInterface(ventana.get()), parte, donde));
    }
    void lectorSinOtrosPasos(int n) {
        for (int i = 1; i <= 4; ++i) {
            if (i != n) {
                ASSERT_NO_FATAL_FAILURE(nadaVisible(c<PictureBox>("fr", i), "at step " + std::to_string(n) + ", step " +
                                                                                std::to_string(i) + ": "));
            }
        }
    }

    // The step's first control in the keyboard's order.
    QWidget* primerControl(int n) {
        PictureBox* panel = c<PictureBox>("fr", n);
        for (QWidget* w = panel->nextInFocusChain(); w && w != panel; w = w->nextInFocusChain()) {
            if (panel->isAncestorOf(w) && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
                (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
                return w;
            }
        }
        return nullptr;
    }
    // A stop of step n's round: a showing control of the step or of the wizard's bar.
    ::testing::AssertionResult paradaDelPaso(int n, QWidget* w) {
        const int de = w ? pasoDe(w) : -1;
        if (w && w->isVisible() && (de == n || (de == 0 && c<ctAsitente>("ct")->isAncestorOf(w)))) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << nombre(w) << (w && !w->isVisible() ? ", not shown," : "") << " of step " << de;
    }
    // Tab from the step's first control all the way round, with a Ctrl+Tab at every stop: neither key takes the
    // keyboard out of the step and the bar, and the round comes back to where it began.
    void rondaConCtrlTab(int n) {
        QWidget* inicio = primerControl(n);
        ASSERT_TRUE(inicio) << "step " << n << " has no control for the keyboard";
        inicio->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(EntradaReal::esperarHasta([inicio] { return foco() == inicio; })) << nombre(foco());
        std::string recorrido = nombre(inicio);
        bool cerrada = false;
        for (int i = 0; i < 80 && !cerrada; ++i) {
            QWidget* antes = foco();
            EntradaReal::tecla(XK_Tab);
            EntradaReal::esperarHasta([antes] { return foco() != antes; }, 300);
            QWidget* w = foco();
            recorrido += " > " + nombre(w);
            ASSERT_TRUE(paradaDelPaso(n, w)) << "step " << n << ", Tab: " << recorrido;
            ASSERT_NE(w, antes) << "step " << n << ": Tab does not leave " << recorrido;
            EntradaReal::tecla(XK_Tab, Qt::ControlModifier);
            EntradaReal::procesar(100);
            QWidget* trasCtrl = foco();
            if (trasCtrl != w) {
                recorrido += " ^ " + nombre(trasCtrl);
            }
            ASSERT_TRUE(paradaDelPaso(n, trasCtrl)) << "step " << n << ", Ctrl+Tab: " << recorrido;
            cerrada = w == inicio || trasCtrl == inicio;
        }
        EXPECT_TRUE(cerrada) << "step " << n << ": the Tab round never came back: " << recorrido;
    }

    void rondas(int n) {
        ASSERT_TRUE(c<PictureBox>("fr", n)->isVisible()) << "step " << n << " is not shown";
        ASSERT_NO_FATAL_FAILURE(lectorSinOtrosPasos(n));
        ASSERT_NO_FATAL_FAILURE(rondaDeTab(n, Qt::NoModifier));
        ASSERT_NO_FATAL_FAILURE(rondaDeTab(n, Qt::ShiftModifier));
    }
};

TEST_F(TabPasos, EachStepsTabRoundStaysInTheStepAndComesBack) {
    ASSERT_NO_FATAL_FAILURE(rondas(1));
    ASSERT_NO_FATAL_FAILURE(hastaPasoTres());
    ASSERT_NO_FATAL_FAILURE(rondas(3));
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 4; }));
    ASSERT_NO_FATAL_FAILURE(rondas(4));
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btAnterior(), [this] { return paso() == 3; }));
    ASSERT_NO_FATAL_FAILURE(rondas(3));
    // The reversed view, then step 4 again.
    ASSERT_NO_FATAL_FAILURE(
        clicYEsperar(c<QPushButton>("btVol"), [this] { return c<ListaReporte>("LWPrevia1")->isVisible(); }));
    ASSERT_NO_FATAL_FAILURE(rondas(3));
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 4; }));
    ASSERT_NO_FATAL_FAILURE(rondas(4));
}

TEST_F(TabPasos, StepTwosTabRoundStaysInTheStepAndComesBack) {
    ASSERT_NO_FATAL_FAILURE(hastaPasoDos(2, 3));
    ASSERT_NO_FATAL_FAILURE(rondas(2));
    ASSERT_NO_FATAL_FAILURE(pestanaAutomatica());
    ASSERT_NO_FATAL_FAILURE(rondas(2));
}

TEST_F(TabPasos, FromThePreviewByTheKeyboardStepFoursRoundStaysInStepFour) {
    ASSERT_NO_FATAL_FAILURE(hastaPasoTres());
    ListaReporte* previa = c<ListaReporte>("LWPrevia");
    EntradaReal::clicEn(previa->viewport(), QPoint(40, 8));
    ASSERT_TRUE(EntradaReal::esperarHasta([previa] { return previa->hasFocus(); })) << nombre(foco());
    EntradaReal::tecla(XK_s, Qt::AltModifier);
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return paso() == 4; }));
    ASSERT_NO_FATAL_FAILURE(rondas(4));
}

// Step 4 reached by the mouse from the preview of a numeric job, the preview's record "000001" current behind
// the panel: Tab and Ctrl+Tab go round step 4 and the bar, never to the record.
TEST_F(TabPasos, StepFoursRoundFromItsFirstControlNeverReachesThePreviewBehind) {
    ASSERT_NO_FATAL_FAILURE(hastaPasoTres());
    ListaReporte* previa = c<ListaReporte>("LWPrevia");
    EntradaReal::clicEn(previa->viewport(), QPoint(40, 8));
    ASSERT_TRUE(EntradaReal::esperarHasta([previa] { return previa->hasFocus(); })) << nombre(foco());
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 4; }));
    ASSERT_NO_FATAL_FAILURE(lectorSinOtrosPasos(4));
    ASSERT_NO_FATAL_FAILURE(rondaConCtrlTab(4));
    ASSERT_NO_FATAL_FAILURE(lectorSinOtrosPasos(4));
    // Back to the preview and on again by the keyboard.
    ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btAnterior(), [this] { return paso() == 3; }));
    EntradaReal::clicEn(previa->viewport(), QPoint(40, 8));
    ASSERT_TRUE(EntradaReal::esperarHasta([previa] { return previa->hasFocus(); })) << nombre(foco());
    EntradaReal::tecla(XK_s, Qt::AltModifier);
    ASSERT_TRUE(EntradaReal::esperarHasta([this] { return paso() == 4; }));
    ASSERT_NO_FATAL_FAILURE(rondaConCtrlTab(4));
    ASSERT_NO_FATAL_FAILURE(lectorSinOtrosPasos(4));
}

TEST_F(TabPasos, AnOpenedProjectsStepsKeepTheirTabRounds) {
    pulsar(c<QRadioButton>("Option1", 1));
    dialogos->elegir(rutaDatosPrueba(QStringLiteral("proyectos/numerico.vqz")));
    pulsar(c<QPushButton>("btFolder"));
    ASSERT_EQ(e().mArchivo, rutaDatosPrueba(QStringLiteral("proyectos/numerico.vqz"))) << mensajes().toStdString();
    for (int n : {2, 3, 4}) {
        ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this, n] { return paso() == n; }));
        ASSERT_NO_FATAL_FAILURE(rondas(n));
    }
}

TEST_F(TabPasos, ATextJobsStepsKeepTheirTabRounds) {
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 4));
    ASSERT_NO_FATAL_FAILURE(rondas(2));
    for (int n : {3, 4}) {
        ASSERT_TRUE(EntradaReal::esperarHasta([this] { return c<ctAsitente>("ct")->btSiguienteEnabled(); }))
            << "step " << n - 1 << ": " << mensajes().toStdString();
        ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this, n] { return paso() == n; }));
        ASSERT_NO_FATAL_FAILURE(rondas(n));
    }
}

// A text job's step 2 in each language, as the keyboard and a screen reader meet it: the numeric editors are
// not there.
class TabTextoIdiomas : public TabPasos, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        TabPasos::SetUp();
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QString::fromLatin1(GetParam()),
                    RutaConfig());
        ASSERT_NO_FATAL_FAILURE(reabrir());
    }
};

TEST_P(TabTextoIdiomas, ATextJobsStepTwoHoldsNoneOfTheNumericEditors) {
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 4));
    oculta = c<PictureBox>("Frame7");
    ASSERT_FALSE(oculta->isVisible());
    ASSERT_NO_FATAL_FAILURE(nadaVisible(oculta, std::string(GetParam()) + ", the numeric editors: "));
    ASSERT_NO_FATAL_FAILURE(rondas(2));
    ASSERT_NO_FATAL_FAILURE(nadaVisible(oculta, std::string(GetParam()) + ", after the rounds: "));
}

INSTANTIATE_TEST_SUITE_P(Languages, TabTextoIdiomas,
                         ::testing::Values("vqzEsp.ini", "vqzIng.ini", "vqzAle.ini", "vqzPor.ini"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(3, 3);
                         });

} // namespace
