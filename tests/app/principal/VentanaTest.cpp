/*
 * Tests the main wizard window from the moment it opens: its first panel and button state, the
 * language read from the configuration file, how a resize lays out panels and strips, and what
 * closing or cancelling does. They also cover menu captions per language, the splash screen's
 * hand-over to the main window, the about box and the program icon. Several tests install
 * SinActivacion so that the splash timer, its key handling and the modal about box are shown to
 * work even when no window is ever activated. Language is global state, so tests that change it
 * set Spanish back before they end.
 */
#include "support/VentanaPrueba.h"

#include "app/frmSplash.h"
#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/base/VersionPrograma.h"
#include "platform/IconoPrograma.h"
#include "platform/InstanciaUnica.h"
#include "platform/Registro.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>

class Ventana : public VentanaPrueba {
protected:
    // What the splash hands over to: the main window made and shown as the program does it.
    frmSplash::AbrirPrincipal abrirPrincipal() {
        // The window is stored in the fixture's ventana, so a test can see whether and when the
        // hand-over happened. Form_Initialize runs before show, as the program's own start does
        // it.
        return [this] {
            ventana = std::make_unique<frmMain>();
            ventana->Form_Initialize();
            ventana->show();
        };
    }
};

// In a fresh window, panel 1 is visible and panels 2 to 4 are hidden. Both wizard buttons start
// disabled, the step is 0 and the list has no selection.
TEST_F(Ventana, OpensOnTheFirstPanelWithBackAndNextDisabled) {
    frmMain& f = abrir();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Orvelle"));
    EXPECT_FALSE(c<PictureBox>("fr", 1)->isHidden());
    for (int i = 2; i <= 4; ++i) {
        EXPECT_TRUE(c<PictureBox>("fr", i)->isHidden()) << i;
    }
    ASSERT_NE(c<ctAsitente>("ct"), nullptr);
    EXPECT_FALSE(c<ctAsitente>("ct")->btAnteriorEnabled());
    EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
    EXPECT_EQ(c<ctAsitente>("ct")->pasoActual(), 0);
    EXPECT_EQ(c<McListBox>("lista2")->ListIndex(), -1);
    EXPECT_TRUE(e().mPreviaPrincipal);
    EXPECT_TRUE(e().mExtension.isEmpty());
    EXPECT_TRUE(c<QRadioButton>("Option2", 0)->isChecked());
    EXPECT_FALSE(c<QRadioButton>("Option1", 0)->isChecked());
    EXPECT_FALSE(c<QRadioButton>("Option1", 1)->isChecked());
    EXPECT_TRUE(c<PictureBox>("Frame6")->isHidden());
    EXPECT_EQ(ColorOscuro(), 0x00714112u);
}

TEST_F(Ventana, LanguageComesFromConfigAndChecksItsMenuItem) {
    struct Caso {
        QString valor; // empty: no key at all
        QString archivo;
        const char* marcado;
    };
    // With no key the Spanish file is used. Each known file checks its own menu item, and an
    // unknown file name is kept as given while no item is checked.
    const Caso casos[] = {
        {QString(), QStringLiteral("vqzEsp.ini"), "mnuEsp"},
        {QStringLiteral("vqzIng.ini"), QStringLiteral("vqzIng.ini"), "mnuIng"},
        {QStringLiteral("vqzAle.ini"), QStringLiteral("vqzAle.ini"), "mnuAle"},
        {QStringLiteral("otro.ini"), QStringLiteral("otro.ini"), nullptr},
    };
    for (const Caso& caso : casos) {
        // Data is cleared first, so the key written by one case does not leak into the next one.
        CarpetaTemporal::limpiarDatos();
        if (!caso.valor.isEmpty()) {
            EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), caso.valor, RutaConfig());
        }
        abrir();
        EXPECT_EQ(ArchivoLenguaje(), caso.archivo);
        // mnuPor is included to prove that it stays unchecked, since no case names the Portuguese
        // file.
        for (QAction* a : {c<QAction>("mnuEsp"), c<QAction>("mnuIng"), c<QAction>("mnuAle"), c<QAction>("mnuPor")}) {
            // A true result is expected only when marcado is non-null and names this action. For
            // the "otro.ini" case every action must therefore be unchecked.
            EXPECT_EQ(a->isChecked(), caso.marcado && a->objectName() == QLatin1String(caso.marcado))
                << caso.archivo.toStdString() << " " << a->objectName().toStdString();
        }
    }
    // The missing language file was reported, and the window kept its design captions.
    EXPECT_EQ(c<QRadioButton>("Option1", 0)->text(), QStringLiteral("Crear uno nuevo"));
    EXPECT_FALSE(guion->mostrados().empty());
    // Sets Spanish back, so later tests do not start in the last language used here.
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
}

