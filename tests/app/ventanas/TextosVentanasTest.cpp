#include "support/ServidorHttpPrueba.h"

#include "app/ventanas/frmAbout.h"
#include "app/ventanas/frmTuto.h"
#include "app/ventanas/frmUpdate.h"
#include "core/base/IniFile.h"
#include "core/base/Lenguaje.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/Puntero.h"
#include "support/TextosVisibles.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <set>

namespace {

// The side windows in each language: every text comes from the language file in force, fits its
// control, and a control never takes a text meant for the main window.
class TextosVentanas : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // A non-C default locale is set so the windows are checked under regional formatting.
        // TearDown puts the C locale back.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        setArchivoLenguaje(QString::fromLatin1(GetParam()));
        // The update window reads its reply from this local HTTP server.
        servidor.configurarComoServidor();
        IniFile ini(RutaLenguaje(ArchivoLenguaje()));
        ini.cargar();
        for (const QString& seccion : {QStringLiteral("Strings"), QStringLiteral("MsgBox")}) {
            for (const QString& clave : ini.claves(seccion)) {
                // A side window's own texts, and the messages it shows.
                if (seccion == QStringLiteral("MsgBox") || clave.contains(u'.')) {
                    // Strings keys containing a '.' and every MsgBox value are collected. '&' is
                    // removed and blanks are trimmed, so they compare with control texts prepared
                    // the same way in nombrado.
                    textos.insert(ini.valor(seccion, clave).value_or(QString()).remove(u'&').trimmed());
                }
            }
        }
    }
    // Language, locale and pointer are global, so each is put back for the tests that follow.
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
        setPunteroPantalla(vbDefault);
    }

    // A text is accepted if it equals a collected value, or starts with one that is at least 4
    // characters long. For example, a stored "Version" would accept "Version 2.0", while a
    // 3-letter value is too short to count as a prefix.
    bool nombrado(const QString& texto) const {
        const QString t = QString(texto).remove(u'&').trimmed();
        for (const QString& v : textos) {
            if (t == v || (v.size() >= 4 && t.startsWith(v))) {
                return true;
            }
        }
        return false;
    }

    // The program's name, versions and addresses are the same in every language.
    static bool sinIdioma(const QString& texto) {
        // These texts are exempt from the language check: the program's name, anything starting
        // with "http", and texts made only of digits and dots such as "1.0.11".
        return texto == QStringLiteral("Orvelle") || texto.startsWith(QStringLiteral("http")) ||
               texto.contains(QRegularExpression(QStringLiteral("^[0-9.]+$")));
    }

    void medir(QWidget& ventana) {
        const std::string nombre = ventana.objectName().toStdString();
        // The window is shown and events are processed first, so controls have their final sizes
        // before fit and overlap are measured.
        ventana.show();
        QApplication::processEvents();
        EXPECT_TRUE(nombrado(ventana.windowTitle())) << GetParam() << " " << nombre << " title";
        for (const TextoVisible& t : TextosVisibles(&ventana)) {
            EXPECT_TRUE(t.cabe()) << GetParam() << " " << nombre << ": " << t.describir();
            if (!sinIdioma(t.texto)) {
                EXPECT_TRUE(nombrado(t.texto)) << GetParam() << " " << nombre << ": not its own text " << t.describir();
            }
        }
        // Each overlapping pair is reported as its own failure.
        for (const std::string& par : TextosSuperpuestos(&ventana)) {
            ADD_FAILURE() << GetParam() << " " << nombre << ": overlapping texts " << par;
        }
    }

    ServidorHttpPrueba servidor;
    MsgBoxGuion guion;
    FinProgramaGrabado fin;
    std::set<QString> textos;
};

TEST_P(TextosVentanas, TheUpdateWindowShowsOnlyItsOwnTexts) {
    // The reply's first line is a date later than the installed one, so the window takes the
    // new-version path.
    servidor.responder(QStringLiteral("/programas/Orvelle/version.txt"), "08-07-2027\r\nnotas\r\n9.9.9\r\n");
    frmUpdate dlg;
    QSignalSpy espera(&dlg, &frmUpdate::respuestaProcesada);
    // Measuring waits up to 30 s for the reply to be processed, because the labels are filled from
    // it.
    ASSERT_TRUE(espera.wait(30000));
    // The program's name stands beside "a new version of", never the main window's head position label.
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("Label8"))->text(), QStringLiteral("Orvelle"));
    medir(dlg);
}

TEST_P(TextosVentanas, TheAboutBoxShowsOnlyItsOwnTexts) {
    frmAbout dlg;
    medir(dlg);
}

TEST_P(TextosVentanas, TheTutorialListShowsOnlyItsOwnTexts) {
    frmTuto dlg;
    medir(dlg);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextosVentanas,
                         ::testing::Values("vqzEsp.ini", "vqzIng.ini", "vqzAle.ini", "vqzPor.ini"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Characters 3 to 5 of the file name name each instance: "vqzIng.ini"
                             // gives "Ing".
                             return std::string(info.param).substr(3, 3);
                         });

// Outside the parameterized suite, this builds the tutorial list under English and checks two
// button captions. The MsgBoxGuion absorbs any message box, and Spanish is set back at the end.
TEST(TextosVentanas, EachWindowTakesItsOwnCaptionsFromTheLanguageFile) {
    MsgBoxGuion guion;
    setArchivoLenguaje(QStringLiteral("vqzIng.ini"));
    ::frmTuto v;
    EXPECT_EQ(v.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(v.findChild<QPushButton*>(QStringLiteral("Command2"))->text(), QStringLiteral("&View Selected Tutorial"));
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
}

} // namespace
