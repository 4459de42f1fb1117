#include "aceptacion/Teclado.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>

namespace {

// Every panel state a user meets, in each language: each control shown and enabled is the topmost widget at
// its centre, and Tab and Shift+Tab reach every control that takes the keyboard and go on past it.
class Alcance : public Teclado, public ::testing::WithParamInterface<const char*> {
protected:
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
        for (QWidget* w : ventana->cliente()->findChildren<QWidget*>()) {
            if (esControlConNombre(w) && !qobject_cast<PictureBox*>(w) && w->isVisible() && w->isEnabled() &&
                !w->size().isEmpty() && !bajoCapa(w)) {
                v.push_back(w);
            }
        }
        return v;
    }

    // Option buttons that exclude each other are one stop of the keyboard: the chosen one.
    QString grupo(const QWidget* w) {
        const auto* opcion = qobject_cast<const QRadioButton*>(w);
        if (opcion && opcion->autoExclusive()) {
            return QStringLiteral("options of ") + opcion->parentWidget()->objectName();
        }
        return parada(w);
    }

    // What Tab should stop at: every widget shown and enabled that takes the focus by Tab.
    QSet<QString> enfocables() {
        QSet<QString> v;
        for (QWidget* w : ventana->cliente()->findChildren<QWidget*>()) {
            const QWidget* suyo = control(w);
            if (w->isVisible() && w->isEnabled() && !w->focusProxy() &&
                (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !(suyo && bajoCapa(suyo))) {
                v.insert(grupo(w));
            }
        }
        return v;
    }

    void comprobar(const char* estado) {
        procesar();
        const std::string donde = std::string(GetParam()) + ", " + estado + ": ";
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
        for (const bool atras : {false, true}) {
            QStringList paradas;
            ASSERT_NO_FATAL_FAILURE(vueltaConTab(paradas, atras)) << donde;
            QSet<QString> alcanzadas{grupo(inicio)};
            for (const QString& p : std::as_const(paradas)) {
                QWidget* w = ventana->findChild<QWidget*>(p.section(u'(', 0, 0));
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
