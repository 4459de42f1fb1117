#include "aceptacion/Teclado.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "support/LectorPantalla.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"
#include "widgets/common/NombresAccesibles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QAccessible>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>

namespace {

// The controls that a label on screen names, with that label; those without one are named by their hint.
struct Rotulado {
    const char* control;
    int indice;
    const char* rotulo; // nullptr: the hint
    int indiceRotulo;
};
const Rotulado kRotulados[] = {
    {"upCabezas", -1, "lbPic11", -1}, {"upPag", -1, "lbPic12", -1},      {"txFolder", -1, nullptr, -1},
    {"txPred", -1, nullptr, -1},      {"txEdit", -1, nullptr, -1},       {"lista", -1, nullptr, -1},
    {"lista2", -1, "lbFrame8", -1},   {"upMin", -1, "lbInicio", -1},     {"upTope", -1, "lbFin", -1},
    {"Text3", -1, "lbSalto", -1},     {"upcifras", -1, "lbCifras", -1},  {"txReemplazo", -1, "lbReem", -1},
    {"txAntes", -1, "lbTexAnt", -1},  {"txDespues", -1, "lbTexDes", -1}, {"txPosX", -1, "Label2", -1},
    {"txPosY", -1, "Label8", -1},     {"txIncX", -1, "Label10", -1},     {"txIncY", -1, "Label9", -1},
    {"cboTipo", -1, "lbTipo", -1},    {"txInic", -1, "lbIniciial", -1},  {"txSalto", -1, "lbIncremento", -1},
    {"txSerie1", -1, "lbMacroA", -1}, {"txSerie2", -1, "lbMacroD", -1},  {"Text1", 0, "Option4", 0},
    {"Text1", 1, "Option4", 1},       {"Text1", 2, "Option4", 2},        {"Text1", 3, "Option4", 3},
    {"Text1", 4, "Option4", 4},       {"Text1", 5, "Option4", 5},        {"Text1", 6, "Option4", 6},
    {"Text1", 7, "Option4", 7},       {"Text1", 8, "Option4", 8},        {"Text1", 9, "Option4", 9},
    {"txtColumns", -1, "lbCol", -1},  {"txtRows", -1, "lbRow", -1},      {"Grid1", -1, nullptr, -1},
    {"LWPrevia", -1, nullptr, -1},    {"LWPrevia1", -1, nullptr, -1},    {"txCada", -1, nullptr, -1},
    {"txCada1", -1, nullptr, -1},     {"txPath", -1, "lbPic51", -1},     {"Text2", -1, nullptr, -1},
    {"ListView1", -1, nullptr, -1},
};

QString nombreAccesible(QObject* o) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Every panel state a user meets, in each language: each control shown and enabled is the topmost widget at
// its centre, and Tab and Shift+Tab reach every control that takes the keyboard and go on past it.
class Alcance : public Teclado, public ::testing::WithParamInterface<const char*> {
protected:
    LectorPantalla lector;

    void SetUp() override {
        Teclado::SetUp();
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QString::fromLatin1(GetParam()),
                    RutaConfig());
        reiniciar();
    }

    // The panels the design lays over other editors while they are shown: the placement panel over the series
    // editors, the text table over the numeric heads, the copies panel over the assignment tabs. What has its
    // centre under one of them is out of the user's sight and out of the keyboard's way.
    bool bajoCapa(const QWidget* w) {
        for (const QWidget* capa :
             {static_cast<QWidget*>(c<PictureBox>("Frame17")), static_cast<QWidget*>(c<PictureBox>("Frame19")),
              static_cast<QWidget*>(c<PictureBox>("picEspecial"))}) {
            if (!capa->isVisible() || capa == w || capa->isAncestorOf(w)) {
                continue;
            }
            const QRect area(capa->mapTo(ventana.get(), QPoint(0, 0)), capa->size());
            const QRect lugar(w->mapTo(ventana.get(), QPoint(0, 0)), w->size());
            const QWidget* arriba = ventana->childAt(lugar.center());
            if (area.contains(lugar.center()) && arriba && (arriba == capa || capa->isAncestorOf(arriba))) {
                return true;
            }
        }
        return false;
    }

    // The control a widget belongs to (its nearest named ancestor).
    static const QWidget* control(const QWidget* w) {
        while (w && !esControlConNombre(w)) {
            w = w->parentWidget();
        }
        return w;
    }

    // The named controls the user sees; panels only hold them.
    std::vector<QWidget*> controlesVisibles() {
        std::vector<QWidget*> v;
        for (QWidget* w : ventana->centralWidget()->findChildren<QWidget*>()) {
            if (esControlConNombre(w) && !qobject_cast<PictureBox*>(w) && w->isVisible() && w->isEnabled() &&
                !w->size().isEmpty() && !bajoCapa(w)) {
                v.push_back(w);
            }
        }
        return v;
    }

