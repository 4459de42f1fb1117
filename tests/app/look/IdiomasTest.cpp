/*
 * Tests the language menu of the main window. Each switching case writes a stored language, opens
 * the window, triggers a menu entry, then checks five things: the language file in use, the choice
 * saved in the settings file, which entry is checked, the messages shown through the scripted
 * message box, and whether the program was told to end. A helper folder with one language file
 * absent shows how a missing translation is handled. The other tests check that German and
 * Portuguese captions apply at once, that code-set texts exist only in Spanish and English, and
 * that failures on the settings file are reported.
 */
#include "support/VentanaPrueba.h"

#include "app/principal/EnlaceApariencia.h"
#include "app/principal/Idiomas.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "support/LecturaNegada.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabBar>

using Idiomas = VentanaPrueba;

namespace {

// Reads the choice as saved on disk, which can differ from the file in use that ArchivoLenguaje
// returns.
QString guardado() {
    return LeerINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), RutaConfig());
}

// A program folder whose Language folder holds every file except one.
class CarpetaSinArchivo {
public:
    // Copies the language files through RutaLenguaje before the program folder is switched, so
    // they come from the real folder, then points the program at the copy where falta is absent.
    explicit CarpetaSinArchivo(const QString& falta) {
        QDir().mkpath(m_dir.ruta(QStringLiteral("Language")));
        for (const char* n : {"vqzEsp.ini", "vqzIng.ini", "vqzAle.ini", "vqzPor.ini"}) {
            const QString nombre = QString::fromLatin1(n);
            if (nombre != falta) {
                QFile::copy(RutaLenguaje(nombre), m_dir.ruta(QStringLiteral("Language/") + nombre));
            }
        }
        m_anterior = CarpetaPrograma();
        setCarpetaPrograma(m_dir.ruta());
    }
    // Restores the previous folder, so the checks after the trigger and later cases find every
    // language file again.
    ~CarpetaSinArchivo() { setCarpetaPrograma(m_anterior); }

private:
    // The temporary folder lives exactly as long as the object and holds the Language subfolder
    // the program reads while the object exists.
    CarpetaTemporal m_dir;
    QString m_anterior;
};

} // namespace

