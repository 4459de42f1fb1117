/*
 * Drives step 1 of the wizard through its controls in the assembled main window, using the
 * VentanaPrueba fixture under the name Paso1. Each test opens the window with abrir() and then
 * toggles the Option1 pair and the Option2 pair. From the accessors checked further down, Option1
 * index 0 means a new project and index 1 an existing file; Option2 index 0 means numeric and
 * index 1 means text. The tests then read back frames, counts, menu actions, wizard buttons and
 * the job state. Enabled checks use Qt's isEnabledTo against an ancestor frame, which answers even
 * while the window is not shown.
 */
#include "platform/ColorQt.h"
#include "support/VentanaPrueba.h"

#include "app/paso1/Paso1.h"
#include "core/base/Lenguaje.h"
#include "core/trabajo/factory.h"
#include "platform/QuillEditHost.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Step 1 as the assembled window shows it.
using Paso1 = VentanaPrueba;

TEST_F(Paso1, NewProjectShowsTheCountsAndFieldNames) {
    abrir();
    // A field name is set before the new-project choice so the check below shows the choice
    // empties the field list.
    e().mCampos = {{QStringLiteral("Campo1")}};
    c<QRadioButton>("Option1", 0)->setChecked(true);
    EXPECT_FALSE(c<PictureBox>("Frame6")->isHidden());
    // Frame6 and the controls inside it must be usable for a new project, but btFolder, whose
    // frame serves the existing-file case, must not be.
    EXPECT_TRUE(c<PictureBox>("Frame6")->isEnabledTo(c<PictureBox>("fr", 1)));
    EXPECT_TRUE(c<QCheckBox>("chEspecial")->isEnabledTo(c<PictureBox>("Frame6")));
    EXPECT_TRUE(c<QCheckBox>("chPred")->isEnabledTo(c<PictureBox>("Frame6")));
    EXPECT_TRUE(c<QLabel>("lbPic11")->isEnabledTo(c<PictureBox>("Frame6")));
    EXPECT_FALSE(c<QPushButton>("btFolder")->isEnabledTo(c<PictureBox>("Frame3")));
    EXPECT_TRUE(c<QRadioButton>("Option2", 0)->isEnabledTo(c<PictureBox>("Frame4")));
    EXPECT_TRUE(c<QRadioButton>("Option2", 1)->isEnabledTo(c<PictureBox>("Frame4")));
    EXPECT_TRUE(c<PictureBox>("Frame4")->isEnabledTo(c<PictureBox>("Frame2")));
    // Choosing a new project leaves the field list with no entries until a heads count is given.
    EXPECT_EQ(c<McListBox>("lista")->ListCount(), 0);
    EXPECT_TRUE(e().mCampos.empty());
}

TEST_F(Paso1, HabilitarMarcoTiposEnablesTheKindFrameAnExistingFileDisabled) {
    frmMain& f = abrir();
    c<QRadioButton>("Option1", 1)->setChecked(true);
    // Choosing an existing file disables Frame4; HabilitarMarcoTipos turns it back on directly,
    // whatever the radio buttons say.
    ASSERT_FALSE(c<PictureBox>("Frame4")->isEnabledTo(c<PictureBox>("Frame2")));
    f.paso1().HabilitarMarcoTipos();
    EXPECT_TRUE(c<PictureBox>("Frame4")->isEnabledTo(c<PictureBox>("Frame2")));
}

