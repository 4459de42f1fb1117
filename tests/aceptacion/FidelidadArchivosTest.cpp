/*
 * Checks that a job comes back unchanged after it is saved and reopened. The cases cover typed
 * accented text, very large and very small numbers, no-break spaces at the edges of a cell, and a
 * letter series in a digit kind. Step 1 is walked with a given number of heads, pages and job
 * kind, and step 4 is finished with ANSI output and the project saved. A new run then reopens the
 * project through File > Open and walks it back to step 4, so the second merge file can be
 * compared byte for byte with the first. Saved project lines are read back one key at a time and
 * decoded from Windows-1252. The last test covers a text the output encoding cannot hold: the user
 * is asked about it before anything is written.
 */
#include "support/Usuario.h"

#include "core/base/Lenguaje.h"
#include "core/base/Numeros.h"
#include "core/base/Windows1252.h"
#include "platform/Portapapeles.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// What the files keep of a job: texts, numbers and series come back the same after a reopen, and the
// merge file written again is the same file.

namespace {

// Fixture helpers shared by these tests; each helper drives the window the same way a user would.
class FidelidadArchivos : public Usuario {
protected:
    // Takes the first choice of Option1, then the job kind from Option2 (button 1 for a text job,
    // 0 for a numeric one), then the head and page counts.
    void paso1(int cabezas, int paginas, bool texto) {
        pulsar(c<QRadioButton>("Option1", 0));
        pulsar(c<QRadioButton>("Option2", texto ? 1 : 0));
        escribir(c<upDown>("upCabezas"), QString::number(cabezas));
        escribir(c<upDown>("upPag"), QString::number(paginas));
        siguiente();
        // An ASSERT here returns only from the helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    }

    // Step 4: ANSI output, the project saved.
    void terminar(const QString& destino) { Usuario::terminar(destino, false, true); }

    // A new run opens the project from the File menu and walks it to step 4.
    void reabrirHastaElFinal(const QString& proyecto) {
        reiniciar();
        // The file is queued in the scripted dialog before the menu action fires, because the
        // action asks for it.
        dialogos->elegir(proyecto);
        c<QAction>("mnuAbrir")->trigger();
        procesar();
        siguiente();
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
        // A reopen that fails would end the program, so the test stops here rather than walking a
        // dead window.
        ASSERT_FALSE(fin->terminado()) << mensajes().toStdString();
        procesar(120); // the one-shot timer that completes a numeric entry
        siguiente();
        ASSERT_EQ(paso(), 3) << mensajes().toStdString();
        siguiente();
        ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    }

    // Typed as the keyboard gives it, letters beyond ASCII included (which QTest's key table lacks).
    void teclear(QLineEdit* caja, const QString& texto) {
        caja->setFocus();
        // Selecting all first makes the typed text replace whatever the box already held.
        caja->selectAll();
        for (const QChar ch : texto) {
            // ASCII goes through QTest's key clicks; any other character is sent as a raw press
            // and release carrying the character as its text.
            if (ch.unicode() < 0x80) {
                QTest::keyClicks(caja, QString(ch));
            } else {
                QTest::sendKeyEvent(QTest::Press, caja, Qt::Key_unknown, QString(ch), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, caja, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            }
        }
        procesar();
    }

    // Returns the line number cual (counted from 0) among the lines that begin with "clave=". It
    // is returned whole, as key=value, with its CR trimmed and decoded from Windows-1252. If there
    // is no such line it returns an empty QString.
    static QString lineaDe(const QByteArray& archivo, const QByteArray& clave, int cual = 0) {
        const QList<QByteArray> lineas = archivo.split('\n');
        int visto = 0;
        for (const QByteArray& l : lineas) {
            // visto only counts lines that match, so cual skips earlier lines with the same key
            // and ignores all other lines.
            if (l.startsWith(clave + '=') && visto++ == cual) {
                return decodificarWindows1252(l.trimmed());
            }
        }
        return QString();
    }
};

TEST_F(FidelidadArchivos, AccentedTextsAndClassicNumbersSurviveReopening) {
    ASSERT_NO_FATAL_FAILURE(paso1(2, 2, false));
    pulsarPestana(1);
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
    escribir(c<upDown>("upMin"), "5");
    teclear(c<QLineEdit>("txAntes"), QStringLiteral("N\u00FAmero "));
    teclear(c<QLineEdit>("txDespues"), QStringLiteral("-\u00E7\u00C0\u00FC"));
    ASSERT_EQ(c<QLineEdit>("txAntes")->text(), QStringLiteral("N\u00FAmero "));
    escribir(c<QLineEdit>("txPosX"), "1000000000000000");
    // The decimal separator follows the locale, so the box reads this as 0.00001.
    escribir(c<QLineEdit>("txPosY"), QStringLiteral("0") + separadorDecimal() + QStringLiteral("00001"));
    pulsar(c<QPushButton>("btAplicar"));
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 1));
    escribir(c<upDown>("upMin"), "100");
    pulsar(c<QPushButton>("btAplicar"));
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString txt = carpeta->ruta("acentos.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(txt));
    const QByteArray fusion = leerArchivo(txt);
    // The merge value is the before-text, the number 5 and the after-text, written as ANSI bytes.
    EXPECT_TRUE(fusion.contains("\\N\xFAmero 5-\xE7\xC0\xFC\\")) << fusion.toStdString();

    const QByteArray proyecto = leerArchivo(carpeta->ruta("acentos.vqz"));
    // The trailing space typed after Número is stored in the project as a "|" at the end of the
    // value.
    EXPECT_EQ(lineaDe(proyecto, "Antes"), QStringLiteral("Antes=N\u00FAmero|"));
    EXPECT_EQ(lineaDe(proyecto, "Despues"), QStringLiteral("Despues=-\u00E7\u00C0\u00FC"));
    // The large and small numbers are stored in exponent form: 10^15 as 1E+15 and 0.00001 as
    // 1E-05.
    EXPECT_EQ(lineaDe(proyecto, "PosX"), QStringLiteral("PosX=1E+15"));
    EXPECT_EQ(lineaDe(proyecto, "PosY"), QStringLiteral("PosY=1E-05"));

    ASSERT_NO_FATAL_FAILURE(reabrirHastaElFinal(carpeta->ruta("acentos.vqz")));
    const QString otra = carpeta->ruta("acentos2.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(otra));
    // The reopened job must write a merge file byte for byte equal to the first one.
    EXPECT_EQ(leerArchivo(otra), fusion);
    const QByteArray otroProyecto = leerArchivo(carpeta->ruta("acentos2.vqz"));
    // Each checked key's line is also identical between the first project file and the second.
    for (const QByteArray clave : {"Antes", "Despues", "PosX", "PosY"}) {
        EXPECT_EQ(lineaDe(otroProyecto, clave), lineaDe(proyecto, clave)) << clave.toStdString();
    }
}

TEST_F(FidelidadArchivos, ANoBreakSpaceAtTheEdgesOfACellSurvivesReopening) {
    ASSERT_NO_FATAL_FAILURE(paso1(2, 2, true));
    const QString nb = QStringLiteral("\u00A0");
    // Tab separates columns and CRLF separates rows. Pasting at cell (1,0) fills rows 1 and 2,
    // with a no-break space at the start and end of Ana and at the start of x.
    PortapapelesPrueba portapapeles(nb + QStringLiteral("Ana") + nb + QStringLiteral("\tLima\r\nBeto\t") + nb +
                                    QStringLiteral("x\r\n"));
    ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 0));
    pulsar(c<QPushButton>("cmdPaste"));
    // The no-break spaces at both edges are kept; the paste does not trim them.
    ASSERT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 0), nb + QStringLiteral("Ana") + nb);
    siguiente();
    ASSERT_EQ(paso(), 3);
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString txt = carpeta->ruta("duro.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(txt));

    // The project is saved beside the merge file with the same base name; a text job's project has
    // the .wqz extension.
    ASSERT_NO_FATAL_FAILURE(reabrirHastaElFinal(carpeta->ruta("duro.wqz")));
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 0), nb + QStringLiteral("Ana") + nb);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(2, 1), nb + QStringLiteral("x"));
    const QString otra = carpeta->ruta("duro2.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(otra));
    EXPECT_EQ(leerArchivo(otra), leerArchivo(txt));
}