TEST_F(Ventana, ResizeLaysOutPanelsAndStrips) {
    frmMain& f = abrir();
    for (int i = 0; i < 4; ++i) {
        // Four successive sizes show that the layout is recomputed from the current size each
        // time, not only on the first resize.
        f.centralWidget()->resize(700 + i * 10, 500 + i * 7);
        f.Form_Resize();
    }
    const int W = f.centralWidget()->width();
    const int H = f.centralWidget()->height();
    // The panels fill the height left above the wizard bar, which keeps its own height at the
    // bottom.
    const int barra = c<ctAsitente>("ct")->height();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(c<PictureBox>("fr", i)->geometry(), QRect(0, 0, W, H - barra)) << i;
    }
    EXPECT_EQ(c<PictureBox>("ESTADO")->height(), 20);
    EXPECT_EQ(c<PictureBox>("estado1")->height(), 20);
    EXPECT_EQ(c<PictureBox>("ESTADO")->x(), 2);
    EXPECT_EQ(c<PictureBox>("ESTADO")->width(), W - 4);
    // ESTADO is a 20-pixel strip on panel 1's bottom edge, inset 2 pixels on each side. estado1
    // sits one pixel higher inside Frame8.
    EXPECT_EQ(c<PictureBox>("ESTADO")->y(), c<PictureBox>("fr", 1)->height() - 20);
    EXPECT_EQ(c<PictureBox>("estado1")->y(), c<PictureBox>("Frame8")->height() - 20 - 1);
    EXPECT_EQ(c<ctAsitente>("ct")->geometry(), QRect(0, H - barra, W, barra));

    // Lower than the bar: the panels keep their size, and the window recovers when enlarged.
    f.centralWidget()->resize(300, 10);
    f.Form_Resize();
    EXPECT_EQ(c<PictureBox>("fr", 1)->height(), H - barra);
    f.centralWidget()->resize(650, 480);
    f.Form_Resize();
    // After the undersized step, enlarging to 650x480 gives the panels the full width and 480
    // minus the bar's height.
    EXPECT_EQ(c<PictureBox>("fr", 1)->geometry(), QRect(0, 0, 650, 480 - barra));
}

TEST_F(Ventana, ClosingSavesThePositionAndEndsTheProgram) {
    frmMain& f = abrir();
    // An extension is set only so the close can be seen to clear it.
    e().mExtension = QStringLiteral("vqz");
    f.close();
    EXPECT_TRUE(fin->terminado());
    EXPECT_TRUE(e().mExtension.isEmpty());
    EXPECT_FALSE(e().mPreviaPrincipal);
    // After closing, the head list holds exactly one null entry.
    ASSERT_EQ(e().mCabezas.size(), 1u);
    EXPECT_EQ(e().mCabezas[0], nullptr);
    // The key follows the "<objectName>-MainLeft" scheme under the program's title and the
    // "Settings" section.
    EXPECT_FALSE(
        GetSetting(TituloPrograma(), QStringLiteral("Settings"), QStringLiteral("frmMain-MainLeft")).isEmpty());
}

TEST_F(Ventana, CancelEndsWithoutSavingThePosition) {
    abrir();
    // Cancelling through the wizard bar's signal ends the program exactly once but skips the
    // position save, so the key stays empty.
    emit c<ctAsitente>("ct")->Cancelar();
    EXPECT_EQ(fin->llamadas(), 1);
    EXPECT_TRUE(GetSetting(TituloPrograma(), QStringLiteral("Settings"), QStringLiteral("frmMain-MainLeft")).isEmpty());
}

TEST_F(Ventana, MenusAndStepOneTakeTheCaptionsOfTheLanguage) {
    EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QStringLiteral("vqzIng.ini"),
                RutaConfig());
    abrir();
    EXPECT_EQ(c<QAction>("mnuArchivo")->text(), QStringLiteral("&File"));
    EXPECT_EQ(c<QAction>("mnuNum")->text(), QStringLiteral("&Incremental numeric"));
    EXPECT_EQ(c<QRadioButton>("Option1", 1)->text(), QStringLiteral("Select an existing file"));
    // The description for this option is carried in the control's tag rather than in its visible
    // text.
    EXPECT_EQ(TagControl(c<QRadioButton>("Option2", 1)),
              QStringLiteral("Different texts on every page, typed into a table"));
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
}

// Form_Load must succeed with a fresh single-instance lock before anything is shown. Calling
// Timer1_Timer directly performs the hand-over: the main window is created and the splash hides.
TEST_F(Ventana, SplashHandsOverToTheMainWindow) {
    InstanciaUnica instancia(QStringLiteral("orvelle-entrega"));
    frmSplash splash(abrirPrincipal());
    ASSERT_TRUE(splash.Form_Load(instancia));
    splash.show();
    EXPECT_EQ(ventana, nullptr);
    splash.Timer1_Timer();
    ASSERT_NE(ventana, nullptr);
    EXPECT_TRUE(splash.isHidden());
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Orvelle"));
    EXPECT_FALSE(c<PictureBox>("fr", 1)->isHidden());
    EXPECT_TRUE(c<PictureBox>("fr", 2)->isHidden() && c<PictureBox>("fr", 3)->isHidden() &&
                c<PictureBox>("fr", 4)->isHidden());
    EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
    EXPECT_FALSE(c<ctAsitente>("ct")->btAnteriorEnabled());
    // The counts read their stored design: no heads yet, and pages start at one.
    EXPECT_EQ(c<upDown>("upCabezas")->min(), 0);
    EXPECT_EQ(c<upDown>("upPag")->min(), 1);
}