TEST_F(Paso1, ExistingFileFixesTheKindAndHidesTheCounts) {
    abrir();
    // The text kind is picked first so that the switch to an existing file can be seen to reset
    // the kind to numeric and lock it.
    c<QRadioButton>("Option2", 1)->setChecked(true);
    c<QRadioButton>("Option1", 1)->setChecked(true);
    EXPECT_TRUE(c<QPushButton>("btFolder")->isEnabledTo(c<PictureBox>("Frame3")));
    EXPECT_TRUE(c<QRadioButton>("Option2", 0)->isChecked());
    EXPECT_FALSE(c<QRadioButton>("Option2", 0)->isEnabledTo(c<PictureBox>("Frame4")));
    EXPECT_FALSE(c<QRadioButton>("Option2", 1)->isEnabledTo(c<PictureBox>("Frame4")));
    EXPECT_FALSE(c<PictureBox>("Frame4")->isEnabledTo(c<PictureBox>("Frame2")));
    // Frame6 is hidden for an existing file, not just disabled.
    EXPECT_TRUE(c<PictureBox>("Frame6")->isHidden());
    EXPECT_FALSE(c<QCheckBox>("chEspecial")->isEnabledTo(c<PictureBox>("Frame6")));
    // No valid file named: Next stays disabled.
    EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
    // Back to a new project.
    c<QRadioButton>("Option1", 0)->setChecked(true);
    // Returning to a new project shows Frame6 again and frees the kind choice.
    EXPECT_FALSE(c<PictureBox>("Frame6")->isHidden());
    EXPECT_TRUE(c<PictureBox>("Frame4")->isEnabledTo(c<PictureBox>("Frame2")));
}

TEST_F(Paso1, SourceFrameCaptionFollowsTheLanguage) {
    // Each language file maps to its source-frame caption, and every caption starts with a space.
    const std::pair<const char*, const char*> casos[] = {
        {"vqzIng.ini", " SOURCE"}, {"vqzEsp.ini", " ORIGEN"}, {"vqzAle.ini", " QUELLE"}, {"vqzPor.ini", " ORIGEM"}};
    for (const auto& [archivo, titulo] : casos) {
        setArchivoLenguaje(QString::fromLatin1(archivo));
        EXPECT_EQ(frmMain::TituloOrigen(), QString::fromLatin1(titulo)) << archivo;
    }
    // Ends on the Spanish file, which is the language the other tests' expected texts are written
    // in.
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
}

TEST_F(Paso1, SourceFrameIsRedrawnGreyForAnExistingFile) {
    abrir();
    c<QRadioButton>("Option1", 1)->setChecked(true);
    // The frame is sampled one pixel in from its left edge at half its height, where its border is
    // drawn.
    const QColor gris = aQColor(0x00C0C0C0);
    EXPECT_EQ(c<PictureBox>("Frame4")->pixel(1, c<PictureBox>("Frame4")->height() / 2), gris);
    c<QRadioButton>("Option1", 0)->setChecked(true);
    // With a new project chosen, the same pixel takes the dark colour again.
    EXPECT_EQ(c<PictureBox>("Frame4")->pixel(1, c<PictureBox>("Frame4")->height() / 2), aQColor(ColorOscuro()));
}

TEST_F(Paso1, KindChoiceSetsTheExtensionAndTheSpecialHeadBox) {
    abrir();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    c<QCheckBox>("chEspecial")->setChecked(true);
    // The text kind sets the wqz extension and also clears and disables the special-head box, even
    // though it was checked just before.
    c<QRadioButton>("Option2", 1)->setChecked(true);
    EXPECT_EQ(e().mExtension, QStringLiteral("wqz"));
    EXPECT_FALSE(c<QCheckBox>("chEspecial")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("chEspecial")->isEnabledTo(c<PictureBox>("Frame6")));
    c<QRadioButton>("Option2", 0)->setChecked(true);
    EXPECT_EQ(e().mExtension, QStringLiteral("vqz"));
    EXPECT_TRUE(c<QCheckBox>("chEspecial")->isEnabledTo(c<PictureBox>("Frame6")));
    // Going back to numeric sets vqz and re-enables the box but leaves it unchecked.
    EXPECT_FALSE(c<QCheckBox>("chEspecial")->isChecked());
}

