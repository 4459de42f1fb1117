#include "support/Usuario.h"

#include "core/base/AppFolders.h"
#include "core/base/ErrorLog.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/proyecto/Recientes.h"
#include "platform/Registro.h"
#include "support/DiscoLleno.h"
#include "support/LecturaNegada.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/McListBox/TextoLista.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

class TrabajoNumerico : public Usuario {
protected:
    // Step 1 of a new numeric job: counts typed, the copies field asked for.
    void paso1(int cabezas, int paginas, bool especial) {
        pulsar(c<QRadioButton>("Option1", 0));
        pulsar(c<QRadioButton>("Option2", 0));
        escribir(c<upDown>("upCabezas"), QString::number(cabezas));
        if (especial) {
            pulsar(c<QCheckBox>("chEspecial"));
        }
        escribir(c<upDown>("upPag"), QString::number(paginas));
        siguiente();
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    }

    // The numbered job of three heads, five pages and two copies, up to its preview with records
    // 4 and 8 unchecked.
    void armarTrabajo() {
        ASSERT_NO_FATAL_FAILURE(paso1(3, 5, true));
        ASSERT_EQ(c<McListBox>("lista2")->ListCount(), 4);
        // Automatic tab: a letter series before the number, blocks of numbers one after the other.
        pulsarPestana(1);
        pulsarPestana(0);
        ASSERT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), 0);
        ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
        ASSERT_EQ(c<McListBox>("lista2")->SelCount(), 1);
        elegirTipoSerie(0);
        ASSERT_EQ(c<QLineEdit>("txInic")->text(), "A");
        escribir(c<QLineEdit>("txSerie1"), "S");
        escribir(c<QLineEdit>("txSerie2"), "-");
        if (c<QCheckBox>("chCifras")->isChecked()) {
            pulsar(c<QCheckBox>("chCifras"));
        }
        escribir(c<upDown>("upMin"), "7");
        ASSERT_EQ(c<upDown>("upTope")->Text(), "11");
        escribir(c<upDown>("upcifras"), "4");
        escribir(c<QLineEdit>("Text3"), "2");
        escribir(c<QLineEdit>("txAntes"), "N");
        pulsar(c<QPushButton>("btSeries"));
        EXPECT_EQ(e().mCabezas[1]->min(), 14);
        EXPECT_EQ(e().mCabezas[2]->max(), 25);

        // Two copies with their own labels.
        ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 3));
        pulsar(c<QRadioButton>("Option4", 1));
        escribir(c<QLineEdit>("Text1", 0), "Cliente");
        escribir(c<QLineEdit>("Text1", 1), "Archivo");
        pulsar(c<QPushButton>("Command1"));
        ASSERT_TRUE(siguienteHabilitado()) << mensajes().toStdString();
        siguiente();
        ASSERT_EQ(paso(), 3) << mensajes().toStdString();
        ASSERT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 10);

        // Runs of three records with one left out between them.
        escribir(c<QLineEdit>("txCada"), "3");
        escribir(c<QLineEdit>("txCada1"), "1");
        pulsar(c<QPushButton>("btSelCada"));
        siguiente();
        ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    }

    bool siguienteHabilitado() { return c<ctAsitente>("ct")->btSiguienteEnabled(); }

    // Finish on a disk with room for `bytes` per file, every question answered Yes; the texts shown.
    QStringList terminarSinLugar(const QString& destino, rlim_t bytes) {
        elegirSalida(destino, false, true);
        guion->limpiar();
        guion->responder(vbYes);
        {
            DiscoLleno lleno(bytes);
            finalizar();
        }
        QStringList textos;
        for (const auto& m : guion->mostrados()) {
            textos << m.texto;
        }
        guion->limpiar();
        return textos;
    }

    QStringList archivos() const { return QDir(carpeta->ruta()).entryList(QDir::Files | QDir::Hidden); }

    // Step 2 of a one-head job: the head numbered from 1 by the series, then the copies applied on the copies
    // row (option k gives k + 1 copies).
    void serieConCopias(int opcionCopias) {
        ASSERT_NO_FATAL_FAILURE(numerarPrimeraCabeza());
        ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 1));
        pulsar(c<QRadioButton>("Option4", opcionCopias));
        pulsar(c<QPushButton>("Command1"));
    }

    static std::vector<bool> marcas(const ListaReporte* lista) {
        std::vector<bool> m;
        for (int i = 1; i <= lista->cantidad(); ++i) {
            m.push_back(lista->marcado(i));
        }
        return m;
    }
};

