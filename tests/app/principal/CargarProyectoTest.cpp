/*
 * Drives the project-loading path of the wizard window. Each test writes a project file into a
 * temporary folder and picks it through the folder button or types it into the path box. It then
 * reads the file with CargarConfiguracion or CargarGrilla and checks the controls, the job state
 * returned by e(), and the messages and program end the fixture records. The extension of the
 * chosen file sets the kind and counts shown in step 1, while loading the file fills the heads,
 * the series settings, the copies and, for text projects, the table. Loops that try several files
 * call reabrir for each case, and cases expecting the program to end first get a new
 * FinProgramaGrabado.
 */
#include "support/VentanaPrueba.h"

#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/principal/EnlaceProyecto.h"
#include "core/base/Numeros.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "platform/DialogoArchivo.h"
#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/McListBox/TextoLista.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace {

// The critical message mostro looks for when a file's kind or counts cannot be used; the tests
// expect the program to end after it.
const char* const kDanado = "Archivo de configuración dañado. El sistema se cerrará";

// Every test starts from a freshly opened window with Option1(1) checked and no recorded messages,
// so any message seen afterwards comes from the load under test.
class CargarProyecto : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        abrir();
        c<QRadioButton>("Option1", 1)->setChecked(true);
        guion->limpiar();
    }
    // Gives the same start as SetUp for loops over several files: the old window is destroyed
    // before the new one opens, so no control or job value carries over from the previous case.
    void reabrir() {
        ventana.reset();
        abrir();
        c<QRadioButton>("Option1", 1)->setChecked(true);
        guion->limpiar();
    }
    // Picks the file with the folder button.
    void elegir(const QString& ruta) {
        // The fake dialog must hold the path before the click, since the click is what asks it for
        // a file.
        dialogos->elegir(ruta);
        btFolder_Click(*ventana);
    }
    // Returns the new file's path inside the temporary folder, which lives as long as the fixture;
    // tests compare this path with the job's stored one.
    QString archivo(const QString& nombre, const QByteArray& contenido) { return carpeta.escribir(nombre, contenido); }
    // Whether the wizard lets the user go on is the tests' sign that a file was accepted.
    bool siguiente() { return c<ctAsitente>("ct")->btSiguienteEnabled(); }
    // True only when a message with exactly this text was shown with the critical style bit set;
    // the same text shown without that bit does not count.
    bool mostro(const char* texto) {
        for (const MensajeMostrado& m : guion->mostrados()) {
            if (m.texto == QString::fromUtf8(texto) && (m.estilo & vbCritical)) {
                return true;
            }
        }
        return false;
    }

    CarpetaTemporal carpeta;
};

const QByteArray kNumerico = "[General]\r\nTipo=Numerico\r\nCabezas=1\r\nPaginas=2\r\n[0]\r\nNombre=Uno\r\n";

TEST_F(CargarProyecto, TheExtensionChoosesTheKindIgnoringCase) {
    struct Caso {
        const char* nombre;
        const char* tipo;
        int opcion;
        const char* extension;
    };
    const Caso casos[] = {
        {"lista.wqz", "Texto", 1, "wqz"}, {"lista.vqz", "Numerico", 0, "vqz"}, {"LISTA.VQZ", "Numerico", 0, "vqz"},
        {"otra.WqZ", "Texto", 1, "wqz"},  {"datos.ini", "Numerico", 0, ""},
    };
    for (const Caso& k : casos) {
        reabrir();
        const QString ruta = archivo(QString::fromUtf8(k.nombre), QByteArray("[General]\r\nTipo=") + k.tipo +
                                                                      "\r\nCabezas=1\r\n[0]\r\nNombre=A\r\n");
        elegir(ruta);
        EXPECT_TRUE(c<QRadioButton>("Option2", k.opcion)->isChecked()) << k.nombre;
        EXPECT_EQ(e().mExtension, QString::fromUtf8(k.extension)) << k.nombre;
        EXPECT_EQ(e().mArchivo, ruta) << k.nombre;
        // The title keeps the file name as written, so LISTA.VQZ stays upper case there even
        // though the stored extension is lowercased.
        EXPECT_EQ(ventana->windowTitle(), QString::fromUtf8(k.nombre).section(u'.', 0, 0) + "." +
                                              QString::fromUtf8(k.nombre).section(u'.', 1) + " - Orvelle")
            << k.nombre;
        EXPECT_TRUE(siguiente()) << k.nombre;
        // Choosing a file fixes the head count, so its box is off, while the page count stays
        // editable.
        EXPECT_FALSE(c<upDown>("upCabezas")->Enabled());
        EXPECT_TRUE(c<upDown>("upPag")->Enabled());
    }
}

