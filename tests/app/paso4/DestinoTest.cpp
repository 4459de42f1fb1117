/*
 * Exercises the step-four destination helpers: the open and save file dialogs, loading the
 * destination box and its two option checkboxes from the job state, storing those options in the
 * INI file and the registry, and the key and button handlers of the path box. The dialogs are
 * driven by a scripted double that answers each request in turn and records what it was asked to
 * show, so tests check both the returned path and the request. Each test starts from cleared data
 * and the Spanish language file. Teardown restores that file and resets the program folder, so
 * later tests see the default language.
 */
#include "app/paso4/DialogosProyecto.h"
#include "app/paso4/OpcionesDestino.h"
#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/DialogoArchivo.h"
#include "platform/Escritorio.h"
#include "platform/Registro.h"
#include "support/CarpetaTemporal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Section of the configuration INI file that holds the Unicode option; the accented letter is
// written as a Unicode escape.
const QString kConfiguracion = QStringLiteral("Configuraci\u00F3n");

class Destino : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing the data means no recent folder or stored option carries over from an earlier
        // test.
        CarpetaTemporal::limpiarDatos();
        setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
    }
    void TearDown() override {
        setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
        // Resets any program folder a test pointed at its own language files.
        setCarpetaPrograma(QString());
    }
    CarpetaTemporal dir;
    EstadoTrabajo estado;
    // Each elegir or cancelar queues the outcome of the next dialog, and mostrados() lists the
    // requests in the order they were shown.
    DialogoArchivoGuion dialogos;
};

} // namespace

TEST_F(Destino, OpenDialogRemembersTheFolderOfTheChosenFile) {
    const QString elegido = dir.escribir(QStringLiteral("lote.vqz"), "x");
    dialogos.elegir(elegido);
    QString archivo = QStringLiteral("inicial.vqz");
    // On success ABrirArchivo writes the chosen path back into archivo and stores its folder as
    // the recent one under Archivo/Reciente.
    ASSERT_TRUE(ABrirArchivo(nullptr, archivo, estado));
    EXPECT_EQ(archivo, elegido);
    const PeticionDialogo& p = dialogos.mostrados().at(0);
    EXPECT_EQ(p.tipo, PeticionDialogo::Abrir);
    EXPECT_EQ(p.nombreArchivo, QStringLiteral("inicial.vqz")); // first run: the caller's name, current folder
    EXPECT_TRUE(p.carpeta.isEmpty());
    // The filter text is the language description plus both patterns, then a bar and the patterns
    // again; index 2 and the default extension vqz come with it.
    EXPECT_EQ(p.filtro, Mensaje(QStringLiteral("Msg062")) + QStringLiteral(" (*.wqz;*.vqz)|*.wqz;*.vqz"));
    EXPECT_EQ(p.indiceFiltro, 2);
    EXPECT_EQ(p.extension, QStringLiteral("vqz"));
    EXPECT_EQ(p.titulo, Mensaje(QStringLiteral("Msg063")));
    EXPECT_EQ(LeerINI(QStringLiteral("Archivo"), QStringLiteral("Reciente"), RutaConfig()), dir.ruta());

    // The second dialog is cancelled: the call returns false and leaves the caller's name as it
    // was, yet the dialog opened in the folder saved by the first run.
    dialogos.cancelar();
    QString otro = QStringLiteral("otro.vqz");
    EXPECT_FALSE(ABrirArchivo(nullptr, otro, estado));
    EXPECT_EQ(otro, QStringLiteral("otro.vqz"));
    EXPECT_EQ(dialogos.mostrados().at(1).carpeta, dir.ruta()); // opens where it was left
}

TEST_F(Destino, OpenDialogRefusesAFileThatIsNotThere) {
    // The dialog hands back a path to a file that was never written.
    dialogos.elegir(dir.ruta(QStringLiteral("falta.vqz")));
    QString archivo;
    EXPECT_FALSE(ABrirArchivo(nullptr, archivo, estado));
    EXPECT_TRUE(archivo.isEmpty());
    // A refused file leaves archivo empty and stores no recent folder, so the key reads as kVacio.
    EXPECT_EQ(LeerINI(QStringLiteral("Archivo"), QStringLiteral("Reciente"), RutaConfig()), kVacio);
}

