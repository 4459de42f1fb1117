/*
 * Runs step 2 of the wizard inside the main window: step 1 is filled through its controls, and the
 * tests go on through the preview, the destination and the written file. The fixture's helpers
 * force the Next and Back buttons on before clicking them, fill step 1 for a new job, report which
 * of fr 1 to 4 is not hidden, and move the Grid1 cursor. The tests cover the text table sized from
 * the pages, pasting into it, its cell editor, the range editors with their derived top values,
 * and the language files' entries that name controls.
 */
#include "support/VentanaPrueba.h"

#include "app/paso4/Paso4.h"
#include "app/principal/AyudaEstado.h"
#include "core/base/AppFolders.h"
#include "core/base/ErrorLog.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/base/Windows1252.h"
#include "platform/Portapapeles.h"
#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

// The wizard with the step 2 editors of the main window.
class PasoDosVentana : public VentanaPrueba {
protected:
    // Turns Next on through the wizard before clicking, so a test can move on whatever the current
    // step would allow.
    void siguiente() {
        c<ctAsitente>("ct")->setBtSiguienteEnabled(true);
        c<ctAsitente>("ct")->btSiguiente()->click();
    }
    // Turns Back on the same way before clicking it.
    void anterior() {
        c<ctAsitente>("ct")->setBtAnteriorEnabled(true);
        c<ctAsitente>("ct")->btAnterior()->click();
    }
    // Step 1 of a new job: kind, counts and the job's field names.
    void nuevoTrabajo(bool texto, const QStringList& campos, int paginas) {
        c<QRadioButton>("Option1", 0)->setChecked(true);
        c<QRadioButton>("Option2", texto ? 1 : 0)->setChecked(true);
        // The heads count is the number of field names, so two names give two heads.
        c<upDown>("upCabezas")->setText(QString::number(campos.size()));
        c<upDown>("upPag")->setText(QString::number(paginas));
        e().mCampos.clear();
        for (const QString& campo : campos) {
            e().mCampos.push_back({campo});
        }
    }
    // Returns the first index from 1 to 4 whose fr is not hidden, or 0 when all are hidden.
    int panelVisible() {
        for (int i = 1; i <= 4; ++i) {
            if (!c<PictureBox>("fr", i)->isHidden()) {
                return i;
            }
        }
        return 0;
    }
    // Setting the row and column moves the grid's cell cursor, which the editor and paste follow.
    void irA(int fila, int columna) {
        c<GrillaTexto>("Grid1")->setRow(fila);
        c<GrillaTexto>("Grid1")->setCol(columna);
    }
};

TEST_F(PasoDosVentana, TheTextTableIsSizedOnEntering) {
    abrir();
    nuevoTrabajo(true, {"Nombre", "Ciudad"}, 3);
    siguiente();
    ASSERT_EQ(c<ctAsitente>("ct")->pasoActual(), 2);
    EXPECT_FALSE(c<PictureBox>("Frame19")->isHidden());
    // Three pages give four rows: one header row of field names plus one row for each page.
    EXPECT_EQ(c<GrillaTexto>("Grid1")->Rows(), 4);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->Cols(), 2);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(0, 0), "Nombre");
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(0, 1), "Ciudad");
    // The text table still creates one head for each field.
    EXPECT_EQ(e().mCabezas.size(), 2u);
    EXPECT_TRUE(c<QLineEdit>("txtRows")->isHidden());
    EXPECT_TRUE(c<QPushButton>("cmdSet")->isHidden());
}

TEST_F(PasoDosVentana, PastedTextJobUpToFinish) {
    abrir();
    nuevoTrabajo(true, {"Nombre", "Ciudad"}, 3);
    siguiente();
    ASSERT_EQ(c<ctAsitente>("ct")->pasoActual(), 2);
    // A block copied from a spreadsheet, with the lone LF line ends some programs use.
    PortapapelesPrueba portapapeles(QStringLiteral("Ana\tLima\nBeto\tQuito\nCarla\tCusco\n"));
    // The paste starts at row 1, column 0, so the three lines fill rows 1 to 3 under the header.
    irA(1, 0);
    c<QPushButton>("cmdPaste")->click();
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(3, 1), "Cusco");

    siguiente();
    ASSERT_EQ(c<ctAsitente>("ct")->pasoActual(), 3);
    ASSERT_TRUE(c<ListaReporte>("LWPrevia"));
    // The preview lists one entry for each of the three pages.
    EXPECT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 3);
    siguiente();
    ASSERT_EQ(c<ctAsitente>("ct")->pasoActual(), 4);

    // Back from the destination skips the preview, and the table keeps its texts.
    anterior();
    EXPECT_EQ(c<ctAsitente>("ct")->pasoActual(), 2);
    EXPECT_EQ(panelVisible(), 2);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(2, 0), "Beto");
    siguiente();
    siguiente();
    ASSERT_EQ(c<ctAsitente>("ct")->pasoActual(), 4);

    CarpetaTemporal carpeta;
    const QString destino = carpeta.ruta("textos.txt");
    c<QLineEdit>("txPath")->setText(destino);
    c<QCheckBox>("Check3")->setChecked(false);
    // The scripted answer is consumed by the question that follows the write.
    guion->responder(vbNo); // keep the program open after the write
    ventana->paso4().ct_Final();
    const QString escrito = QString::fromLatin1(leerArchivo(destino));
    // Each value is written between backslashes, so two neighbours meet as a double backslash.
    EXPECT_TRUE(escrito.contains("\\Nombre\\\\Ciudad\\")) << escrito.toStdString();
    EXPECT_TRUE(escrito.contains("\\Ana\\\\Lima\\")) << escrito.toStdString();
    EXPECT_TRUE(escrito.contains("\\Carla\\\\Cusco\\")) << escrito.toStdString();
}