// The extension picks the kind when the file is chosen; the file's own kind, read on entering step 2,
// is the job's from then on: the option, the steps and the saved forms all follow it.
TEST_F(CargarProyecto, TheFileKindWinsOverItsExtension) {
    struct Caso {
        const char* nombre;
        const char* tipo;
        bool texto;
    };
    const Caso casos[] = {{"cruzado.vqz", "Texto", true}, {"cruzado.wqz", "Numerico", false}};
    for (const Caso& k : casos) {
        reabrir();
        const QString ruta =
            archivo(QString::fromUtf8(k.nombre),
                    QByteArray("[General]\r\nTipo=") + k.tipo + "\r\nCabezas=1\r\nPaginas=1\r\n[0]\r\nNombre=A\r\n");
        elegir(ruta);
        // Right after choosing, the kind still follows the extension, e.g. cruzado.vqz holding a
        // text file is numeric; the ASSERT ends the case if that premise fails.
        ASSERT_EQ(ventana->paso1().texto(), !k.texto) << k.nombre;
        CargarConfiguracion(*ventana, ruta);
        EXPECT_EQ(ventana->paso1().texto(), k.texto) << k.nombre;
        EXPECT_TRUE(c<QRadioButton>("Option2", k.texto ? 1 : 0)->isChecked()) << k.nombre;
        // The form the job would be saved with follows the loaded kind too; only a numeric job
        // gets numeric heads.
        const FormaProyecto forma = ElegirFormaProyecto(e());
        EXPECT_EQ(forma.tipo, k.texto ? "Texto" : "Numerico") << k.nombre;
        EXPECT_EQ(forma.cabezasNumericas, !k.texto) << k.nombre;
    }
}

// A new job after an opened text project: the kind is the one the user picks now.
TEST_F(CargarProyecto, ANewJobAfterATextProjectTakesTheChosenKind) {
    const QString ruta =
        archivo("tabla.wqz", "[General]\r\nTipo=Texto\r\nCabezas=1\r\nPaginas=1\r\n[0]\r\nNombre=A\r\n");
    elegir(ruta);
    CargarConfiguracion(*ventana, ruta);
    ASSERT_TRUE(ventana->paso1().texto());
    // After a .wqz project is loaded, picking the numeric choice in both option groups must turn
    // step 1 back to numeric.
    c<QRadioButton>("Option1", 0)->setChecked(true);
    c<QRadioButton>("Option2", 0)->setChecked(true);
    EXPECT_FALSE(ventana->paso1().texto());
    EXPECT_EQ(ElegirFormaProyecto(e()).tipo, "Numerico");
    EXPECT_TRUE(ElegirFormaProyecto(e()).cabezasNumericas);
}