TEST_F(Destino, OpenDialogTitleTakesAnEmptyLanguageEntryAsIs) {
    CarpetaTemporal programa;
    QDir().mkpath(programa.ruta(QStringLiteral("Language")));
    // A language file whose Msg063 key is present but blank.
    programa.escribir(QStringLiteral("Language/vqzEsp.ini"), "[MsgBox]\r\nMsg063=\r\n");
    setCarpetaPrograma(programa.ruta());
    const QString elegido = dir.escribir(QStringLiteral("a.vqz"), "x");
    dialogos.elegir(elegido);
    QString archivo;
    ASSERT_TRUE(ABrirArchivo(nullptr, archivo, estado));
    // The blank entry becomes the title as it stands, with no fallback text.
    EXPECT_EQ(dialogos.mostrados().at(0).titulo, QString());
}

TEST_F(Destino, SaveDialogFiltersByLanguage) {
    estado.mNombreProyecto = QStringLiteral("lote");
    dialogos.elegir(dir.ruta(QStringLiteral("salida.csv")));
    QString archivo;
    // The save dialog proposes the project name and writes the chosen path into archivo.
    ASSERT_TRUE(SaveTextControl(nullptr, archivo, estado));
    EXPECT_EQ(archivo, dir.ruta(QStringLiteral("salida.csv")));
    const QString tituloEspanol = Mensaje(QStringLiteral("Msg063"));
    // After switching to the English file, the next dialog has no queued answer, so it returns
    // false and archivo keeps the earlier path.
    setArchivoLenguaje(QStringLiteral("vqzIng.ini"));
    EXPECT_FALSE(SaveTextControl(nullptr, archivo, estado));
    EXPECT_EQ(archivo, dir.ruta(QStringLiteral("salida.csv")));
    const PeticionDialogo& es = dialogos.mostrados().at(0);
    EXPECT_EQ(es.tipo, PeticionDialogo::Guardar);
    EXPECT_EQ(es.filtro, QStringLiteral("Archivos Plantillas de texto (*.txt)|*.txt|Archivos separados por coma "
                                        "(*.csv)|*.csv"));
    EXPECT_EQ(es.indiceFiltro, 1);
    EXPECT_TRUE(es.extension.isEmpty());
    // Save requests set no default extension and no overwrite prompt; index 1 selects the text
    // template filter.
    EXPECT_FALSE(es.avisarSobrescribir);
    EXPECT_EQ(es.nombreArchivo, QStringLiteral("lote"));
    // The title was read before the language switch, so this compares against the Spanish text.
    EXPECT_EQ(es.titulo, tituloEspanol);
    EXPECT_EQ(dialogos.mostrados().at(1).filtro,
              QStringLiteral("Templates files text (*.txt)|*.txt|Separated files by comma (*.csv)|*.csv"));
}

TEST_F(Destino, LoadingStepFourFillsTheDestinationAndOptions) {
    struct Caso {
        const char* nombreProyecto;
        const char* archivo;
        bool nuevo;
        const char* esperado;
    };
    // The box starts as previo in every case. An untitled or empty project name leaves it
    // unchanged. A job with a saved file gets that path with txt in place of its extension.
    // Otherwise the box gets the project name.
    const Caso casos[] = {
        {"Sin t\u00EDtulo", "", true, "previo"},
        {"", "", true, "previo"},
        {"lote", "/trabajos/lote.vqz", false, "/trabajos/lote.txt"},
        {"lote", "", true, "lote"},
        {"lote", "x", false, "lote"}, // a path too short to hold an extension is skipped
    };
    for (const Caso& c : casos) {
        QLineEdit txPath;
        QCheckBox Check3, Check1;
        txPath.setText(QStringLiteral("previo"));
        estado.mNombreProyecto = QString::fromUtf8(c.nombreProyecto);
        estado.mArchivo = QString::fromUtf8(c.archivo);
        CargarDestino(estado, &txPath, &Check3, &Check1, c.nuevo);
        EXPECT_EQ(txPath.text(), QString::fromUtf8(c.esperado)) << c.archivo;
        // Whatever the case, the box ends up enabled.
        EXPECT_TRUE(txPath.isEnabled());
    }
}

