/*
 * Drives the wizard's final step through Paso3 and Paso4, each built on a bare panel, with the
 * fixture playing the main window through the callback sets it gives each page. SetUp gives the
 * job one head "A", two marked preview rows and a three-by-two text grid. Each test then sets only
 * the destination, the project-file box and the scripted answers before calling ct_Final. The
 * checks cover the merge and project files written, the remembered destination setting, the recent
 * list, the boxes shown, and whether Finish stays enabled or the window is asked to close.
 */
#include "app/paso4/PasoFinal.h"
#include "app/paso3/DescribirTrabajo.h"
#include "app/paso3/Paso3.h"
#include "app/paso3/PreviaRegistros.h"
#include "app/paso4/ListaRecientes.h"
#include "app/paso4/OpcionesDestino.h"
#include "app/paso4/Paso4.h"
#include "app/principal/DisenoMain.h"
#include "core/base/AppFolders.h"
#include "core/base/IniFile.h"
#include "core/base/Lenguaje.h"
#include "core/proyecto/LectorProyecto.h"
#include "core/proyecto/Recientes.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"
#include "platform/MsgBox.h"
#include "platform/Registro.h"
#include "support/CarpetaTemporal.h"
#include "support/DiscoLleno.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The pages of steps 3 and 4 on their own panels, with the window's side played by the fixture.
class PasoFinal : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored data is cleared first, so the remembered settings and the recent list start empty
        // in every test.
        CarpetaTemporal::limpiarDatos();
        setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
        CabezaPtr a = NuevaCabezaVacia();
        a->setNombre(QStringLiteral("A"));
        estado.mCabezas = {a};
        estado.mCampos = {{QStringLiteral("A")}};
        estado.mPreviaPrincipal = true;
        estado.mExtension = QStringLiteral("vqz");
        PrepararListaPrevia(LWPrevia, estado, {QStringLiteral("A")}, false);
        for (const char* t : {"001", "002"}) {
            // The row key is "00000" followed by the digit one past the current row count. On a
            // list that starts empty the two rows get 000001 and 000002, with "001" and "002" as
            // the value under head A.
            const int i = LWPrevia.agregar(QStringLiteral("00000") + QChar(u'0' + LWPrevia.cantidad() + 1));
            LWPrevia.setSubItem(i, 1, QString::fromLatin1(t));
            LWPrevia.setMarcado(i, true);
        }
        // Row 0 holds the headers N and C. Of the two data rows only (1,0) "a" and (2,1) "d" are
        // filled, so each data row has one empty cell.
        Grid1.setRows(3);
        Grid1.setCols(2);
        Grid1.setTextMatrix(0, 0, QStringLiteral("N"));
        Grid1.setTextMatrix(0, 1, QStringLiteral("C"));
        Grid1.setTextMatrix(1, 0, QStringLiteral("a"));
        Grid1.setTextMatrix(2, 1, QStringLiteral("d"));
        recientes.PrepararListaRecientes(QString());
        // Finish as the wizard shows it: it follows each answer the page gives.
        finHabilitado = true;
        // finHabilitado is rewritten only when the page emits completeChanged. A test that still
        // sees true learns either that no signal came or that puedeTerminar answered true.
        QObject::connect(&paso4, &PaginaAsistente::completeChanged, [this] { finHabilitado = paso4.puedeTerminar(); });
    }
    // The bare-name test writes into the documents folder rather than the temporary one, so that
    // folder is removed after each test.
    void TearDown() override { QDir(CarpetaDocumentos()).removeRecursively(); }

    // Checking the text option makes both callback sets report a text job, and wqz is the
    // extension the project file then takes.
    void textoDinamico() {
        opcionTexto.setChecked(true);
        estado.mExtension = QStringLiteral("wqz");
    }
    // Reads back the destination text that ct_Final stores in the settings.
    QString plantilla() const {
        return GetSetting(QStringLiteral("Brennix"), QStringLiteral("orvelle"), QStringLiteral("Plantilla"));
    }
    // Built after ct_Final, so txPath already holds the completed path that the question quotes.
    QString preguntaCierre() const {
        return Mensaje(QStringLiteral("Msg007")) + u' ' + txPath.text() + QStringLiteral("\r\n") +
               Mensaje(QStringLiteral("Msg008"));
    }
    void ct_Final() { paso4.ct_Final(); }

    // Each page finds its panel by the name "fr" and the control index, 3 or 4.
    static PictureBox* panel(PictureBox& p, int indice) {
        p.setObjectName(QStringLiteral("fr"));
        setIndiceControl(&p, indice);
        return &p;
    }
    Paso3::Llamadas llamadasPrevia() {
        Paso3::Llamadas l;
        l.mostrarEstado = [this](const QString& t) { lbEstado.setText(t); };
        l.proyectoTexto = [this] { return opcionTexto.isChecked(); };
        return l;
    }
    Paso4::Llamadas llamadasDestino() {
        Paso4::Llamadas l;
        l.mostrarEstado = [this](const QString& t) { lbEstado.setText(t); };
        l.proyectoTexto = [this] { return opcionTexto.isChecked(); };
        l.grilla = [this] { return &Grid1.modelo(); };
        l.cerrarVentana = [this] { ++cierres; };
        l.previa = [this] { return paso3.previa(); };
        l.registrosPrincipal = [this] { return paso3.registrosPrincipal(); };
        // For a text job the description counts heads and pages from the grid: 2 columns and 3 − 1
        // = 2 data rows. Otherwise it uses one head and two pages, matching the two preview rows.
        l.describirTrabajo = [this] {
            const bool texto = opcionTexto.isChecked();
            AjustesGenerales ajustes;
            ajustes.cabezas.leer(QString::number(texto ? Grid1.Cols() : 1));
            ajustes.paginas.leer(QString::number(texto ? Grid1.Rows() - 1 : 2));
            return DescribirTrabajo(estado, ajustes, ElegirFormaProyecto(estado), paso3.marcasProyecto(),
                                    &Grid1.modelo());
        };
        return l;
    }
    // Looks up a control by name under a panel and reports a missing one by its name.
    template <typename T> static T& control(PictureBox& raiz, const char* nombre) {
        T* encontrado = buscarControl<T>(&raiz, QString::fromLatin1(nombre));
        EXPECT_TRUE(encontrado) << nombre;
        return *encontrado;
    }

    // Members are built in declaration order. The panels and callback sources come before the
    // pages, and the control references come after the pages, which create those named controls on
    // their panels.
    CarpetaTemporal dir;
    EstadoTrabajo estado;
    QRadioButton opcionTexto;
    QLabel lbEstado;
    GrillaTexto Grid1;
    PictureBox fr3, fr4;
    Paso3 paso3{panel(fr3, 3), estado, llamadasPrevia(), ConstruirFilasDiseno};
    Paso4 paso4{panel(fr4, 4), estado, llamadasDestino(), ConstruirFilasDiseno};
    QLineEdit& txPath = control<QLineEdit>(fr4, "txPath");
    QCheckBox& Check3 = control<QCheckBox>(fr4, "Check3");
    ListaReporte& LWPrevia = control<ListaReporte>(fr3, "LWPrevia");
    ListaReporte& ListView1 = control<ListaReporte>(fr4, "ListView1");
    ListaRecientes& recientes = paso4.recientes();
    // Stands in for the real message boxes. The answer set with responder is what a box returns,
    // and mostrados lists the boxes shown with their text, title and style.
    MsgBoxGuion cajas;
    bool finHabilitado = true;
    int cierres = 0;
};

} // namespace