TEST_F(CargarProyecto, CountsWithFallbackAndLimits) {
    struct Caso {
        const char* contenido;
        const char* cabezas;
        const char* paginas;
    };
    // The counts come from Cabezas and Paginas in General first, then from upCabezas and upPag in
    // a Num section, and fall back to 1 when neither is there; 99999 pages is still accepted.
    const Caso casos[] = {
        {"[General]\r\nTipo=Numerico\r\nCabezas=2\r\nPaginas=7\r\n", "2", "7"},
        {"[General]\r\nTipo=Numerico\r\n[Num]\r\nupCabezas=3\r\nupPag=9\r\n", "3", "9"},
        {"[General]\r\nTipo=Numerico\r\n", "1", "1"},
        {"[General]\r\nTipo=Numerico\r\nCabezas=3\r\nPaginas=99999\r\n", "3", "99999"},
    };
    for (const Caso& k : casos) {
        reabrir();
        QByteArray contenido = k.contenido;
        // Three head sections are always present, so the list and the job's fields show that only
        // as many heads as the count are taken: with Cabezas=2, only a and b.
        contenido += "[0]\r\nNombre=a\r\n[1]\r\nNombre=b\r\n[2]\r\nNombre=c\r\n";
        elegir(archivo("conteos.vqz", contenido));
        EXPECT_EQ(c<upDown>("upCabezas")->Text(), QString::fromUtf8(k.cabezas)) << k.contenido;
        EXPECT_EQ(c<upDown>("upPag")->Text(), QString::fromUtf8(k.paginas)) << k.contenido;
        EXPECT_EQ(c<McListBox>("lista")->ListCount(), QString::fromUtf8(k.cabezas).toInt()) << k.contenido;
        EXPECT_EQ(int(e().mCampos.size()), QString::fromUtf8(k.cabezas).toInt()) << k.contenido;
    }
}

// A count the boxes cannot hold would sit in them as no count (or wrap round), and the wizard would go on
// from it: the file is damaged, told as other damage is, and the program ends.
TEST_F(CargarProyecto, CountsOutsideTheirBoxesAreADamagedFile) {
    // Each case breaks a limit or is no whole number: 0 or 100000 pages, -1 or 10000 heads, huge
    // values of either sign, a word, or an empty value.
    const char* const casos[] = {
        "Cabezas=1\r\nPaginas=-1e300\r\n", "Cabezas=1\r\nPaginas=0\r\n",      "Cabezas=1\r\nPaginas=100000\r\n",
        "Cabezas=1\r\nPaginas=1e300\r\n",  "Cabezas=1\r\nPaginas=doce\r\n",   "Cabezas=10000\r\nPaginas=5\r\n",
        "Cabezas=-1\r\nPaginas=5\r\n",     "Cabezas=-1e300\r\nPaginas=5\r\n", "Cabezas=\r\nPaginas=5\r\n",
    };
    // Each count is tried both through the folder button and by typing the path, since both routes
    // must reach the same check.
    for (const bool escrita : {false, true}) {
        for (const char* conteos : casos) {
            reabrir();
            // A fresh recorder per case, so terminado reports only this case's load.
            fin.reset();
            fin = std::make_unique<FinProgramaGrabado>();
            const QString ruta =
                archivo("conteos.vqz", QByteArray("[General]\r\nTipo=Numerico\r\n") + conteos + "[0]\r\nNombre=a\r\n");
            if (escrita) {
                c<QuillEditHost>("txFolder")->setText(ruta);
            } else {
                elegir(ruta);
            }
            EXPECT_TRUE(mostro(kDanado)) << conteos << escrita;
            EXPECT_TRUE(fin->terminado()) << conteos << escrita;
            // The damaged file must also leave the wizard unable to go on.
            EXPECT_FALSE(siguiente()) << conteos << escrita;
        }
    }
}

TEST_F(CargarProyecto, AFileOfAnotherKindDoesNotOpen) {
    elegir(archivo("raro.vqz", "[General]\r\nTipo=Planilla\r\n"));
    // Exactly one critical message is shown, yet the program does not end, and the path box, the
    // job's file and the title stay empty or bare.
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_TRUE(guion->mostrados()[0].estilo & vbCritical);
    EXPECT_TRUE(c<QuillEditHost>("txFolder")->Text().isEmpty());
    EXPECT_FALSE(siguiente());
    EXPECT_TRUE(e().mArchivo.isEmpty());
    EXPECT_EQ(ventana->windowTitle(), "Orvelle");
    EXPECT_FALSE(fin->terminado());

    // Nor does a path that names nothing, or a file without any kind.
    elegir(carpeta.ruta("falta.vqz"));
    EXPECT_FALSE(siguiente());
    // Through the folder button, a file without Tipo is only refused; loading such a file directly
    // is treated as damage, as AFileOfNoKnownKindIsDamaged shows.
    elegir(archivo("vacio.vqz", "[General]\r\nCabezas=1\r\n"));
    EXPECT_FALSE(siguiente());
    EXPECT_TRUE(e().mArchivo.isEmpty());
}