TEST_F(TrabajoNumerico, AFullDiskKeepsThePreviousTemplateAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(armarTrabajo());
    const QString txt = carpeta->escribir("numerico.txt", "plantilla anterior");
    const QStringList textos = terminarSinLugar(txt, 200); // the merge file takes 369 bytes
    ASSERT_EQ(textos.size(), 2) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos[0].startsWith(Mensaje(QStringLiteral("Msg011"))));
    EXPECT_EQ(textos[1], Mensaje(QStringLiteral("Msg010")));
    EXPECT_EQ(leerArchivo(txt), QByteArray("plantilla anterior"));
    EXPECT_EQ(archivos(), QStringList{"numerico.txt"});
    EXPECT_TRUE(c<ctAsitente>("ct")->btFinalEnabled()) << "Finish may be pressed again";
}

TEST_F(TrabajoNumerico, AFullDiskKeepsTheSettingsAndNotesItInTheErrorLog) {
    ASSERT_NO_FATAL_FAILURE(armarTrabajo());
    // The Unicode option is saved in config.ini as soon as it is clicked.
    QByteArray config = leerArchivo(RutaConfig());
    config += "; " + QByteArray(200, '-') + "\r\n";
    {
        QFile f(RutaConfig());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(config);
    }
    const bool antes = c<QCheckBox>("Check1")->isChecked();
    {
        DiscoLleno lleno(rlim_t(config.size()) - 1); // room for the error log's line only
        pulsar(c<QCheckBox>("Check1"));
    }
    EXPECT_NE(c<QCheckBox>("Check1")->isChecked(), antes);
    EXPECT_EQ(leerArchivo(RutaConfig()), config);
    EXPECT_EQ(LeerINI(QStringLiteral("INI"), QStringLiteral("EscribirINI config.ini"), RutaErrorLog()),
              QStringLiteral("75- Path/File access error"));
    EXPECT_EQ(QDir(CarpetaDatos()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")), QStringList());
}

// Settings files that cannot be read (mode 0200) are never replaced by the one value a change writes; at
// Finish the job's own files are written and the user is told which settings were not kept.
TEST_F(TrabajoNumerico, SettingsThatCannotBeKeptAreToldAfterTheJobIsWritten) {
    ASSERT_NO_FATAL_FAILURE(armarTrabajo());
    const QByteArray recientes("[Archivos]\r\nCantidad=1\r\n[1]\r\nNombre=otro.txt\r\nFecha=01/02/2024\r\n"
                               "Comentario=lote anterior\r\nUbicacion=/home/ana/\r\n");
    {
        QFile f(RutaRecientes());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(recientes);
    }
    EscribirINI(QStringLiteral("Configuraci\u00F3n"), QStringLiteral("Lenguaje"), QStringLiteral("vqzEsp.ini"),
                RutaConfig());
    const QByteArray config = leerArchivo(RutaConfig());
    const QByteArray registro = leerArchivo(RutaRegistro());
    ASSERT_FALSE(config.isEmpty());
    ASSERT_FALSE(registro.isEmpty());
    ASSERT_FALSE(c<QCheckBox>("Check1")->isChecked());
    ASSERT_FALSE(c<QCheckBox>("Check3")->isChecked());
    const QString txt = carpeta->ruta("numerico.txt");
    escribir(c<QLineEdit>("txPath"), txt);
    {
        LecturaNegada sinConfig(RutaConfig());
        LecturaNegada sinRecientes(RutaRecientes());
        LecturaNegada sinRegistro(RutaRegistro());
        ASSERT_TRUE(sinConfig.vigente() && sinRecientes.vigente() && sinRegistro.vigente());
        pulsar(c<QCheckBox>("Check1"));
        pulsar(c<QCheckBox>("Check3"));
        guion->limpiar();
        guion->responder(vbNo);
        finalizar();
    }
    const auto& mostrados = guion->mostrados();
    ASSERT_EQ(mostrados.size(), 2u) << mensajes().toStdString();
    EXPECT_EQ(mostrados[0].texto, Mensaje(QStringLiteral("Msg098")) + "\r\n- " + Mensaje(QStringLiteral("Msg099")) +
                                      "\r\n- " + Mensaje(QStringLiteral("Msg100")) + "\r\n- " +
                                      Mensaje(QStringLiteral("Msg101")) + "\r\n- " + Mensaje(QStringLiteral("Msg102")));
    EXPECT_EQ(mostrados[0].estilo, vbOKOnly | vbExclamation);
    EXPECT_TRUE(mostrados[0].texto.startsWith(QStringLiteral("Los archivos del trabajo se guardaron")));
    EXPECT_TRUE(mostrados[1].texto.startsWith(Mensaje(QStringLiteral("Msg007")))); // then the closing question
    EXPECT_TRUE(QFile::exists(txt));
    EXPECT_TRUE(QFile::exists(carpeta->ruta("numerico.vqz")));
    EXPECT_EQ(leerArchivo(RutaRecientes()), recientes);
    EXPECT_EQ(leerArchivo(RutaConfig()), config);
    EXPECT_EQ(leerArchivo(RutaRegistro()), registro);
    EXPECT_EQ(QDir(CarpetaDatos()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")), QStringList());
}

TEST_F(TrabajoNumerico, AFullDiskKeepsThePreviousProjectAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(armarTrabajo());
    const QString vqz = carpeta->escribir("numerico.vqz", "proyecto anterior");
    const QString txt = carpeta->ruta("numerico.txt");
    // Room for the merge file (369 bytes), not for the project file (884 bytes).
    const QStringList textos = terminarSinLugar(txt, 600);
    ASSERT_EQ(textos.size(), 2) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos[0].startsWith(Mensaje(QStringLiteral("Msg011"))));
    EXPECT_EQ(textos[1], Mensaje(QStringLiteral("Msg009")));
    EXPECT_TRUE(MismosBytes("numerico.txt", txt));
    EXPECT_EQ(leerArchivo(vqz), QByteArray("proyecto anterior"));
    EXPECT_EQ(archivos(), (QStringList{"numerico.txt", "numerico.vqz"}));
}

TEST_F(TrabajoNumerico, NoToReplacingTheProjectSaysItWasNotSavedAndFinishStaysUsable) {
    ASSERT_NO_FATAL_FAILURE(armarTrabajo());
    const QString vqz = carpeta->escribir("numerico.vqz", "proyecto anterior");
    const QString txt = carpeta->ruta("numerico.txt");
    elegirSalida(txt, false, true);
    guion->limpiar();
    guion->responder(vbNo); // keep the old project file
    finalizar();
    const auto& mostrados = guion->mostrados();
    ASSERT_EQ(mostrados.size(), 2u) << mensajes().toStdString();
    EXPECT_TRUE(mostrados[0].texto.startsWith(Mensaje(QStringLiteral("Msg011")) + ' ' + vqz));
    EXPECT_EQ(mostrados[1].texto, Mensaje(QStringLiteral("Msg009")));
    EXPECT_EQ(mostrados[1].estilo, vbOKOnly | vbInformation);
    EXPECT_TRUE(MismosBytes("numerico.txt", txt));
    EXPECT_EQ(leerArchivo(vqz), QByteArray("proyecto anterior"));
    ASSERT_TRUE(c<ctAsitente>("ct")->btFinalEnabled()) << "Finish may be pressed again";

    // The second try replaces both files.
    guion->limpiar();
    guion->responder(vbYes); // the merge file
    guion->responder(vbYes); // the project file
    guion->responder(vbNo);  // the closing question
    finalizar();
    ASSERT_EQ(guion->mostrados().size(), 3u) << mensajes().toStdString();
    EXPECT_TRUE(guion->mostrados()[2].texto.startsWith(Mensaje(QStringLiteral("Msg007"))));
    EXPECT_TRUE(MismosBytes("numerico.txt", txt));
    EXPECT_TRUE(MismosBytes("numerico.vqz", vqz));
}

TEST_F(TrabajoNumerico, BatchesWithCopiesInThreeFormats) {
    ASSERT_NO_FATAL_FAILURE(armarTrabajo());
    const QString txt = carpeta->ruta("numerico.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(txt, false, true));
    EXPECT_TRUE(MismosBytes("numerico.txt", txt));
    EXPECT_TRUE(MismosBytes("numerico.vqz", carpeta->ruta("numerico.vqz")));

    const QString unicode = carpeta->ruta("numerico_u.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(unicode, true, false));
    EXPECT_TRUE(MismosBytes("numerico_u.txt", unicode));

    const QString csv = carpeta->ruta("numerico.csv");
    ASSERT_NO_FATAL_FAILURE(terminar(csv, false, false));
    EXPECT_TRUE(MismosBytes("numerico.csv", csv));
}

TEST_F(TrabajoNumerico, ReopenedFinishesTheSame) {
    ASSERT_NO_FATAL_FAILURE(armarTrabajo());
    const QString txt = carpeta->ruta("numerico.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(txt, false, true));
    const QString proyecto = carpeta->ruta("numerico.vqz");

    // A new run opens the project file with the folder button.
    reiniciar();
    pulsar(c<QRadioButton>("Option1", 1));
    dialogos->elegir(proyecto);
    pulsar(c<QPushButton>("btFolder"));
    EXPECT_EQ(ventana->windowTitle(), "numerico.vqz - Orvelle");
    EXPECT_EQ(c<upDown>("upCabezas")->Text(), "3");
    EXPECT_EQ(c<upDown>("upPag")->Text(), "5");
    ASSERT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    ASSERT_FALSE(fin->terminado()) << mensajes().toStdString();
    ASSERT_EQ(c<McListBox>("lista2")->ListCount(), 4);
    EXPECT_EQ(c<McListBox>("lista2")->List(0), ExpandTabs("Campo1\t (NSA-0007 | NSA-0011) "));
    EXPECT_EQ(c<McListBox>("lista2")->List(3), "<ESPECIAL>");
    procesar(120); // the one-shot timer that completes the entry
    ASSERT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    ASSERT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 10);
    siguiente();
    ASSERT_EQ(paso(), 4);

    const QString otra = carpeta->ruta("reabierto.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(otra, false, true));
    EXPECT_TRUE(MismosBytes("numerico.txt", otra));
    // The project file saved again differs from the first where the loader reads nothing back or the
    // editors show a head: the copies head's series text is not read, the copy labels lose their outer
    // blank, and the step box shows the first head's own step (0) once the head list loads it.
    EXPECT_TRUE(MismosBytes("reabierto.vqz", carpeta->ruta("reabierto.vqz")));
}

TEST_F(TrabajoNumerico, TheProjectIsReadOnceOnOpening) {
    ASSERT_NO_FATAL_FAILURE(armarTrabajo());
    const std::vector<bool> guardadas = marcas(c<ListaReporte>("LWPrevia"));
    ASSERT_EQ(std::count(guardadas.begin(), guardadas.end(), false), 2);
    ASSERT_NO_FATAL_FAILURE(terminar(carpeta->ruta("numerico.txt"), false, true));

    reiniciar();
    pulsar(c<QRadioButton>("Option1", 1));
    dialogos->elegir(carpeta->ruta("numerico.vqz"));
    pulsar(c<QPushButton>("btFolder"));
    ASSERT_EQ(c<McListBox>("lista")->ListCount(), 4);
    // Another program replaces the file once it is open: the job goes on with the file as it was read.
    carpeta->escribir("numerico.vqz", "[General]\r\nTipo=Numerico\r\nCabezas=1\r\nPaginas=10\r\n[0]\r\n"
                                      "Nombre=Otro\r\nMin=1\r\nMax=10\r\n[Grid]\r\ncheck=|N|N|N|N|N|N|N|N|N|N\r\n");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    ASSERT_FALSE(fin->terminado()) << mensajes().toStdString();
    ASSERT_EQ(c<McListBox>("lista2")->ListCount(), 4);
    EXPECT_EQ(c<McListBox>("lista2")->List(0), ExpandTabs("Campo1\t (NSA-0007 | NSA-0011) "));
    EXPECT_EQ(c<McListBox>("lista2")->List(3), "<ESPECIAL>");
    procesar(120);
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    ASSERT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 10);
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), guardadas);
}

TEST_F(TrabajoNumerico, AReopenedCopyWithMoreCopiesCarriesItsLabels) {
    // One head numbered 1 to 2, one copy: the labels of the copies not shown are stored blank.
    ASSERT_NO_FATAL_FAILURE(paso1(1, 2, true));
    ASSERT_NO_FATAL_FAILURE(serieConCopias(0));
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    siguiente();
    ASSERT_EQ(paso(), 4);
    ASSERT_NO_FATAL_FAILURE(terminar(carpeta->ruta("una.txt"), false, true));

    // Reopened, the job gets a second copy.
    reiniciar();
    pulsar(c<QRadioButton>("Option1", 1));
    dialogos->elegir(carpeta->ruta("una.vqz"));
    pulsar(c<QPushButton>("btFolder"));
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    procesar(120);
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 1));
    pulsar(c<QRadioButton>("Option4", 1));
    EXPECT_EQ(c<QLineEdit>("Text1", 1)->text(), "DUPLICADO");
    pulsar(c<QPushButton>("Command1"));
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    ASSERT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 4);
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString txt = carpeta->ruta("dos.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(txt, false, false));
    const QByteArray escrito = leerArchivo(txt);
    EXPECT_EQ(escrito.count("\\ORIGINAL\\"), 2) << escrito.toStdString();
    EXPECT_EQ(escrito.count("\\DUPLICADO\\"), 2) << escrito.toStdString();
}

TEST_F(TrabajoNumerico, NumbersThatDoNotFitTheDigitsAreWarnedOnApply) {
    // Twelve pages numbered from 1 with one digit: 10, 11 and 12 would print as 0, 1 and 2. The warning
    // says so with the job's own longest number, not as a change of digit counts among heads.
    ASSERT_NO_FATAL_FAILURE(paso1(1, 12, false));
    const QString aviso = QStringLiteral("¡Atención, algunos números tienen más cifras que la cantidad asignada (1)! "
                                         "Se escribirán sin sus primeras cifras: por ejemplo, 12 se escribirá como 2. "
                                         "¡Tenga en cuenta esto al momento de imprimir!");
    for (const int pestana : {0, 1}) {
        SCOPED_TRACE(pestana == 0 ? "series" : "manual");
        pulsarPestana(pestana);
        ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
        if (c<QCheckBox>("chCifras")->isChecked()) {
            pulsar(c<QCheckBox>("chCifras"));
        }
        escribir(c<upDown>("upcifras"), "1");
        escribir(c<upDown>("upMin"), "1");
        ASSERT_EQ(c<upDown>("upTope")->Text(), "12");
        guion->limpiar();
        pulsar(pestana == 0 ? c<QPushButton>("btSeries") : c<QPushButton>("btAplicar"));
        ASSERT_EQ(guion->mostrados().size(), 1u);
        EXPECT_EQ(guion->mostrados()[0].texto, aviso);
        EXPECT_EQ(guion->mostrados()[0].estilo, vbOKOnly | vbExclamation);
        // Only a warning: the numbers are applied as set.
        EXPECT_EQ(e().mCabezas[0]->cifras(), 1);
        EXPECT_EQ(e().mCabezas[0]->max(), 12);
        guion->responder(vbYes);
        pulsar(c<QPushButton>("btLimpiar"));
    }
}

TEST_F(TrabajoNumerico, ManualTabWithStepAndTexts) {
    ASSERT_NO_FATAL_FAILURE(paso1(2, 4, false));
    pulsarPestana(1);
    ASSERT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), 1);

    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
    escribir(c<QLineEdit>("Text3"), "3");
    escribir(c<upDown>("upMin"), "5");
    ASSERT_EQ(c<upDown>("upTope")->Text(), "14");
    escribir(c<QLineEdit>("txAntes"), "A-");
    escribir(c<QLineEdit>("txDespues"), "-Z");
    pulsar(c<QPushButton>("btAplicar"));

    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 1));
    escribir(c<upDown>("upMin"), "100");
    ASSERT_EQ(c<upDown>("upTope")->Text(), "109");
    escribir(c<QLineEdit>("txAntes"), "B");
    escribir(c<QLineEdit>("txDespues"), "");
    pulsar(c<QPushButton>("btAplicar"));
    ASSERT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled()) << mensajes().toStdString();

    siguiente();
    ASSERT_EQ(paso(), 3);
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString txt = carpeta->ruta("manual.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(txt, false, false));
    EXPECT_TRUE(MismosBytes("manual.txt", txt));
}