TEST_F(Destino, OptionsAreStoredAndReadBack) {
    QLineEdit txPath;
    QCheckBox Check3, Check1;
    QWidget Picture1, Text2;
    // Wiring the handlers to toggled means that setting a box from code runs them, just as a click
    // would.
    QObject::connect(&Check1, &QCheckBox::toggled, [&] { Check1_Click(&Check1); });
    QObject::connect(&Check3, &QCheckBox::toggled, [&] { Check3_Click(&Check3, &Picture1, &Text2); });
    Check1.setChecked(true);
    Check3.setChecked(true);
    // Check1 stores the Unicode option as 1 or 0 in the INI file. Check3 stores si or no under
    // Brennix/orvelle/Guardar, enables Text2 when on, and disables Picture1 and Text2 when off.
    EXPECT_EQ(LeerINI(kConfiguracion, QStringLiteral("Unicode"), RutaConfig()), QStringLiteral("1"));
    EXPECT_EQ(GetSetting(QStringLiteral("Brennix"), QStringLiteral("orvelle"), QStringLiteral("Guardar")),
              QStringLiteral("si"));
    EXPECT_TRUE(Text2.isEnabled());
    Check3.setChecked(false);
    Check1.setChecked(false);
    EXPECT_FALSE(Picture1.isEnabled());
    EXPECT_FALSE(Text2.isEnabled());
    EXPECT_EQ(LeerINI(kConfiguracion, QStringLiteral("Unicode"), RutaConfig()), QStringLiteral("0"));
    EXPECT_EQ(GetSetting(QStringLiteral("Brennix"), QStringLiteral("orvelle"), QStringLiteral("Guardar")),
              QStringLiteral("no"));

    // With both options stored as on, CargarDestino reads them back and checks both boxes.
    SaveSetting(QStringLiteral("Brennix"), QStringLiteral("orvelle"), QStringLiteral("Guardar"), QStringLiteral("si"));
    EscribirINI(kConfiguracion, QStringLiteral("Unicode"), QStringLiteral("1"), RutaConfig());
    CargarDestino(estado, &txPath, &Check3, &Check1, true);
    EXPECT_TRUE(Check3.isChecked());
    EXPECT_TRUE(Check1.isChecked());
    EXPECT_TRUE(Text2.isEnabled()); // setting the box from code ran its handler
}

TEST_F(Destino, PathBoxRules) {
    QWidget ventana;
    QLineEdit txPath(&ventana), siguiente(&ventana);
    // The job's destination follows the box: an empty one cannot be written, any path can, afresh.
    DestinoTrabajo destino;
    destino.escritura = EscrituraDestino::Escrita;
    txPath.setText(QString());
    // The change handler copies the box text into destino.ruta and resets its write state, which
    // is why the test starts from Escrita.
    txPath_Change(&txPath, destino);
    EXPECT_FALSE(destino.puedeEscribirse(QString()));
    txPath.setText(QStringLiteral("a"));
    txPath_Change(&txPath, destino);
    EXPECT_EQ(destino.ruta, QStringLiteral("a"));
    EXPECT_TRUE(destino.puedeEscribirse(QString()));

    // Focus moves only once the window is shown, the box is focused and pending events are
    // processed.
    ventana.show();
    txPath.setFocus();
    QApplication::processEvents();
    int tecla = 13;
    // Key code 13 is consumed (set to 0) and moves focus to the next widget in the window; any
    // other key passes through unchanged.
    txPath_KeyPress(&txPath, tecla);
    EXPECT_EQ(tecla, 0);
    EXPECT_TRUE(siguiente.hasFocus());
    tecla = 'a';
    txPath_KeyPress(&txPath, tecla);
    EXPECT_EQ(tecla, 'a');

    // Text2 consumes codes 13 and 9 and lets 10 and ordinary characters through.
    for (const auto& [entrada, salida] : {std::pair{13, 0}, {9, 0}, {10, 10}, {'x', 'x'}}) {
        int k = entrada;
        Text2_KeyPress(k);
        EXPECT_EQ(k, salida) << entrada;
    }
}

TEST_F(Destino, FolderButtonOpensOnlyWhatExists) {
    // Records the paths the desktop would be asked to open, without opening them.
    AperturaGrabada abiertos;
    QLineEdit txPath;
    txPath.setText(dir.ruta(QStringLiteral("falta.txt")));
    // A path that does not exist opens nothing, while an existing file or folder is opened as
    // given.
    btCarpeta_Click(&txPath);
    EXPECT_TRUE(abiertos.abiertos().isEmpty());
    txPath.setText(dir.escribir(QStringLiteral("hay.txt"), "x"));
    btCarpeta_Click(&txPath);
    txPath.setText(dir.ruta());
    btCarpeta_Click(&txPath);
    EXPECT_EQ(abiertos.abiertos(), (QStringList{dir.ruta(QStringLiteral("hay.txt")), dir.ruta()}));

    // Only one answer is queued, so the second browse is cancelled.
    dialogos.elegir(dir.ruta(QStringLiteral("nuevo.txt")));
    // The browse button puts the chosen path into the box.
    btExaminar_Click(nullptr, estado, &txPath);
    EXPECT_EQ(txPath.text(), dir.ruta(QStringLiteral("nuevo.txt")));
    btExaminar_Click(nullptr, estado, &txPath); // cancelled: unchanged
    EXPECT_EQ(txPath.text(), dir.ruta(QStringLiteral("nuevo.txt")));
}