TEST_F(CargarProyecto, ATypedPathIsTheFileThatIsLoaded) {
    // An older file keeps its kind and counts in the Num section only.
    const QString antiguo = archivo("antiguo.vqz", "[Num]\r\nTipo=Numerico\r\nupCabezas=1\r\nupPag=4\r\n"
                                                   "[0]\r\nNombre=Viejo\r\nMin=1\r\nMax=4\r\n");
    // The path plus one extra character names no file, so the wizard stays closed until the exact
    // path is typed; each edit of the box is checked on its own.
    c<QuillEditHost>("txFolder")->setText(antiguo + "x");
    EXPECT_FALSE(siguiente());
    c<QuillEditHost>("txFolder")->setText(antiguo);
    EXPECT_TRUE(siguiente());
    EXPECT_EQ(e().mArchivo, antiguo);
    // The page count comes from upPag in the Num section and the list's name from the first head
    // section.
    EXPECT_EQ(c<upDown>("upPag")->Text(), "4");
    EXPECT_EQ(c<McListBox>("lista")->List(0), "Viejo");
    EXPECT_EQ(NombresCampos(e()).value(0), "Viejo");
    // Emptying the box takes the acceptance back.
    c<QuillEditHost>("txFolder")->setText(QString());
    EXPECT_FALSE(siguiente());
}

TEST_F(CargarProyecto, EnterInThePathMovesToTheNextControl) {
    // 13 is the Enter key code; the handler takes the key by reference and sets it to 0 to swallow
    // it, leaving any other code untouched.
    int16_t tecla = 13;
    ventana->paso1().txFolder_KeyPress(tecla);
    EXPECT_EQ(tecla, 0);
    int16_t otra = 'a';
    ventana->paso1().txFolder_KeyPress(otra);
    EXPECT_EQ(otra, 'a');
}

// The load itself is called here, so an unknown Tipo and a missing one both count as damage and
// end the program, unlike choosing such a file.
TEST_F(CargarProyecto, AFileOfNoKnownKindIsDamaged) {
    const char* const casos[] = {
        "[General]\r\nTipo=Hoja\r\n",
        "[General]\r\nComentario=sin tipo\r\n",
    };
    for (const char* contenido : casos) {
        reabrir();
        fin.reset();
        fin = std::make_unique<FinProgramaGrabado>();
        CargarConfiguracion(*ventana, archivo("danado.vqz", contenido));
        EXPECT_TRUE(mostro(kDanado)) << contenido;
        EXPECT_TRUE(fin->terminado()) << contenido;
    }
}