TEST_F(TrabajoNumerico, ACopiesFieldTakenOutTakesItsCopiesAlong) {
    // One head numbered 1 to 2 with two copies: four records.
    ASSERT_NO_FATAL_FAILURE(paso1(1, 2, true));
    ASSERT_NO_FATAL_FAILURE(serieConCopias(1));
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    ASSERT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 4);

    // The values are cleared and step 1 drops the copies field: one record per page.
    pulsar(c<ctAsitente>("ct")->btAnterior());
    ASSERT_EQ(paso(), 2);
    guion->responder(vbYes);
    pulsar(c<QPushButton>("btLimpiar"));
    pulsar(c<ctAsitente>("ct")->btAnterior());
    ASSERT_EQ(paso(), 1) << mensajes().toStdString();
    pulsar(c<QCheckBox>("chEspecial"));
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    ASSERT_EQ(c<McListBox>("lista2")->ListCount(), 1);
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
    escribir(c<upDown>("upMin"), "1");
    pulsar(c<QPushButton>("btSeries"));
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    EXPECT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 2);
}

TEST_F(TrabajoNumerico, EnterOnTheCleanQuestionKeepsTheValues) {
    // One head numbered 1 to 2: its values are applied.
    ASSERT_NO_FATAL_FAILURE(hastaSerieNumerica(1, 2));
    ASSERT_EQ(e().mCabezas[0]->max(), 2);

    // Enter presses the question's default button: Limpiar loses every head's values, so it must be No.
    guion->limpiar();
    guion->responderCon([this] { return guion->mostrados().back().predeterminado; });
    pulsar(c<QPushButton>("btLimpiar"));
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(guion->mostrados()[0].predeterminado, vbNo);
    EXPECT_EQ(e().mCabezas[0]->max(), 2) << "Enter cleared the applied values";
}

} // namespace