TEST_F(Idiomas, SwitchStoresTheChoiceMovesTheMarkOrEndsTheProgram) {
    struct Caso {
        const char* entrada;
        bool existe;
        int respuesta; // 0: no question expected
        const char* guardado;
        const char* marcado;
        bool termina;
    };
    // All cases start from English. The Spanish and English entries ask the restart question and
    // keep the English mark and saved choice, even for Spanish; only Yes ends the program. German
    // and Portuguese switch without asking, or report a missing file and keep English saved and
    // marked. In every case the file in use becomes the one chosen.
    const Caso casos[] = {
        {"mnuEsp", true, vbYes, "vqzEsp.ini", "mnuIng", true},  {"mnuEsp", true, vbNo, "vqzEsp.ini", "mnuIng", false},
        {"mnuEsp", false, vbYes, "vqzIng.ini", "mnuIng", true}, {"mnuEsp", false, vbNo, "vqzIng.ini", "mnuIng", false},
        {"mnuIng", true, vbNo, "vqzIng.ini", "mnuIng", false},  {"mnuIng", true, vbYes, "vqzIng.ini", "mnuIng", true},
        {"mnuAle", true, 0, "vqzAle.ini", "mnuAle", false},     {"mnuAle", false, 0, "vqzIng.ini", "mnuIng", false},
        {"mnuPor", true, 0, "vqzPor.ini", "mnuPor", false},     {"mnuPor", false, 0, "vqzIng.ini", "mnuIng", false},
    };
    // Index 0 is the Spanish question and 1 the English one. The chosen entry picks the language:
    // mnuIng gets the English one, mnuEsp the Spanish one.
    const QString pregunta[] = {
        QStringLiteral("Para que los cambios del idioma surtan efecto deberá reiniciar el programa. ¿Desea hacerlo "
                       "ahora?"),
        QStringLiteral("So that the changes of the language spurt effect will have to reinitiate the program. It "
                       "wishes to do it now?"),
    };
    for (const Caso& caso : casos) {
        CarpetaTemporal::limpiarDatos();
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QStringLiteral("vqzIng.ini"),
                    RutaConfig());
        abrir();
        guion->limpiar();
        const std::string d =
            std::string(caso.entrada) + (caso.existe ? " existe " : " falta ") + std::to_string(caso.respuesta);
        // Takes the entry name past its first three characters, so "mnuAle" gives "vqzAle.ini".
        const QString archivo = QStringLiteral("vqz%1.ini").arg(QString::fromLatin1(caso.entrada + 3));
        {
            // Declared inside the block so the missing-file folder is undone as soon as the menu
            // entry has run.
            std::unique_ptr<CarpetaSinArchivo> carpeta;
            if (!caso.existe) {
                carpeta = std::make_unique<CarpetaSinArchivo>(archivo);
            }
            // Queues the answer the next message box returns; a zero means the case expects no
            // question at all.
            if (caso.respuesta) {
                guion->responder(caso.respuesta);
            }
            // Through the menu, as the user chooses it.
            buscarControl<QAction>(ventana.get(), QString::fromLatin1(caso.entrada))->trigger();
        }
        EXPECT_EQ(ArchivoLenguaje(), archivo) << d;
        EXPECT_EQ(guardado(), QString::fromLatin1(caso.guardado)) << d;
        for (QAction* a : {c<QAction>("mnuEsp"), c<QAction>("mnuIng"), c<QAction>("mnuAle"), c<QAction>("mnuPor")}) {
            EXPECT_EQ(a->isChecked(), a->objectName() == QLatin1String(caso.marcado))
                << d << " " << a->objectName().toStdString();
        }
        EXPECT_EQ(fin->terminado(), caso.termina) << d;
        if (caso.respuesta) {
            ASSERT_EQ(guion->mostrados().size(), 1u) << d;
            EXPECT_EQ(guion->mostrados()[0].texto, pregunta[caso.entrada[3] == 'I' ? 1 : 0]) << d;
            // Yes ends the program: No is the button Enter presses.
            EXPECT_EQ(guion->mostrados()[0].estilo, vbYesNo | vbInformation | vbDefaultButton2) << d;
        } else if (!caso.existe) {
            ASSERT_EQ(guion->mostrados().size(), 1u) << d;
            EXPECT_EQ(guion->mostrados()[0].texto,
                      QStringLiteral("El archivo de lenguaje seleccionado no se encuentra disponible."))
                << d;
        } else {
            EXPECT_TRUE(guion->mostrados().empty()) << d;
        }
        // A new recorder replaces the ended one, so the next case's terminado starts false.
        ventana.reset();
        fin.reset();
        fin = std::make_unique<FinProgramaGrabado>();
    }
}

// Switching to German or Portuguese relabels the buttons at once; the Portuguese caption is read
// from its language file instead of being written out here.
TEST_F(Idiomas, GermanAndPortugueseSwitchTheTextsAtOnce) {
    abrir();
    ASSERT_EQ(c<QPushButton>("btSel")->text(), QStringLiteral("Todos"));
    mnuAle_Click(*ventana);
    EXPECT_EQ(c<QPushButton>("btSel")->text(), QStringLiteral("Alle"));
    // The buttons keep their skin after the new captions.
    EXPECT_FALSE(c<QPushButton>("btSel")->icon().isNull());
    mnuPor_Click(*ventana);
    EXPECT_EQ(c<QPushButton>("btSel")->text(),
              LeerINI(QStringLiteral("Strings"), QStringLiteral("btSel"), RutaLenguaje(QStringLiteral("vqzPor.ini"))));
}