TEST_F(FidelidadArchivos, ALetterSeriesInADigitKindDoesNotRestartAtTen) {
    // Twelve heads, so a series that restarted after ten would show up at heads 11 and 12.
    ASSERT_NO_FATAL_FAILURE(paso1(12, 1, false));
    pulsarPestana(1);
    pulsarPestana(0); // the automatic tab
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
    elegirTipoSerie(2); // "0-9"
    ASSERT_EQ(c<QLineEdit>("txInic")->text(), "0");
    // The start box takes no letter from the keyboard in a digit series; a paste from its menu does.
    QApplication::clipboard()->setText(QStringLiteral("a"));
    c<QLineEdit>("txInic")->setFocus();
    c<QLineEdit>("txInic")->selectAll();
    c<QLineEdit>("txInic")->paste();
    procesar();
    ASSERT_EQ(c<QLineEdit>("txInic")->text(), "a");
    // The start box's 1 is needed so the series applies at all.
    escribir(c<upDown>("upMin"), "1");
    pulsar(c<QPushButton>("btSeries"));

    const QString esperado = QStringLiteral("abcdefghijkl");
    for (int i = 0; i < 12; ++i) {
        // Head i takes letter i of a to l. The series keeps counting past j to k and l instead of
        // starting over.
        EXPECT_EQ(e().mCabezas[std::size_t(i)]->texMacro(), QString(esperado[i])) << i;
    }
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString txt = carpeta->ruta("serie.txt");
    ASSERT_NO_FATAL_FAILURE(terminar(txt));
    // The one record: each head's value starts with its series letter.
    const QList<QByteArray> lineas = leerArchivo(txt).split('\n');
    ASSERT_GE(lineas.size(), 3);
    QByteArray registro = lineas[2].trimmed();
    // Strips the backslash at each end of the record.
    registro = registro.mid(1, registro.size() - 2);
    const QList<QByteArray> valores = registro.split('\\');
    QString inicios;
    // Values are separated by a double backslash, so splitting on single backslashes leaves an
    // empty entry between each pair of values; only every second entry is a value.
    for (qsizetype i = 0; i < valores.size(); i += 2) {
        // An empty value shows as '?', so it cannot match an expected letter.
        inicios += QChar(valores[i].isEmpty() ? '?' : valores[i].at(0));
    }
    EXPECT_EQ(inicios, esperado) << lineas[2].toStdString();
}

} // namespace