// With the project box checked, a bare name is placed in the documents folder with .txt added, and
// the project file goes beside it with the job's extension. The setting keeps the text as typed.
// Only the close question appears, and answering No leaves the window open and Finish disabled.
TEST_F(PasoFinal, BareNameIsCompletedAndBothFilesAreWrittenSideBySide) {
    Check3.setChecked(true);
    txPath.setText(QStringLiteral("plantilla"));
    cajas.responder(vbNo);
    ct_Final();
    const QString destino = QDir(CarpetaDocumentos()).filePath(QStringLiteral("plantilla.txt"));
    const QString proyecto = QDir(CarpetaDocumentos()).filePath(QStringLiteral("plantilla.vqz"));
    EXPECT_EQ(plantilla(), QStringLiteral("plantilla")); // as the user left it
    EXPECT_EQ(txPath.text(), destino);
    // The merge file is the head count 1, then the head name, then each marked record's value,
    // each value wrapped in backslashes.
    EXPECT_EQ(leerArchivo(destino), QByteArray("1\r\n\\A\\\r\n\\001\\\r\n\\002\\\r\n"));
    EXPECT_EQ(estado.mArchivo, proyecto);
    EXPECT_EQ(LeerArchivoProyecto(proyecto).marcas, std::vector<MarcaGuardada>(2, MarcaGuardada::Si));
    ASSERT_EQ(cajas.mostrados().size(), 1u);
    EXPECT_EQ(cajas.mostrados()[0].texto, preguntaCierre());
    EXPECT_EQ(cajas.mostrados()[0].estilo, vbYesNo | vbInformation);
    EXPECT_FALSE(finHabilitado);
    EXPECT_EQ(cierres, 0);
    // Row 1, sub item 1 of the recent list shows the written file's name.
    ASSERT_EQ(ListView1.cantidad(), 1); // No reloads the recent list
    EXPECT_EQ(ListView1.subItem(1, 1), QStringLiteral("plantilla.txt"));
}