TEST_F(Idiomas, CodeTextsInSpanishAndEnglishOnly) {
    struct Caso {
        const char* archivo;
        const char* anterior;
        const char* final_;
        const char* limpiar;
        const char* pestana1;
        const char* copia1;
        const char* copia8;
    };
    // Texts the code sets itself come only in these two variants. The first tab's padded caption
    // is 26 characters long in both, and the second tab's caption does not change with the
    // language.
    const Caso casos[] = {
        {"vqzEsp.ini", "<&Anterior", "&Final", "&Limpiar", "    A U T O M A T I C O   ", "DUPLICADO", "NANOPLICADO"},
        {"vqzIng.ini", "<Back", "&End", "&Clean", "    A U T O M A T I C     ", "DUPLIC0ATE", "NANOPLICADO"},
    };
    for (const Caso& caso : casos) {
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QString::fromLatin1(caso.archivo),
                    RutaConfig());
        abrir();
        EXPECT_EQ(c<ctAsitente>("ct")->TextAnterior(), QLatin1String(caso.anterior));
        EXPECT_EQ(c<ctAsitente>("ct")->TextFinal(), QLatin1String(caso.final_));
        EXPECT_EQ(c<QPushButton>("btLimpiar")->text(), QLatin1String(caso.limpiar));
        EXPECT_EQ(c<QTabBar>("TabStrip1")->tabText(0), QLatin1String(caso.pestana1));
        EXPECT_EQ(c<QTabBar>("TabStrip1")->tabText(0).size(), 26);
        EXPECT_EQ(c<QTabBar>("TabStrip1")->tabText(1), QStringLiteral("     M A N U A L    "));
        EXPECT_EQ(c<QRadioButton>("Option4", 1)->text(), QLatin1String(caso.copia1));
        EXPECT_EQ(c<QRadioButton>("Option4", 8)->text(), QLatin1String(caso.copia8));
        ventana.reset();
    }
}

// After English, German shows its own file's entries on the controls the code labels; indexed
// controls use keys such as "TabStrip1(1)".
TEST_F(Idiomas, GermanAfterEnglishShowsTheGermanFilesTextsOnTheCodesControls) {
    EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QStringLiteral("vqzIng.ini"),
                RutaConfig());
    abrir();
    mnuAle_Click(*ventana);
    auto aleman = [](const char* clave) {
        return LeerINI(QStringLiteral("Strings"), QString::fromLatin1(clave),
                       RutaLenguaje(QStringLiteral("vqzAle.ini")));
    };
    EXPECT_EQ(c<ctAsitente>("ct")->TextAnterior(), aleman("ctTextAnterior"));
    EXPECT_EQ(c<ctAsitente>("ct")->TextSiguiente(), aleman("ctTextSiguiente"));
    EXPECT_EQ(c<QTabBar>("TabStrip1")->tabText(0), aleman("TabStrip1(1)"));
    EXPECT_EQ(c<QRadioButton>("Option4", 1)->text(), aleman("Option4(1)"));
    EXPECT_EQ(c<QRadioButton>("Option3", 0)->text(), aleman("Option3(0)"));
    EXPECT_EQ(c<QPushButton>("btMas")->text(), aleman("btMas"));
}

// A folder created at the settings path makes the write fail. The file in use and the checked
// entry still switch, and a single exclamation message names the failure.
TEST_F(Idiomas, ASettingsFileThatCannotBeWrittenIsReported) {
    abrir();
    guion->limpiar();
    // A folder where the settings file should be: the write fails.
    ASSERT_TRUE(QDir().mkpath(RutaConfig()));
    mnuPor_Click(*ventana);
    EXPECT_EQ(ArchivoLenguaje(), QStringLiteral("vqzPor.ini"));
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_TRUE(guion->mostrados()[0].texto.startsWith(QStringLiteral("No se pudo guardar el idioma elegido en ")));
    EXPECT_EQ(guion->mostrados()[0].estilo, vbExclamation);
    EXPECT_TRUE(c<QAction>("mnuPor")->isChecked());
    QDir(RutaConfig()).removeRecursively();
}

// While negada is in scope the settings file cannot be read, which vigente confirms. The switch
// still applies in memory, the failure is reported, and the file's bytes stay exactly as written,
// so its other sections are not lost.
TEST_F(Idiomas, ASettingsFileThatCannotBeReadIsLeftWholeAndTheFailureIsReported) {
    const QByteArray antes("[Configuraci\xF3n]\r\nLenguaje=vqzEsp.ini\r\nUnicode=1\r\nSeleccion=1\r\n"
                           "[Archivo]\r\nReciente=/home/ana/plantillas\r\n[Asignar]\r\nTipo=0\r\n");
    {
        QFile f(RutaConfig());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(antes);
    }
    abrir();
    guion->limpiar();
    {
        LecturaNegada negada(RutaConfig());
        ASSERT_TRUE(negada.vigente());
        mnuPor_Click(*ventana);
    }
    EXPECT_EQ(ArchivoLenguaje(), QStringLiteral("vqzPor.ini"));
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_TRUE(guion->mostrados()[0].texto.startsWith(QStringLiteral("No se pudo guardar el idioma elegido en ")));
    EXPECT_EQ(guion->mostrados()[0].estilo, vbExclamation);
    QFile f(RutaConfig());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
}