TEST_F(PasoDosVentana, CellEditorOfTheTextLibrary) {
    abrir();
    nuevoTrabajo(true, {"Nombre", "Ciudad"}, 3);
    siguiente();
    auto* editor = buscarControl<QuillEditHost>(ventana.get(), QStringLiteral("txtEdit"));
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->valido());
    EXPECT_TRUE(editor->isHidden());
    c<GrillaTexto>("Grid1")->setTextMatrix(2, 1, "Quito");
    // Choosing a cell shows the editor over it with that cell's text.
    irA(2, 1);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->Text(), "Quito");
    // Column index 1 is shown as 2, while row index 2 is shown as 2 because row 0 is the header.
    EXPECT_EQ(c<QLabel>("lbEstado")->text(), "Columna: 2   -   Fila: 2");
    // Text typed in the editor is written straight back to the cell under it.
    editor->setText("Lima");
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(2, 1), "Lima");
    // Keys reach the editor's inner box: Enter walks down and hides the editor.
    auto* caja = editor->findChild<QLineEdit*>();
    ASSERT_TRUE(caja);
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->Row(), 3);
    EXPECT_TRUE(editor->isHidden());
    // Ctrl+V in the editor pastes nothing and leaves the clipboard alone.
    PortapapelesPrueba portapapeles(QStringLiteral("pegado"));
    irA(1, 0);
    // Ctrl+V is sent to the inner line edit, where the real keys arrive.
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c<GrillaTexto>("Grid1")->TextMatrix(1, 0), "");
    EXPECT_EQ(portapapeles.texto(), "pegado");
    // A message was shown, even though nothing was pasted.
    EXPECT_FALSE(guion->mostrados().empty());
}

TEST_F(PasoDosVentana, RangeEditorsInTheWindow) {
    abrir();
    nuevoTrabajo(false, {"Campo1"}, 10);
    siguiente();
    ASSERT_EQ(c<ctAsitente>("ct")->pasoActual(), 2);
    // The head list as the head editors fill it, with the head chosen.
    if (c<McListBox>("lista2")->ListCount() == 0) {
        c<McListBox>("lista2")->AddItem("Campo1");
    }
    c<McListBox>("lista2")->setSelected(0, true);
    c<McListBox>("lista2")->setListIndex(0);
    c<upDown>("upMin")->setEnabled(true);
    c<QTabBar>("TabStrip1")->setCurrentIndex(1);
    c<QLineEdit>("Text3")->setText("3");
    // With a step of 3, a start of 1 and 10 pages, the top is 1 + 3 × 9 = 28. Two digits are
    // needed for that, so the example is padded to "01".
    c<upDown>("upMin")->setText("1");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "28");
    EXPECT_EQ(c<upDown>("upcifras")->Value(), 2);
    EXPECT_TRUE(c<QPushButton>("btAplicar")->isEnabled());
    EXPECT_TRUE(c<QLabel>("lbEjemplo")->text().endsWith("01")) << c<QLabel>("lbEjemplo")->text().toStdString();
    c<QTabBar>("TabStrip1")->setCurrentIndex(0);
    // The start goes through 2 before 1, so the final write differs from the box's current 1;
    // without a step the top is 1 + 9 = 10.
    c<upDown>("upMin")->setText("2");
    c<upDown>("upMin")->setText("1");
    EXPECT_EQ(c<upDown>("upTope")->Text(), "10");
    // The start box's hint: its own in the manual tab, the series' start in the automatic one.
    EXPECT_EQ(ventana->filtroAyuda().textoPara(c<upDown>("upMin")),
              std::optional<QString>(QStringLiteral("Asignar valor al primer cabezal que dará origen a la Serie")));
    c<QTabBar>("TabStrip1")->setCurrentIndex(1);
    EXPECT_EQ(ventana->filtroAyuda().textoPara(c<upDown>("upMin")),
              std::optional<QString>(TagControl(c<upDown>("upMin"))));
    c<QTabBar>("TabStrip1")->setCurrentIndex(0);
    // The series type fills the start box.
    c<QComboBox>("cboTipo")->setCurrentIndex(1);
    EXPECT_EQ(c<QLineEdit>("txInic")->text(), "Z");
    EXPECT_TRUE(c<QLineEdit>("txInic")->isEnabled());
}