namespace {
// A desktop whose window manager never activates a window: activation events are dropped.
class SinActivacion : public QObject {
public:
    SinActivacion() { qApp->installEventFilter(this); }
    ~SinActivacion() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // Both kinds of activation event are swallowed and counted, so a test can prove that the
        // filter really acted.
        if (evento->type() == QEvent::WindowActivate || evento->type() == QEvent::ActivationChange) {
            ++eliminados;
            return true;
        }
        // Every other event passes on unchanged.
        return QObject::eventFilter(objeto, evento);
    }
    int eliminados = 0;
};
} // namespace

TEST_F(Ventana, SplashNeverActivatedStillHandsOver) {
    SinActivacion sinActivacion;
    InstanciaUnica instancia(QStringLiteral("orvelle-sin-activar"));
    frmSplash splash(abrirPrincipal());
    ASSERT_TRUE(splash.Form_Load(instancia));
    splash.show();
    QCoreApplication::processEvents();
    // The timer must start even though the splash never receives an activation event.
    EXPECT_TRUE(splash.Timer1()->isActive());
    EXPECT_EQ(splash.Timer1()->interval(), 4000);
    // The real timer, not a call of its handler: the hand-over must come by itself.
    ASSERT_TRUE(QTest::qWaitFor([this] { return ventana != nullptr; }, 10000));
    EXPECT_TRUE(splash.isHidden());
    EXPECT_TRUE(ventana->isVisible());
}

TEST_F(Ventana, SplashNeverActivatedStillOpensOnAKey) {
    SinActivacion sinActivacion;
    InstanciaUnica instancia(QStringLiteral("orvelle-sin-activar-tecla"));
    frmSplash splash(abrirPrincipal());
    ASSERT_TRUE(splash.Form_Load(instancia));
    splash.show();
    // A key press hands over at once and stops the timer, so the timer cannot later open a second
    // main window.
    QTest::keyClick(&splash, Qt::Key_Space);
    ASSERT_NE(ventana, nullptr);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_TRUE(splash.isHidden());
    EXPECT_FALSE(splash.Timer1()->isActive());
}

TEST_F(Ventana, AboutBoxNeverActivatedShowsTheRunningVersion) {
    abrir();
    SinActivacion sinActivacion;
    QString version;
    bool visto = false;
    // The box is modal: read it from inside its own loop, then close it.
    std::function<void()> mirar = [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("frmAbout") && w->isVisible()) {
                version = w->findChild<QLabel*>(QStringLiteral("lbAboutVersion"))->text();
                visto = true;
                w->close();
                return;
            }
        }
        // If the box is not visible yet, it tries again 10 ms later.
        QTimer::singleShot(10, mirar);
    };
    // This is queued before trigger because trigger does not return until the modal box closes.
    QTimer::singleShot(0, mirar);
    c<QAction>("mnuacerca")->trigger();
    ASSERT_TRUE(visto);
    // At least one dropped activation proves that the box was shown while activation was withheld.
    EXPECT_GT(sinActivacion.eliminados, 0);
    EXPECT_EQ(version, QStringLiteral("Versión ") + VersionPrograma());
}

TEST_F(Ventana, EveryWindowWearsTheProgramsOwnIcon) {
    // As the program's start sets it for the whole application.
    PonerIconoPrograma();
    abrir();
    InstanciaUnica instancia(QStringLiteral("orvelle-icono"));
    // The splash gets an empty hand-over callback and is never loaded; only its icon is examined.
    frmSplash splash([] {});
    for (QWidget* w : std::initializer_list<QWidget*>{ventana.get(), &splash}) {
        SCOPED_TRACE(w->objectName().toStdString());
        const QList<QSize> tamanos = w->windowIcon().availableSizes();
        EXPECT_TRUE(tamanos.contains(QSize(16, 16)));
        EXPECT_TRUE(tamanos.contains(QSize(48, 48)));
        EXPECT_TRUE(tamanos.contains(QSize(256, 256)));
        const QImage esperada(RutaPrograma(QStringLiteral("iconos/orvelle-32.png")));
        ASSERT_FALSE(esperada.isNull());
        const QImage puesta = w->windowIcon().pixmap(QSize(32, 32)).toImage();
        ASSERT_EQ(puesta.size(), QSize(32, 32));
        // Three sample pixels of the 32x32 rendering must match the icon file of that size.
        for (const QPoint punto : {QPoint(0, 0), QPoint(16, 16), QPoint(8, 24)}) {
            EXPECT_EQ(puesta.pixelColor(punto), esperada.pixelColor(punto));
        }
    }
    // Clears the application icon, so later tests do not inherit it.
    QApplication::setWindowIcon(QIcon());
}
