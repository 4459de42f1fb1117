/*
 * Checks that the toolkit's built-in texts (standard message-box buttons, the labels of the
 * non-native file dialog) and the date in the recents list follow the language picked from the
 * program's menu. Each test drives the window through the `Usuario` helpers: it triggers a
 * language action, then runs `procesar()` so the switch takes effect before anything is read.
 * Switching to English or back to Spanish asks whether to restart, so an answer is queued on
 * `guion` before those actions. `TearDown` puts the Spanish language file back so the next test
 * starts in Spanish.
 */
#include "support/Usuario.h"

#include "app/paso4/ListaRecientes.h"
#include "core/base/Lenguaje.h"
#include "core/proyecto/Recientes.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The toolkit's own texts in the window's language: message-box buttons, file dialogs, dates.
class IdiomaPlataforma : public Usuario {
protected:
    // The base teardown runs first, and only then is the language file reset to Spanish, so the
    // reset happens after the window is gone.
    void TearDown() override {
        Usuario::TearDown();
        setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
    }

    // Builds a throwaway box holding only `b` and reads the button's text, which is whatever
    // translation the toolkit has loaded now; the '&' mnemonic mark is removed so plain words can
    // be compared.
    static QString boton(QMessageBox::StandardButton b) {
        QMessageBox caja;
        caja.setStandardButtons(b);
        return caja.button(b)->text().remove(u'&');
    }

    // Only the widget-based dialog has a child named "lookInLabel", so the native dialog is
    // switched off; if the label is not found, the result is an empty string.
    static QString rotuloDialogo() {
        QFileDialog dialogo;
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        auto* rotulo = dialogo.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        return rotulo ? rotulo->text() : QString();
    }
};

TEST_F(IdiomaPlataforma, BoxesAndDialogsInSpanish) {
    EXPECT_EQ(boton(QMessageBox::Yes), QString::fromUtf8("Sí"));
    EXPECT_EQ(boton(QMessageBox::No), "No");
    EXPECT_EQ(boton(QMessageBox::Ok), "Aceptar");
    EXPECT_EQ(boton(QMessageBox::Cancel), "Cancelar");
    // Not equal to the English label means a translation is loaded; the next check rules out an
    // empty result from a missing label.
    EXPECT_NE(rotuloDialogo(), "Look in:");
    EXPECT_FALSE(rotuloDialogo().isEmpty());
}

TEST_F(IdiomaPlataforma, FollowsTheChosenLanguage) {
    // No answer is queued before German or Portuguese, because these switches ask nothing;
    // `procesar()` lets the change reach the toolkit before the buttons are read.
    c<QAction>("mnuAle")->trigger();
    procesar();
    EXPECT_EQ(boton(QMessageBox::Yes), "Ja");
    EXPECT_EQ(boton(QMessageBox::Cancel), "Abbrechen");
    c<QAction>("mnuPor")->trigger();
    procesar();
    EXPECT_EQ(boton(QMessageBox::Yes), "Sim");
    EXPECT_EQ(boton(QMessageBox::No), QString::fromUtf8("Não"));
    // English needs no translation and gets the toolkit's own texts back.
    guion->responder(vbNo);
    c<QAction>("mnuIng")->trigger();
    procesar();
    EXPECT_EQ(boton(QMessageBox::Yes), "Yes");
    // The file dialog's label comes back in English as well, so the earlier translation was
    // unloaded and not just covered over.
    EXPECT_EQ(rotuloDialogo(), "Look in:");
}