// Answering Yes calls cerrarVentana once. The project file takes the destination's base name with
// vqz.
TEST_F(PasoFinal, YesClosesTheWindow) {
    Check3.setChecked(true);
    txPath.setText(dir.ruta(QStringLiteral("lista.txt")));
    cajas.responder(vbYes);
    ct_Final();
    EXPECT_EQ(cierres, 1);
    EXPECT_TRUE(QFile::exists(dir.ruta(QStringLiteral("lista.vqz"))));
}

// Only bare names move into the documents folder. With the project file wanted, .txt is added when
// no extension is given, while an upper-case .TXT or a .csv is kept as written. Without it, a bare
// name gets no extension. "/datos/lista" keeps its folder but still gets .txt.
TEST_F(PasoFinal, DestinationCompletion) {
    const QString docs = CarpetaDocumentos() + u'/';
    struct Caso {
        const char* texto;
        bool proyecto;
        QString esperado;
    };
    const Caso casos[] = {
        {"plantilla", true, docs + "plantilla.txt"},
        {"LISTA.TXT", true, docs + "LISTA.TXT"},
        {"lista.csv", true, docs + "lista.csv"},
        {"plantilla", false, docs + "plantilla"},
        {"/datos/lista", true, "/datos/lista.txt"},
        {"sub/lista.txt", true, "sub/lista.txt"}, // holds a folder: not a bare name
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(CompletarDestino(QString::fromUtf8(k.texto), k.proyecto), k.esperado) << k.texto;
    }
}

// A .csv destination writes the head row, then each value followed by a comma. The project file
// still swaps the extension for vqz.
TEST_F(PasoFinal, CsvDestinationWritesTheCsvLayout) {
    Check3.setChecked(true);
    txPath.setText(dir.ruta(QStringLiteral("lista.csv")));
    cajas.responder(vbNo);
    ct_Final();
    EXPECT_EQ(leerArchivo(dir.ruta(QStringLiteral("lista.csv"))), QByteArray("A\r\n001,\r\n002,\r\n"));
    EXPECT_TRUE(QFile::exists(dir.ruta(QStringLiteral("lista.vqz"))));
}

// With txPath empty, ct_Final only stores the empty text over the earlier "x". No box is shown and
// Finish stays enabled.
TEST_F(PasoFinal, EmptyDestinationOnlyRemembersIt) {
    SaveSetting(QStringLiteral("Brennix"), QStringLiteral("orvelle"), QStringLiteral("Plantilla"), QStringLiteral("x"));
    ct_Final();
    EXPECT_EQ(plantilla(), QString());
    EXPECT_TRUE(cajas.mostrados().empty());
    EXPECT_TRUE(finHabilitado);
}

// Without the project box "plantilla" gets no extension. The writer refuses a name that is neither
// .txt nor .csv with Msg068 and the two patterns, and Finish ends disabled.
TEST_F(PasoFinal, WithoutProjectFileANameWithoutExtensionIsRefusedByTheWriter) {
    txPath.setText(QStringLiteral("plantilla"));
    ct_Final();
    ASSERT_EQ(cajas.mostrados().size(), 1u);
    EXPECT_EQ(cajas.mostrados()[0].texto, Mensaje(QStringLiteral("Msg068")) + QStringLiteral(" *.txt o *.csv"));
    EXPECT_FALSE(finHabilitado);
}

// A numeric job without a project file still asks to close, but writes no vqz and adds nothing to
// the recent files.
TEST_F(PasoFinal, WithoutProjectFileANumericJobAsksToClose) {
    txPath.setText(dir.ruta(QStringLiteral("lista.txt")));
    cajas.responder(vbNo);
    ct_Final();
    ASSERT_EQ(cajas.mostrados().size(), 1u);
    EXPECT_EQ(cajas.mostrados()[0].texto, preguntaCierre());
    EXPECT_FALSE(QFile::exists(dir.ruta(QStringLiteral("lista.vqz"))));
    EXPECT_TRUE(LeerRecientes().empty());
}

// The folder "no" does not exist, so the write fails. Msg010 is the only box, Finish stays enabled
// for another try, and neither a project file nor a recent entry is made.
TEST_F(PasoFinal, FailedWriteIsReportedOnceAndFinishCanBeRetried) {
    Check3.setChecked(true);
    txPath.setText(dir.ruta(QStringLiteral("no/lista.txt")));
    ct_Final();
    ASSERT_EQ(cajas.mostrados().size(), 1u);
    EXPECT_EQ(cajas.mostrados()[0].texto, Mensaje(QStringLiteral("Msg010")));
    EXPECT_TRUE(finHabilitado);
    EXPECT_FALSE(QFile::exists(dir.ruta(QStringLiteral("no/lista.vqz"))));
    EXPECT_TRUE(LeerRecientes().empty());
}