TEST_F(PasoDosVentana, ManualNumericJobWithStepUpToThePreview) {
    abrir();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    c<upDown>("upPag")->setText(QStringLiteral("10"));
    c<upDown>("upCabezas")->setText(QStringLiteral("2"));
    // Next is clicked here without being forced, so step 1 must have enabled it on its own.
    ASSERT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
    c<ctAsitente>("ct")->btSiguiente()->click();
    ASSERT_EQ(c<ctAsitente>("ct")->pasoActual(), 2);
    c<QTabBar>("TabStrip1")->setCurrentIndex(1);
    for (int cabeza = 0; cabeza < 2; ++cabeza) {
        c<McListBox>("lista2")->setListIndex(cabeza);
        emit c<McListBox>("lista2")->Click();
        c<QLineEdit>("Text3")->setText(QStringLiteral("3"));
        // Head 0 starts at 1 and head 1 at 2; with step 3 over 10 pages their tops are 28 and 29.
        c<upDown>("upMin")->setText(QString::number(cabeza + 1));
        EXPECT_EQ(c<upDown>("upTope")->Text(), QString::number(28 + cabeza));
        EXPECT_EQ(c<QLabel>("lbEstado")->text(),
                  QStringLiteral("Total de números a imprimir para cabezal seleccionado: 10"));
        ASSERT_TRUE(c<QPushButton>("btAplicar")->isEnabled()) << cabeza;
        // Apply stores the edited range in the selected head, which the checks after the loop read
        // back.
        c<QPushButton>("btAplicar")->click();
    }
    EXPECT_EQ(e().mCabezas[0]->max(), 28);
    EXPECT_EQ(e().mCabezas[1]->min(), 2);
    EXPECT_EQ(e().mCabezas[1]->salto(), 3);
    ASSERT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
    c<ctAsitente>("ct")->btSiguiente()->click();
    ASSERT_EQ(c<ctAsitente>("ct")->pasoActual(), 3);
    ASSERT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 10);
    // Each preview row holds one number for each head, padded to two digits: page 1 shows "01" and
    // page 10 shows "28" and "29".
    EXPECT_EQ(c<ListaReporte>("LWPrevia")->subItem(1, 1), QStringLiteral("01"));
    EXPECT_EQ(c<ListaReporte>("LWPrevia")->subItem(10, 1), QStringLiteral("28"));
    EXPECT_EQ(c<ListaReporte>("LWPrevia")->subItem(10, 2), QStringLiteral("29"));
}

TEST_F(PasoDosVentana, LanguageTextsNameTheWindowsControls) {
    abrir();
    for (const char* archivo : {"vqzEsp.ini", "vqzIng.ini", "vqzAle.ini", "vqzPor.ini"}) {
        // The language files are decoded as Windows-1252 and split on CRLF line ends.
        const QString texto = decodificarWindows1252(leerArchivo(RutaLenguaje(QString::fromLatin1(archivo))));
        const int inicio = texto.indexOf(QStringLiteral("; editores de rango, textos, series y tabla de textos"));
        ASSERT_GE(inicio, 0) << archivo;
        // The group ends where the next group or section starts.
        int fin = texto.indexOf(QStringLiteral("[MsgBox]"), inicio);
        const int siguiente = texto.indexOf(QStringLiteral("\r\n;"), inicio);
        if (siguiente >= 0 && siguiente < fin) {
            fin = siguiente;
        }
        const QStringList lineas = texto.mid(inicio, fin - inicio).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_GT(lineas.size(), 40) << archivo;
        // The group's own header line is skipped.
        for (const QString& linea : lineas.mid(1)) {
            QString clave = linea.section(QLatin1Char('='), 0, 0);
            int indice = -1;
            if (clave.endsWith(QLatin1Char(')'))) {
                // A key such as "Option3(2)" is split into the name "Option3" and the index 2.
                indice = clave.section(QLatin1Char('('), 1).chopped(1).toInt();
                clave = clave.section(QLatin1Char('('), 0, 0);
            }
            // A "Tol" suffix marks the entry for a control's hint, so it is removed to get the
            // control's name.
            if (clave.endsWith(QStringLiteral("Tol"))) {
                clave.chop(3);
            }
            EXPECT_TRUE(buscarControl(ventana.get(), clave, indice)) << archivo << " " << linea.toStdString();
        }
    }
}

TEST_F(PasoDosVentana, TitlesInEnglish) {
    // The English file is written to the configuration before abrir(), so the window is built with
    // English texts.
    EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QStringLiteral("vqzIng.ini"),
                RutaConfig());
    abrir();
    EXPECT_EQ(c<QCheckBox>("chCifras")->text(), QStringLiteral("Auto-complete digits"));
    EXPECT_EQ(c<QPushButton>("cmdCopy")->text(), QStringLiteral("Copy"));
    EXPECT_EQ(TagControl(c<QPushButton>("cmdPaste")),
              QStringLiteral("Paste the clipboard text from the current cell on"));
}

} // namespace