TEST_F(IdiomaPlataforma, TheRestartQuestionsButtonsSpeakTheQuestionsLanguage) {
    // Each case names a menu entry, the start of the restart question it should raise, and the
    // buttons that question should carry, in the question's own language.
    const struct {
        const char* entrada;
        const char* comienzo;
        QStringList botones;
    } casos[] = {
        // From the Spanish window, the English entry asks in English; then back again.
        {"mnuIng", "So that the changes", {QStringLiteral("Yes"), QStringLiteral("No")}},
        {"mnuEsp", "Para que los cambios", {QString::fromUtf8("S\u00ED"), QStringLiteral("No")}},
    };
    for (const auto& caso : casos) {
        guion->limpiar();
        // No is queued so the program does not restart and the next case runs in the same window;
        // the shown message stays recorded in `guion`.
        guion->responder(vbNo);
        c<QAction>(QString::fromLatin1(caso.entrada))->trigger();
        procesar();
        // Exactly one message is expected: the restart question, and nothing else, is shown for
        // each switch.
        ASSERT_EQ(guion->mostrados().size(), 1u);
        const MensajeMostrado& m = guion->mostrados()[0];
        EXPECT_TRUE(m.texto.startsWith(QString::fromLatin1(caso.comienzo))) << m.texto.toStdString();
        QStringList botones;
        // Button texts are compared without their '&' marks, so "&Yes" and "Yes" count as the
        // same.
        for (const QString& b : m.botones) {
            botones << QString(b).remove(u'&');
        }
        EXPECT_EQ(botones, caso.botones) << m.texto.toStdString();
    }
}

TEST_F(IdiomaPlataforma, EnterOnTheRestartQuestionKeepsTheJob) {
    // A job under way at step 2.
    pulsar(c<QRadioButton>("Option1", 0));
    pulsar(c<QRadioButton>("Option2", 0));
    escribir(c<upDown>("upCabezas"), "2");
    escribir(c<upDown>("upPag"), "3");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    for (const char* entrada : {"mnuIng", "mnuEsp"}) {
        guion->limpiar();
        // Enter presses the box's default button.
        guion->responderCon([this] { return guion->mostrados().back().predeterminado; });
        c<QAction>(QString::fromLatin1(entrada))->trigger();
        procesar();
        ASSERT_EQ(guion->mostrados().size(), 1u) << entrada;
        // Enter answers with the box's default, so the default must be No for the job to survive
        // the keypress.
        EXPECT_EQ(guion->mostrados()[0].predeterminado, vbNo) << entrada;
        EXPECT_FALSE(fin->terminado()) << entrada << ": Enter ended the program and the job";
        EXPECT_EQ(paso(), 2) << entrada;
    }
    // Yes, chosen on purpose, still restarts.
    guion->responder(vbYes);
    c<QAction>("mnuIng")->trigger();
    procesar();
    // Only a deliberate Yes ends the program, which confirms that the earlier No answers were what
    // kept it running.
    EXPECT_TRUE(fin->terminado());
}

TEST_F(IdiomaPlataforma, TheRecentsDateIsTheUsersShortDateInEveryLanguage) {
    // One job written in each language, switched while the program runs (German and Portuguese at once,
    // English after No to restarting).
    ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 2));
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    const struct {
        const char* menu;
        const char* nombre;
        // Only English asks about restarting here; German and Portuguese switch at once, as the
        // comment above states.
        bool preguntaReinicio;
    } idiomas[] = {{nullptr, "es.txt", false},
                   {"mnuAle", "de.txt", false},
                   {"mnuPor", "pt.txt", false},
                   {"mnuIng", "en.txt", true}};
    for (const auto& idioma : idiomas) {
        if (idioma.preguntaReinicio) {
            // The No is queued before the action is triggered, because the question is shown while
            // the action runs.
            guion->responder(vbNo);
        }
        if (idioma.menu) {
            c<QAction>(QString::fromLatin1(idioma.menu))->trigger();
            procesar();
        }
        // Each language writes its job to its own file name, so each one adds a separate entry to
        // the recents.
        ASSERT_NO_FATAL_FAILURE(terminar(carpeta->ruta(idioma.nombre), false, true));
    }
    // One recents entry per language shows that none of the switches lost or merged a job.
    ASSERT_EQ(LeerRecientes().size(), std::size(idiomas)) << mensajes().toStdString();
    // The list is reloaded from the stored recents, so its rows show how the dates were written,
    // not what the page last displayed.
    ventana->recientes().CargarArchivosRecientes();
    ListaReporte* lista = c<ListaReporte>("ListView1");
    ASSERT_EQ(lista->cantidad(), int(std::size(idiomas)));

    // The user's own short date, as the user's locale writes it, in every row alike.
    const QString hoy = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    for (int fila = 1; fila <= lista->cantidad(); ++fila) {
        // Column 3 holds the date; a failure names the row by its column-1 text.
        EXPECT_EQ(lista->subItem(fila, 3), hoy) << lista->subItem(fila, 1).toStdString();
    }
}

} // namespace