// A value the loader cannot use stops it quietly: the heads read whole before it are the job's, and the
// program goes on.
TEST_F(CargarProyecto, AnUnreadableValueStopsTheLoadQuietly) {
    struct Caso {
        const char* contenido;
        std::size_t cabezas;
    };
    // The expected heads show how far the load got. A missing Cabezas or Cabezas=dos gives none.
    // With two heads, a bad Grados in head 1 keeps head 0 only, while a bad Max in head 0 keeps
    // nothing. Min=1x fails though it starts with a digit. The ESPECIAL section adds one head
    // whether its Max is 12 or -1, but a bad Min there drops it.
    const Caso casos[] = {
        {"[General]\r\nTipo=Numerico\r\n[0]\r\nNombre=a\r\n", 0},
        {"[General]\r\nTipo=Numerico\r\nCabezas=dos\r\n", 0},
        {"[General]\r\nTipo=Numerico\r\nCabezas=2\r\n[0]\r\nNombre=a\r\nMax=5\r\n[1]\r\nNombre=b\r\nGrados=x\r\n", 1},
        {"[General]\r\nTipo=Numerico\r\nCabezas=2\r\n[0]\r\nNombre=a\r\nMax=abc\r\n", 0},
        {"[General]\r\nTipo=Numerico\r\nCabezas=1\r\n[0]\r\nNombre=a\r\nMin=1x\r\n", 0},
        {"[General]\r\nTipo=Numerico\r\nCabezas=1\r\n[0]\r\nNombre=a\r\nsalto=q\r\n", 0},
        {"[General]\r\nTipo=Numerico\r\nCabezas=1\r\n[0]\r\nNombre=a\r\nCifras=cuatro\r\n", 0},
        {"[General]\r\nTipo=Numerico\r\nCabezas=1\r\n[0]\r\nNombre=a\r\n[ESPECIAL]\r\nNombre=<ESPECIAL>\r\nMax=12\r\n",
         2},
        {"[General]\r\nTipo=Numerico\r\nCabezas=1\r\n[0]\r\nNombre=a\r\n[ESPECIAL]\r\nNombre=<ESPECIAL>\r\nMax=-1\r\n",
         2},
        {"[General]\r\nTipo=Numerico\r\nCabezas=1\r\n[0]\r\nNombre=a\r\n[ESPECIAL]\r\nNombre=<ESPECIAL>\r\nMin=x\r\n",
         1},
    };
    for (const Caso& k : casos) {
        reabrir();
        fin.reset();
        fin = std::make_unique<FinProgramaGrabado>();
        guion->limpiar();
        CargarConfiguracion(*ventana, archivo("suelto.vqz", k.contenido));
        // No message and no program end: the stop is silent.
        EXPECT_TRUE(guion->mostrados().empty()) << k.contenido;
        EXPECT_FALSE(fin->terminado()) << k.contenido;
        EXPECT_EQ(e().mCabezas.size(), k.cabezas) << k.contenido;
        // The second list mirrors the job's heads one to one, and no slot is left holding an empty
        // pointer.
        EXPECT_EQ(c<McListBox>("lista2")->ListCount(), int(k.cabezas)) << k.contenido;
        for (const CabezaPtr& h : e().mCabezas) {
            EXPECT_TRUE(h) << k.contenido;
        }
    }
}

TEST_F(CargarProyecto, ValuesAppliedOnlyWhenTheyAreNumbers) {
    // Under this locale the comma is the decimal separator, so PosX=12.5 only reads as 12.5 if the
    // loader does not use the number locale.
    setLocaleNumeros(QLocale(QLocale::Spanish, QLocale::Spain));
    const QString ruta = archivo("suelto.vqz", "[General]\r\nTipo=Numerico\r\nCabezas=1\r\nMacro Tipo=9\r\n"
                                               "Macro Incremento=x\r\nMacro Opci\xF3n=7\r\n"
                                               "[0]\r\nNombre=a\r\nMin=1\r\nMax=2\r\nPosX=12.5\r\nPosY=abc\r\n"
                                               "Cifras=\r\nReemplazo=|\r\n");
    e().mArchivo = ruta;
    c<QLineEdit>("txSalto")->setText("3");
    CargarConfiguracion(*ventana, ruta);
    // The locale is restored before the assertions, so a failing ASSERT cannot leave it changed
    // for later tests.
    restaurarLocaleNumeros();
    EXPECT_FALSE(fin->terminado()) << guion->mostrados().size();
    ASSERT_EQ(e().mCabezas.size(), 1u);
    EXPECT_DOUBLE_EQ(e().mCabezas[0]->posX(), 12.5); // written where the point is the decimal separator
    EXPECT_DOUBLE_EQ(e().mCabezas[0]->posY(), 0);
    // A value that is not a number leaves the head's default: PosY=abc gives 0 and an empty Cifras
    // gives 4; Reemplazo=| is stored as a space.
    EXPECT_EQ(e().mCabezas[0]->cifras(), 4);
    EXPECT_EQ(e().mCabezas[0]->reemplazo(), " ");
    // Macro Tipo=9 is outside the combo's entries, so no type is selected; Macro Incremento=x
    // leaves the 3 typed before the load.
    EXPECT_EQ(c<QComboBox>("cboTipo")->currentIndex(), -1);
    EXPECT_EQ(c<QLineEdit>("txSalto")->text(), "3");
    EXPECT_TRUE(c<QRadioButton>("Option3", 0)->isChecked()); // 7 is no placement: the choice stays
    EXPECT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), 1);   // no Modo: the manual tab
    // The loaded heads complete step 2; step 1 is still the one shown.
    EXPECT_TRUE(ventana->paso2().isComplete());
}