// Declining to overwrite an existing merge file ends the step: no close question follows and the
// old content stays.
TEST_F(PasoFinal, DeclinedQuestionsShowNothingMore) {
    Check3.setChecked(true);
    const QString destino = dir.escribir(QStringLiteral("lista.txt"), "viejo");
    txPath.setText(destino);
    cajas.responder(vbNo); // the writer's overwrite question
    ct_Final();
    EXPECT_EQ(cajas.mostrados().size(), 1u);
    EXPECT_EQ(leerArchivo(destino), QByteArray("viejo"));
}

// The merge file is written before the project file is asked about. Keeping the old project file
// shows Msg009 after the overwrite question and leaves Finish enabled.
TEST_F(PasoFinal, AKeptProjectFileIsSaidNotSavedAndFinishStaysUsable) {
    Check3.setChecked(true);
    txPath.setText(dir.ruta(QStringLiteral("lista.txt")));
    dir.escribir(QStringLiteral("lista.vqz"), "viejo");
    cajas.responder(vbNo); // the project file's overwrite question
    ct_Final();
    ASSERT_EQ(cajas.mostrados().size(), 2u);
    EXPECT_EQ(cajas.mostrados()[0].titulo, QStringLiteral("Archivo existente!"));
    EXPECT_EQ(cajas.mostrados()[1].texto, Mensaje(QStringLiteral("Msg009")));
    EXPECT_EQ(leerArchivo(dir.ruta(QStringLiteral("lista.vqz"))), QByteArray("viejo"));
    EXPECT_TRUE(QFile::exists(dir.ruta(QStringLiteral("lista.txt"))));
    EXPECT_TRUE(finHabilitado);
}

TEST_F(PasoFinal, FailedProjectFileShowsMsg009) {
    Check3.setChecked(true);
    txPath.setText(dir.ruta(QStringLiteral("lista.txt")));
    dir.escribir(QStringLiteral("lista.vqz"), "viejo");
    cajas.responder(vbYes); // the project file's overwrite question
    {
        // The inner scope lifts the disk limit before the checks read the files.
        DiscoLleno lleno(64); // room for the merge file, not for the project file
        ct_Final();
    }
    ASSERT_EQ(cajas.mostrados().size(), 2u);
    EXPECT_EQ(cajas.mostrados()[1].texto, Mensaje(QStringLiteral("Msg009")));
    EXPECT_TRUE(QFile::exists(dir.ruta(QStringLiteral("lista.txt")))); // the merge file stays written
    EXPECT_EQ(leerArchivo(dir.ruta(QStringLiteral("lista.vqz"))), QByteArray("viejo"));
    EXPECT_TRUE(LeerRecientes().empty());
}

// A text job writes the backslash layout even to a .csv name. The column count 2 comes first, then
// the header row and both data rows, with each cell in backslashes.
TEST_F(PasoFinal, TextJobWithoutProjectFileSaysItWasWrittenAndAsksToClose) {
    textoDinamico();
    txPath.setText(dir.ruta(QStringLiteral("lista.csv")));
    cajas.responder(vbNo);
    ct_Final();
    ASSERT_EQ(cajas.mostrados().size(), 1u);
    EXPECT_EQ(cajas.mostrados()[0].texto, preguntaCierre());
    // Each empty grid cell is written as the single byte 0xA0.
    EXPECT_EQ(leerArchivo(dir.ruta(QStringLiteral("lista.csv"))),
              QByteArray("2\r\n\\N\\\\C\\\r\n\\a\\\\\xA0\\\r\n\\\xA0\\\\d\\\r\n"));
}

// With the project file, a text job saves the grid's rows below the header into the wqz file and
// adds one recent entry, yet ListView1 stays empty.
TEST_F(PasoFinal, TextJobWithProjectFileAsksToCloseAndLeavesTheListAsShown) {
    textoDinamico();
    Check3.setChecked(true);
    txPath.setText(dir.ruta(QStringLiteral("lista.txt")));
    cajas.responder(vbNo);
    ct_Final();
    ASSERT_EQ(cajas.mostrados().size(), 1u);
    EXPECT_EQ(cajas.mostrados()[0].texto, preguntaCierre());
    EXPECT_EQ(ListView1.cantidad(), 0);
    const DescripcionTrabajo leido = LeerArchivoProyecto(dir.ruta(QStringLiteral("lista.wqz")));
    EXPECT_TRUE(leido.esTexto());
    EXPECT_EQ(leido.filas, TablaTextos({{"a", ""}, {"", "d"}}));
    EXPECT_EQ(LeerRecientes().size(), 1u);
}
