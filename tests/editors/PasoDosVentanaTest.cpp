/*
 * Drives the wizard's step 2 editors in the test window: sizing the text table on entry, pasting a
 * copied block through to the written file, and the range editors that work out the limit and the
 * digits. The helpers enable each wizard button before clicking it, so navigation does not depend
 * on the window's own enabling. They set up step 1 by checking options and filling the counts and
 * the field list directly.
 */
#include "shell/VentanaPrueba.h"

#include "common/ErrorLog.h"
#include "common/INI.h"
#include "controls/McListBox/McListBox.h"
#include "controls/ctAsitente/ctAsitente.h"
#include "controls/upDown/upDown.h"
#include "output/GrillaTexto.h"
#include "output/ListaReporte.h"
#include "output/PasoFinal.h"
#include "platform/Portapapeles.h"
#include "shell/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

// The wizard with the step 2 editors of the main window.
class PasoDosVentana : public VentanaPrueba {
protected:
    void siguiente() {
        // A disabled button ignores click(), so the button is forced on; the test only wants the
        // step change.
        c().ct->setBtSiguienteEnabled(true);
        c().ct->btSiguiente()->click();
    }
    void anterior() {
        c().ct->setBtAnteriorEnabled(true);
        c().ct->btAnterior()->click();
    }
    // Step 1 of a new job: kind, counts and the field names the field list shows.
    void nuevoTrabajo(bool texto, const QStringList& campos, int paginas) {
        c().Option1[0]->setChecked(true);
        // Option2[1] picks a text job, and Option2[0] a numeric one.
        c().Option2[texto ? 1 : 0]->setChecked(true);
        c().upCabezas->setText(QString::number(campos.size()));
        c().upPag->setText(QString::number(paginas));
        c().lista->Clear();
        for (const QString& campo : campos) {
            c().lista->AddItem(campo);
        }
    }
    // Returns the first visible step panel, 1 to 4, or 0 if none is shown.
    int panelVisible() {
        for (int i = 1; i <= 4; ++i) {
            if (!c().fr[i]->isHidden()) {
                return i;
            }
        }
        return 0;
    }
    void irA(int fila, int columna) {
        // Selects the cell where later actions, such as paste, start.
        c().Grid1->setRow(fila);
        c().Grid1->setCol(columna);
    }
};

TEST_F(PasoDosVentana, TablaDeTextosSeDimensionaAlEntrar) {
    abrir();
    nuevoTrabajo(true, {"Nombre", "Ciudad"}, 3);
    siguiente();
    ASSERT_EQ(c().ct->pasoActual(), 2);
    EXPECT_FALSE(c().Frame19->isHidden());
    // Three pages give 4 rows: row 0 holds the field names, with one row per page below it.
    EXPECT_EQ(c().Grid1->Rows(), 4);
    EXPECT_EQ(c().Grid1->Cols(), 2);
    EXPECT_EQ(c().Grid1->TextMatrix(0, 0), "Nombre");
    EXPECT_EQ(c().Grid1->TextMatrix(0, 1), "Ciudad");
    EXPECT_EQ(e().mCabezas.size(), 2u);
    // In this text job, the row-count box and its set button stay hidden.
    EXPECT_TRUE(c().txtRows->isHidden());
    EXPECT_TRUE(c().cmdSet->isHidden());
}