TEST_F(Paso1, FileMenuIsLockedWhileHeadsHoldValues) {
    abrir();
    // A head whose maximum is above zero holds values, and that locks Abrir and Nuevo.
    CabezaPtr cabeza = NuevaCabezaVacia();
    cabeza->setMax(10);
    e().mCabezas = {cabeza};
    // aboutToShow is emitted directly so the menu recomputes its actions without being opened on
    // screen.
    emit c<QAction>("mnuArchivo")->menu()->aboutToShow();
    EXPECT_FALSE(c<QAction>("mnuAbrir")->isEnabled());
    EXPECT_FALSE(c<QAction>("mnuNuevo")->isEnabled());
    // Dropping the maximum back to 0 leaves no head with values, so the next aboutToShow unlocks
    // both actions.
    cabeza->setMax(0);
    emit c<QAction>("mnuArchivo")->menu()->aboutToShow();
    EXPECT_TRUE(c<QAction>("mnuAbrir")->isEnabled());
    EXPECT_TRUE(c<QAction>("mnuNuevo")->isEnabled());
}

TEST_F(Paso1, NewFromTheMenuGoesBackToTheStartPanel) {
    // The same checks run for both menu commands; they differ only in the kind and extension they
    // leave behind.
    for (const QString& menu : {QStringLiteral("mnuNum"), QStringLiteral("mnuTexto")}) {
        abrir();
        c<QRadioButton>("Option1", 0)->setChecked(true);
        c<ctAsitente>("ct")->btSiguiente()->setEnabled(true);
        c<ctAsitente>("ct")->setBtSiguienteEnabled(true);
        c<ctAsitente>("ct")->btSiguiente()->click(); // to step 2
        // After one Next the wizard reports step 2, and ESTADO has moved into fr 2; the menu
        // command must move both back.
        ASSERT_EQ(c<ctAsitente>("ct")->pasoActual(), 2);
        ASSERT_EQ(c<PictureBox>("ESTADO")->parentWidget(), c<PictureBox>("fr", 2));
        c<QAction>(menu)->trigger();
        EXPECT_FALSE(c<PictureBox>("fr", 1)->isHidden());
        EXPECT_TRUE(c<PictureBox>("fr", 2)->isHidden());
        EXPECT_EQ(c<PictureBox>("ESTADO")->parentWidget(), c<PictureBox>("fr", 1));
        EXPECT_EQ(c<ctAsitente>("ct")->pasoActual(), 0);
        EXPECT_FALSE(c<ctAsitente>("ct")->btAnteriorEnabled());
        EXPECT_TRUE(c<QRadioButton>("Option1", 0)->isChecked());
        // Only mnuTexto checks the text kind, so its expected state is compared with the menu
        // name; mnuNum expects the numeric kind and vqz.
        EXPECT_EQ(c<QRadioButton>("Option2", 1)->isChecked(), menu == QStringLiteral("mnuTexto"));
        EXPECT_EQ(e().mExtension, menu == QStringLiteral("mnuTexto") ? QStringLiteral("wqz") : QStringLiteral("vqz"));
    }
}

TEST_F(Paso1, OpenFromTheMenuChoosesAnExistingFile) {
    abrir();
    c<QAction>("mnuAbrir")->trigger(); // the open dialog is cancelled: nothing changes
    // The first Abrir finds no path chosen in dialogos, so its dialog counts as cancelled and the
    // step stays as it was.
    ASSERT_EQ(dialogos->mostrados().size(), 1u);
    EXPECT_FALSE(c<QRadioButton>("Option1", 1)->isChecked());
    EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
    // dialogos returns this sample project to the next open dialog.
    dialogos->elegir(rutaDatosPrueba(QStringLiteral("proyectos/numerico.vqz")));
    c<QAction>("mnuAbrir")->trigger();
    EXPECT_TRUE(c<QRadioButton>("Option1", 1)->isChecked());
    EXPECT_FALSE(c<PictureBox>("fr", 1)->isHidden());
    // A real project file selects the existing-file choice and enables Next without leaving the
    // step.
    EXPECT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
}