TEST_F(FidelidadArchivos, ATextTheFilesCannotHoldIsNamedBeforeAnythingIsWritten) {
    // A text with ó, which Windows-1252 holds, between two letters that it does not hold.
    const QString lodz = QStringLiteral("\u0141\u00F3d\u017A");
    struct Caso {
        const char* nombre;
        bool unicode;
        bool proyecto;
        int respuesta;
        const char* clave; // the message that names the text
    };
    // Each case gives the merge output (ANSI or Unicode), whether the project is saved, the answer
    // to the warning, and the message key that must name the text.
    const Caso casos[] = {
        {"ansi-proyecto-atras", false, true, vbNo, "Msg091"},
        {"unicode-proyecto-sigue", true, true, vbYes, "Msg091"},
        {"ansi-atras", false, false, vbNo, "Msg092"},
        {"ansi-sigue", false, false, vbYes, "Msg092"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        reiniciar();
        ASSERT_NO_FATAL_FAILURE(paso1(2, 1, true));
        PortapapelesPrueba portapapeles(QStringLiteral("Ana\t") + lodz + QStringLiteral("\r\n"));
        ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 0));
        pulsar(c<QPushButton>("cmdPaste"));
        siguiente();
        ASSERT_EQ(paso(), 3);
        siguiente();
        ASSERT_EQ(paso(), 4);
        const QString txt = carpeta->ruta(QStringLiteral("%1.txt").arg(QString::fromLatin1(caso.nombre)));
        const QString wqz = carpeta->ruta(QStringLiteral("%1.wqz").arg(QString::fromLatin1(caso.nombre)));
        elegirSalida(txt, caso.unicode, caso.proyecto);
        guion->limpiar();
        // Answers are queued in order and used by the questions that follow, starting with the
        // warning.
        guion->responder(caso.respuesta);
        if (caso.respuesta == vbYes) {
            guion->responder(vbNo); // the closing question
        }
        finalizar();

        ASSERT_FALSE(guion->mostrados().empty());
        const MensajeMostrado& aviso = guion->mostrados().front();
        const QString clave = QString::fromLatin1(caso.clave);
        // The warning begins with the message's text, a space, and the text in quotes followed by
        // a period.
        EXPECT_TRUE(aviso.texto.startsWith(Mensaje(clave) + QStringLiteral(" \"") + lodz + QStringLiteral("\".")))
            << aviso.texto.toStdString();
        // Unicode keeps the text in the merge file; the project file has no such choice.
        EXPECT_EQ(aviso.texto.contains(Mensaje(QStringLiteral("Msg093"))), clave == QStringLiteral("Msg092"));
        // The low three bits of the style select the buttons, which must be Yes and No.
        EXPECT_EQ(aviso.estilo & 7, vbYesNo);
        EXPECT_TRUE(aviso.estilo & vbDefaultButton2) << "going back is the default";
        // Answering No writes neither file and leaves Finish enabled.
        if (caso.respuesta == vbNo) {
            EXPECT_EQ(guion->mostrados().size(), 1u) << mensajes().toStdString();
            EXPECT_FALSE(QFile::exists(txt));
            EXPECT_FALSE(QFile::exists(wqz));
            EXPECT_TRUE(ventana->finalHabilitado()) << "the user may change the job and finish again";
            continue;
        }
        // Going on writes what the files can hold, the text once asked about.
        ASSERT_TRUE(QFile::exists(txt)) << mensajes().toStdString();
        const QByteArray fusion = leerArchivo(txt);
        if (caso.unicode) {
            // A Unicode merge file keeps the text whole, as the raw bytes of its UTF-16 units.
            EXPECT_TRUE(fusion.contains(QByteArray(reinterpret_cast<const char*>(lodz.utf16()), lodz.size() * 2)));
        } else {
            // ANSI output replaces each character it cannot hold with '?' and keeps ó.
            EXPECT_TRUE(fusion.contains("\\?\xF3"
                                        "d?\\"))
                << fusion.toStdString();
        }
        EXPECT_EQ(QFile::exists(wqz), caso.proyecto);
        if (caso.proyecto) {
            // The saved project row shows the same '?' replacement as the ANSI merge file.
            EXPECT_EQ(lineaDe(leerArchivo(wqz), "fila 1"), QStringLiteral("fila 1=Ana\\?\u00F3d?"));
        }
    }
}