TEST_F(CargarProyecto, HeadsLinesAndCopies) {
    const QString ruta =
        archivo("trabajo.vqz", "[General]\r\nTipo=Numerico\r\nSentido=True\r\nModo=Serie\r\nMacro Tipo=0\r\n"
                               "Macro Valor Inicial=A\r\nMacro Texto Antes=S\r\nMacro Texto Despues=-\r\n"
                               "Macro Opci\xF3n=2\r\nCabezas=2\r\nPaginas=3\r\nComentario=nota\r\nSalto=4\r\n"
                               "[0]\r\nNombre=Uno\r\nMin=1\r\nMax=3\r\nAntes=N\r\nDespues=.\r\nTextoMacro=A\r\n"
                               "Reemplazo=0\r\nCifras=4\r\n"
                               "[1]\r\nNombre=Dos\r\nMin=10\r\nMax=8\r\nReemplazo=|\r\nCifras=3\r\n"
                               "[ESPECIAL]\r\nNombre=<ESPECIAL>\r\nMax=1\r\nMin=1\r\nEspecial=|Cliente|Copia\r\n");
    e().mArchivo = ruta;
    CargarConfiguracion(*ventana, ruta);
    ASSERT_FALSE(fin->terminado());
    ASSERT_EQ(e().mCabezas.size(), 3u);
    EXPECT_EQ(e().mExtension, "vqz");
    EXPECT_TRUE(e().mSentido);
    // Modo=Serie selects the first tab, Salto fills Text3 and Comentario fills Text2.
    EXPECT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), 0);
    EXPECT_EQ(c<QLineEdit>("Text3")->text(), "4");
    EXPECT_EQ(c<QPlainTextEdit>("Text2")->toPlainText(), "nota");
    EXPECT_EQ(c<QLineEdit>("txInic")->text(), "A");
    EXPECT_TRUE(c<QRadioButton>("Option3", 2)->isChecked());
    // The series settings are the job's; the boxes show them and each change of a box is kept.
    EXPECT_EQ(e().mSerie.pestana, 0);
    EXPECT_EQ(e().mSerie.valorInicial, "A");
    EXPECT_EQ(e().mSerie.textoAntes, "S");
    EXPECT_EQ(e().mSerie.textoDespues, "-");
    EXPECT_EQ(e().mSerie.colocacion, 2);
    // Typing into the box and clicking a choice both write into mSerie at once.
    c<QLineEdit>("txSerie1")->clear();
    QTest::keyClicks(c<QLineEdit>("txSerie1"), "N");
    c<QRadioButton>("Option3", 0)->setChecked(true);
    // The heads hold values over every page: the change of tab is refused, and the job keeps the tab shown.
    c<QTabBar>("TabStrip1")->setCurrentIndex(1);
    EXPECT_EQ(e().mSerie.textoAntes, "N");
    EXPECT_EQ(e().mSerie.colocacion, 0);
    EXPECT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), 0);
    EXPECT_EQ(e().mSerie.pestana, 0);
    ASSERT_EQ(c<McListBox>("lista2")->ListCount(), 3);
    // Each line is the name, a tab, then the first and last values built as Antes, series text
    // before, TextoMacro, series text after, the number padded to Cifras with the Reemplazo
    // character, the series part again, and Despues. For Uno that is N+SA-+0001+SA-+. and for Dos,
    // with no TextoMacro and padding by spaces to three, S-+' 10'+S-. Min 10 above Max 8 is shown
    // unchanged.
    EXPECT_EQ(c<McListBox>("lista2")->List(0), ExpandTabs("Uno\t (NSA-0001SA-. | NSA-0003SA-.) "));
    EXPECT_EQ(c<McListBox>("lista2")->List(1), ExpandTabs("Dos\t (S- 10S- | S-  8S-) "));
    EXPECT_EQ(c<McListBox>("lista2")->List(2), "<ESPECIAL>");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c<McListBox>("lista2")->ListIcon(i), 1);
    }
    EXPECT_TRUE(c<QRadioButton>("Option4", 1)->isChecked());
    // The Especial value starts with the separator, so it splits into an empty first label and two
    // more; two copies are counted and Option4(1) is checked.
    EXPECT_EQ(e().mCopias.cantidad, 2);
    EXPECT_EQ(c<QLineEdit>("Text1", 1)->text(), "Copia");
    EXPECT_EQ(e().mCopias.etiquetas, (QStringList{"", "Cliente", "Copia"}));
    EXPECT_TRUE(ventana->paso2().isComplete());
}