    // Option buttons that exclude each other are one stop of the keyboard: the chosen one; so is the text
    // table with its cell editor.
    QString grupo(const QWidget* w) {
        if (enTablaTexto(w)) {
            return QStringLiteral("the text table");
        }
        const auto* opcion = qobject_cast<const QRadioButton*>(w);
        if (opcion && opcion->autoExclusive()) {
            return QStringLiteral("options of ") + opcion->parentWidget()->objectName();
        }
        return parada(w);
    }

    // What Tab should stop at: every widget shown and enabled that takes the focus by Tab.
    QSet<QString> enfocables() {
        QSet<QString> v;
        for (QWidget* w : ventana->centralWidget()->findChildren<QWidget*>()) {
            const QWidget* suyo = control(w);
            if (w->isVisible() && w->isEnabled() && !w->focusProxy() &&
                (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !(suyo && bajoCapa(suyo))) {
                v.insert(grupo(w));
            }
        }
        return v;
    }

    // What a screen reader says for each control shown: a box its own label's words (or its hint), a button
    // the caption it shows (or, with a picture or marks alone, its hint).
    void nombresPropios(const std::string& donde) {
        for (const Rotulado& r : kRotulados) {
            QWidget* control = c<QWidget>(QString::fromLatin1(r.control), r.indice);
            if (!control->isVisible() || bajoCapa(control)) {
                continue;
            }
            const QString esperado =
                r.rotulo ? TextoPlano(captionControl(c<QWidget>(QString::fromLatin1(r.rotulo), r.indiceRotulo)))
                         : TextoPlano(TagControl(control));
            EXPECT_FALSE(esperado.isEmpty()) << donde << claveControl(control).toStdString() << " has no label";
            QList<QWidget*> partes{control};
            for (QWidget* w : control->findChildren<QWidget*>()) {
                if ((w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QAbstractButton*>(w)) {
                    partes << w;
                }
            }
            for (QWidget* w : partes) {
                EXPECT_EQ(nombreAccesible(w).toStdString(), esperado.toStdString())
                    << donde << claveControl(control).toStdString() << " (" << w->metaObject()->className() << ")";
            }
        }
        for (QAbstractButton* boton : ventana->centralWidget()->findChildren<QAbstractButton*>()) {
            if (!esControlConNombre(boton) || !boton->isVisible() || bajoCapa(boton)) {
                continue;
            }
            const QString caption = TextoPlano(boton->text());
            const bool dice =
                std::any_of(caption.begin(), caption.end(), [](QChar ch) { return ch.isLetterOrNumber(); });
            const QString esperado = dice ? caption : TextoPlano(TagControl(boton));
            EXPECT_FALSE(esperado.isEmpty()) << donde << claveControl(boton).toStdString() << " has no name to give";
            EXPECT_EQ(TextoPlano(nombreAccesible(boton)).toStdString(), esperado.toStdString())
                << donde << claveControl(boton).toStdString();
        }
    }

    // The panel of the step shown.
    QWidget* panelVisible() {
        for (int i = 1; i <= 4; ++i) {
            if (c<PictureBox>("fr", i)->isVisible()) {
                return c<PictureBox>("fr", i);
            }
        }
        return ventana.get();
    }

    // Each Tab stop is a control of the step shown (or of the wizard bar), on top at its centre, and looks
    // different while it holds the focus.
    void paradasALaVista(const std::string& donde) {
        QWidget* inicio = foco();
        const QString lugarInicio = lugar(inicio);
        bool fuera = false;
        QWidget* anterior = inicio;
        QImage conFoco = inicio->grab().toImage();
        for (int i = 0; i < 100; ++i) {
            ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Tab));
            asentarFoco();
            QWidget* w = foco();
            ASSERT_TRUE(w) << donde << "Tab left no control with the focus";
            // The table's cell editor keeps the focus while Tab walks it from cell to cell.
            if (w != anterior) {
                EXPECT_NE(anterior->grab().toImage(), conFoco)
                    << donde << nombre(anterior).toStdString() << " looks the same with and without the focus";
            }
            const bool aqui = lugar(w) == lugarInicio;
            if (aqui && fuera) {
                return;
            }
            fuera = fuera || !aqui;
            EXPECT_TRUE(aLaVista(w)) << donde << nombre(w).toStdString() << " is a Tab stop under another widget";
            const bool enPaso = panelVisible()->isAncestorOf(w) || c<ctAsitente>("ct")->isAncestorOf(w);
            EXPECT_TRUE(enPaso && w->isVisible())
                << donde << nombre(w).toStdString() << " is a Tab stop outside the step shown";
            anterior = w;
            conFoco = w->grab().toImage();
        }
        ADD_FAILURE() << donde << "Tab never came back to " << nombre(inicio).toStdString();
    }