TEST_F(Paso1, NewProjectCountsStartAtNoHeadsAndOnePage) {
    abrir();
    // A count typed before the new-project choice is overwritten: the choice resets the heads to 0
    // and the pages to 1.
    c<upDown>("upCabezas")->setText(QStringLiteral("7"));
    c<QRadioButton>("Option1", 0)->setChecked(true);
    EXPECT_EQ(c<upDown>("upCabezas")->Text(), QStringLiteral("0"));
    EXPECT_EQ(c<upDown>("upPag")->Text(), QStringLiteral("1"));
    EXPECT_TRUE(c<upDown>("upCabezas")->Enabled());
    EXPECT_FALSE(c<QuillEditHost>("txFolder")->Enabled());
    // The folder box is disabled for a new project, and its border uses the medium colour to show
    // that.
    EXPECT_EQ(c<QuillEditHost>("txFolder")->BorderColor(), ColorMedio());
    c<QRadioButton>("Option1", 1)->setChecked(true);
    // For an existing file the counts come from the file, so both boxes lock, and the folder box
    // is enabled with the dark border.
    EXPECT_FALSE(c<upDown>("upCabezas")->Enabled());
    EXPECT_FALSE(c<upDown>("upPag")->Enabled());
    EXPECT_TRUE(c<QuillEditHost>("txFolder")->Enabled());
    EXPECT_EQ(c<QuillEditHost>("txFolder")->BorderColor(), ColorOscuro());
}

TEST_F(Paso1, NewFromTheMenuEnablesNextOnlyWithHeads) {
    abrir();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    c<QAction>("mnuNum")->trigger();
    // mnuNum with 0 heads leaves Next off.
    EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
    c<upDown>("upCabezas")->setText(QStringLiteral("3"));
    c<QAction>("mnuTexto")->trigger();
    // The count of 3 set between the two menu commands is what turns Next on after mnuTexto.
    EXPECT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
}

// What the window asks step 1 follows what its controls show: the choices, the counts as text and as
// numbers, and the field names.
TEST_F(Paso1, ThePageAnswersWhatItsControlsShow) {
    // The step object below is written ::Paso1 because Paso1 inside this namespace names the
    // fixture.
    abrir();
    ::Paso1& paso = ventana->paso1();
    c<QRadioButton>("Option1", 0)->setChecked(true);
    c<QRadioButton>("Option2", 1)->setChecked(true);
    EXPECT_TRUE(paso.nuevo());
    EXPECT_FALSE(paso.existente());
    EXPECT_TRUE(paso.texto());
    EXPECT_FALSE(paso.numerico());
    EXPECT_TRUE(c<PictureBox>("Frame4")->isEnabledTo(c<PictureBox>("Frame2")));
    c<QRadioButton>("Option1", 1)->setChecked(true);
    EXPECT_TRUE(paso.existente());
    EXPECT_TRUE(paso.numerico());
    // The existing-file choice locks the kind frame and forces the numeric kind, which is why
    // numerico() turned true above.
    EXPECT_FALSE(c<PictureBox>("Frame4")->isEnabledTo(c<PictureBox>("Frame2")));

    c<QRadioButton>("Option1", 0)->setChecked(true);
    // The counts are typed as text and then read back through the step as numbers: "3" gives 3
    // heads and "25" gives 25 pages.
    c<upDown>("upCabezas")->setText(QStringLiteral("3"));
    c<upDown>("upPag")->setText(QStringLiteral("25"));
    EXPECT_EQ(paso.cabezas(), 3);
    EXPECT_TRUE(paso.paginasNumericas());
    EXPECT_EQ(paso.paginas(), 25);
    EXPECT_TRUE(paso.hayCabezas());

    // Three heads give three field names in lista, and they must equal what NombresCampos derives
    // from the job state.
    QStringList nombres;
    for (int i = 0; i < c<McListBox>("lista")->ListCount(); ++i) {
        nombres << c<McListBox>("lista")->List(i);
    }
    EXPECT_EQ(nombres.size(), 3);
    EXPECT_EQ(NombresCampos(e()), nombres);
}

} // namespace