// The file's series settings are the job's: each box shows the state's value. A type without a start of its
// own starts at the type's first character, as choosing it does.
TEST_F(CargarProyecto, TheSeriesSettingsAreTheJobsAndTheBoxesShowThem) {
    struct Caso {
        QByteArray general;
        int tipo;
        const char* inicio;
        const char* antes;
        const char* despues;
        const char* incremento;
        int colocacion;
        const char* posiciones[4]; // X, Y, increment X, increment Y
    };
    // Case 1 has no start value, so it gets 0, the first character of type 2, and positions of 0.
    // Case 2's seven-character start is cut to its first five, QRSTU, and, lacking Macro
    // Incremento, its increment is 1.
    const Caso casos[] = {
        {"Macro Tipo=2\r\nMacro Opci\xF3n=1\r\nMacro Incremento=2\r\n", 2, "0", "", "", "2", 1, {"0", "0", "0", "0"}},
        {"Macro Tipo=1\r\nMacro Valor Inicial=QRSTUVW\r\nMacro Texto Antes=S\r\nMacro Texto Despues=-\r\n"
         "Macro Opci\xF3n=0\r\nMacro Posici\xF3n X=12.5\r\nMacro Posici\xF3n Y=3\r\n"
         "Macro Incremento X=1.5\r\nMacro Incremento Y=-2\r\n",
         1,
         "QRSTU",
         "S",
         "-",
         "1",
         0,
         {"12.5", "3", "1.5", "-2"}},
    };
    for (const Caso& k : casos) {
        reabrir();
        const QString ruta = archivo("serie.vqz", "[General]\r\nTipo=Numerico\r\nModo=Serie\r\n" + k.general +
                                                      "Cabezas=1\r\nPaginas=2\r\n[0]\r\nNombre=Uno\r\n");
        e().mArchivo = ruta;
        CargarConfiguracion(*ventana, ruta);
        ASSERT_FALSE(fin->terminado()) << k.general.constData();
        const SerieTrabajo& s = e().mSerie;
        EXPECT_EQ(s.tipo, k.tipo) << k.general.constData();
        EXPECT_EQ(c<QComboBox>("cboTipo")->currentIndex(), k.tipo);
        EXPECT_EQ(s.colocacion, k.colocacion);
        EXPECT_TRUE(c<QRadioButton>("Option3", k.colocacion)->isChecked());
        // Each box is paired with the state field it shows, so one loop checks that state and box
        // agree with the expected text.
        const std::pair<const char*, const QString*> cajas[] = {
            {"txInic", &s.valorInicial}, {"txSerie1", &s.textoAntes}, {"txSerie2", &s.textoDespues},
            {"txSalto", &s.incremento},  {"txPosX", &s.posX},         {"txPosY", &s.posY},
            {"txIncX", &s.incX},         {"txIncY", &s.incY},
        };
        const char* esperados[] = {k.inicio,        k.antes,         k.despues,       k.incremento,
                                   k.posiciones[0], k.posiciones[1], k.posiciones[2], k.posiciones[3]};
        for (size_t i = 0; i < std::size(cajas); ++i) {
            EXPECT_EQ(*cajas[i].second, esperados[i]) << cajas[i].first << " " << k.general.constData();
            EXPECT_EQ(c<QLineEdit>(cajas[i].first)->text(), esperados[i]) << cajas[i].first;
        }
        // A type chosen opens the series' boxes.
        EXPECT_TRUE(c<QLineEdit>("txInic")->isEnabled());
    }
}