    void comprobar(const char* estado) {
        procesar();
        const std::string donde = std::string(GetParam()) + ", " + estado + ": ";
        nombresPropios(donde);
        for (QWidget* w : controlesVisibles()) {
            auto* pestanas = qobject_cast<QTabBar*>(w);
            const QPoint centro = pestanas ? pestanas->tabRect(pestanas->currentIndex()).center() : w->rect().center();
            const QWidget* arriba = ventana->childAt(w->mapTo(ventana.get(), centro));
            EXPECT_TRUE(arriba && (arriba == w || w->isAncestorOf(arriba)))
                << donde << claveControl(w).toStdString() << " lies under " << nombre(arriba).toStdString();
        }
        const QSet<QString> esperadas = enfocables();
        QWidget* inicio = foco();
        if (!inicio || !inicio->isVisible() || !ventana->isAncestorOf(inicio)) {
            ADD_FAILURE() << donde << "the focus is on no control shown: " << nombre(inicio).toStdString();
            return;
        }
        ASSERT_NO_FATAL_FAILURE(paradasALaVista(donde));
        for (const bool atras : {false, true}) {
            QStringList paradas;
            // A round that started in the text table may come back to it at another of its widgets.
            QWidget* desde = foco();
            ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas, atras)) << donde;
            QSet<QString> alcanzadas{grupo(desde)};
            for (const QString& p : std::as_const(paradas)) {
                QWidget* w = ventana->findChild<QWidget*>(p.section(u'(', 0, 0));
                if (w && enTablaTexto(w)) {
                    alcanzadas.insert(grupo(w));
                    continue;
                }
                alcanzadas.insert(w && qobject_cast<QRadioButton*>(w)
                                      ? QStringLiteral("options of ") + w->parentWidget()->objectName()
                                      : p);
            }
            for (const QString& e : esperadas) {
                EXPECT_TRUE(alcanzadas.contains(e))
                    << donde << (atras ? "Shift+Tab" : "Tab") << " never reaches " << e.toStdString()
                    << "; it stops at " << paradas.join(u' ').toStdString();
            }
        }
    }
};

TEST_P(Alcance, EveryControlShownIsOnTopAndReachedAndLeftByTab) {
    comprobar("step 1 at start");
    pulsar(c<QRadioButton>("Option1", 1));
    comprobar("step 1, an existing project");
    pulsar(c<QRadioButton>("Option1", 0));
    escribir(c<upDown>("upCabezas"), "2");
    pulsar(c<QCheckBox>("chEspecial"));
    escribir(c<upDown>("upPag"), "4");
    comprobar("step 1, a new numeric job");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    pulsarPestana(1);
    comprobar("step 2, manual tab");
    pulsarPestana(0);
    comprobar("step 2, automatic tab");
    pulsar(c<QPushButton>("btMas"));
    comprobar("step 2, automatic tab with more options");
    pulsar(c<QPushButton>("btMas"));
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), c<McListBox>("lista2")->ListCount() - 1));
    comprobar("step 2, the copies panel");
    pulsar(c<QRadioButton>("Option4", 1));
    pulsar(c<QPushButton>("Command1"));
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
    escribir(c<upDown>("upMin"), "1");
    pulsar(c<QPushButton>("btSeries"));
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    comprobar("step 3");
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    comprobar("step 4, no recent projects");
    pulsar(c<ctAsitente>("ct")->btAnterior());
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    // The recent list holds rows, as after a first job.
    ASSERT_NO_FATAL_FAILURE(agregarRecientes(2));
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    comprobar("step 4");
    pulsar(c<QCheckBox>("Check3"));
    comprobar("step 4, saving the project");

    reiniciar();
    pulsar(c<QRadioButton>("Option1", 0));
    pulsar(c<QRadioButton>("Option2", 1));
    escribir(c<upDown>("upCabezas"), "2");
    escribir(c<upDown>("upPag"), "3");
    comprobar("step 1, a new text job");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    comprobar("step 2, the text table");
    ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 1));
    comprobar("step 2, a cell being edited");
}

INSTANTIATE_TEST_SUITE_P(Languages, Alcance, ::testing::Values("vqzEsp.ini", "vqzIng.ini", "vqzAle.ini", "vqzPor.ini"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(3, 3);
                         });

} // namespace