TEST_F(PasoDosVentana, TrabajoDeTextoPegadoHastaFinalizar) {
    abrir();
    nuevoTrabajo(true, {"Nombre", "Ciudad"}, 3);
    siguiente();
    ASSERT_EQ(c().ct->pasoActual(), 2);
    // A block copied from a spreadsheet, with the lone LF line ends some programs use.
    PortapapelesPrueba portapapeles(QStringLiteral("Ana\tLima\nBeto\tQuito\nCarla\tCusco\n"));
    irA(1, 0);
    c().cmdPaste->click();
    // Three tab-separated lines pasted at (1,0) fill rows 1 to 3, so Cusco lands at (3,1).
    EXPECT_EQ(c().Grid1->TextMatrix(3, 1), "Cusco");

    siguiente();
    ASSERT_EQ(c().ct->pasoActual(), 3);
    ASSERT_TRUE(c().LWPrevia);
    // The preview shows one entry per page row, 3 here.
    EXPECT_EQ(c().LWPrevia->cantidad(), 3);
    siguiente();
    ASSERT_EQ(c().ct->pasoActual(), 4);

    // Back from the destination skips the preview, and the table keeps its texts.
    anterior();
    EXPECT_EQ(c().ct->pasoActual(), 2);
    // The panel shown must also be step 2, not just the step counter.
    EXPECT_EQ(panelVisible(), 2);
    EXPECT_EQ(c().Grid1->TextMatrix(2, 0), "Beto");
    siguiente();
    siguiente();
    ASSERT_EQ(c().ct->pasoActual(), 4);

    CarpetaTemporal carpeta;
    const QString destino = carpeta.ruta("textos.txt");
    c().txPath->setText(destino);
    c().Check3->setChecked(false);
    // ControlesFinal gathers the widgets ct_Final reads; cerrarVentana does nothing, so finishing
    // leaves the test window open.
    ControlesFinal cf;
    cf.txPath = c().txPath;
    cf.Check3 = c().Check3;
    cf.Option2_1 = c().Option2[1];
    cf.lbEstado = c().lbEstado;
    cf.listas = {c().LWPrevia, c().LWPrevia1};
    cf.Grid1 = c().Grid1;
    cf.setFinalEnabled = [this](bool b) { c().ct->setBtFinalEnabled(b); };
    cf.cerrarVentana = [] {};
    guion->responder(vbNo); // keep the program open after the write
    ct_Final(e(), cf);
    const QString escrito = QString::fromLatin1(leerArchivo(destino));
    // The file must contain the headings, with each row's cells joined by a backslash, which shows
    // the pasted texts reached the write.
    EXPECT_TRUE(escrito.contains("Nombre")) << escrito.toStdString();
    EXPECT_TRUE(escrito.contains("Ana\\Lima")) << escrito.toStdString();
    EXPECT_TRUE(escrito.contains("Carla\\Cusco")) << escrito.toStdString();
}

TEST_F(PasoDosVentana, EditoresDeRangoEnLaVentana) {
    abrir();
    nuevoTrabajo(false, {"Campo1"}, 10);
    siguiente();
    ASSERT_EQ(c().ct->pasoActual(), 2);
    // The head list as the head editors fill it, with the head chosen.
    if (c().lista2->ListCount() == 0) {
        c().lista2->AddItem("Campo1");
    }
    c().lista2->setSelected(0, true);
    c().lista2->setListIndex(0);
    c().upMin->setEnabled(true);
    c().TabStrip1->setCurrentIndex(1);
    c().Text3->setText("3");
    c().upMin->setText("1");
    // On tab 1, a step of 3 from 1 over 10 pages gives a limit of 1 + 3 × 9 = 28, hence two
    // digits, and the sample ends in 01.
    EXPECT_EQ(c().upTope->Text(), "28");
    EXPECT_EQ(c().upcifras->Value(), 2);
    EXPECT_TRUE(c().btAplicar->isEnabled());
    EXPECT_TRUE(c().lbEjemplo->text().endsWith("01")) << c().lbEjemplo->text().toStdString();
    c().TabStrip1->setCurrentIndex(0);
    c().upMin->setText("2");
    c().upMin->setText("1");
    // Back on tab 0, counting by ones from 1 over 10 pages ends at 10; the start is changed twice
    // so that the limit is recalculated.
    EXPECT_EQ(c().upTope->Text(), "10");
    // The series type fills the start box.
    c().cboTipo->setCurrentIndex(1);
    EXPECT_EQ(c().txInic->text(), "Z");
    // The start box is also enabled for editing.
    EXPECT_TRUE(c().txInic->isEnabled());
}

} // namespace