TEST_F(CargarProyecto, TextTable) {
    const QString ruta = archivo("tabla.wqz", "[General]\r\nTipo=Texto\r\nSentido=Verdadero\r\nCabezas=3\r\n"
                                              "Paginas=4\r\n[0]\r\nNombre=A\r\n[1]\r\nNombre=B\r\n[2]\r\nNombre=C\r\n"
                                              "[Grid]\r\nfila 1=a\\b\\c\r\nfila 2=x\r\nfila 4=1\\2\\3\\4\\5\r\n");
    elegir(ruta);
    CargarConfiguracion(*ventana, ruta);
    GrillaTexto* g = c<GrillaTexto>("Grid1");
    EXPECT_EQ(e().mExtension, "wqz");
    // Verdadero reads as true, as True does.
    EXPECT_TRUE(e().mSentido);
    // Four pages and three heads make five rows, the first holding the head names, by three
    // columns.
    ASSERT_EQ(g->Rows(), 5);
    ASSERT_EQ(g->Cols(), 3);
    EXPECT_EQ(g->TextMatrix(0, 2), "C");
    // Cells split at the backslash. A short row is padded with empty cells, and the missing fila 3
    // stays empty. The row with five values fills the first two columns and puts its last value,
    // 5, in the third.
    const QStringList esperadas[] = {{"a", "b", "c"}, {"x", "", ""}, {"", "", ""}, {"1", "2", "5"}};
    for (int r = 1; r <= 4; ++r) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(g->TextMatrix(r, k), esperadas[r - 1].at(k)) << r << "," << k;
        }
    }
    // After loading, the cursor sits on the first data cell, the table is shown in place of the
    // edit box, and both loading flags are cleared.
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 0);
    EXPECT_FALSE(g->isHidden());
    EXPECT_TRUE(c<QuillEditHost>("txtEdit")->isHidden());
    EXPECT_FALSE(e().mCargando);
    EXPECT_FALSE(e().mCargandoGrilla);
    EXPECT_EQ(e().mCabezas.size(), 3u);
}

TEST_F(CargarProyecto, ARowOfThreeCellsSharesTheWidth) {
    const QString ruta = archivo("ancho.wqz", "[General]\r\nTipo=Texto\r\nCabezas=3\r\nPaginas=1\r\n[0]\r\nNombre=A\r\n"
                                              "[1]\r\nNombre=B\r\n[2]\r\nNombre=C\r\n[Grid]\r\nfila 1=a\\b\\c\r\n");
    elegir(ruta);
    int32_t cabezas = 3;
    int32_t paginas = 1;
    // The table is loaded directly with the counts passed in, without CargarConfiguracion.
    CargarGrilla(*ventana, cabezas, paginas, ruta);
    // CLng rounds a third of the table's width to whole pixels, e.g. a 301-pixel table gives 100;
    // each column may differ from it by up to 15.
    const double tercio = CLng(c<GrillaTexto>("Grid1")->Width() / 3.0);
    for (int k = 0; k < 3; ++k) {
        // The table keeps widths in whole pixels.
        EXPECT_NEAR(c<GrillaTexto>("Grid1")->ColWidth(k), tercio, 15) << k;
    }
}

// 40000 is above 32767, the largest 16-bit signed value, so the table must hold all 40001 rows,
// header included, with the text at both ends.
TEST_F(CargarProyecto, ATableOfMoreThanThirtyTwoThousandRowsStaysWhole) {
    QByteArray contenido = "[General]\r\nTipo=Texto\r\nCabezas=1\r\nPaginas=40000\r\n[0]\r\nNombre=A\r\n[Grid]\r\n";
    contenido += "fila 1=primera\r\nfila 40000=ultima\r\n";
    const QString ruta = archivo("larga.wqz", contenido);
    elegir(ruta);
    int32_t cabezas = 1;
    int32_t paginas = 40000;
    CargarGrilla(*ventana, cabezas, paginas, ruta);
    ASSERT_EQ(c<GrillaTexto>("Grid1")->Rows(), 40001);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 0), "primera");
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(40000, 0), "ultima");
}

} // namespace
