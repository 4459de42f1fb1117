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

// Step 1 as the assembled window shows it.
using Paso1Window = VentanaPrueba;

TEST_F(Paso1Window, NewProjectShowsTheCountsAndFieldNames) {
    abrir();
    c().lista->AddItem(QStringLiteral("Campo1"));
    c().Option1[0]->setChecked(true);
    EXPECT_FALSE(c().Frame6->isHidden());
    EXPECT_TRUE(c().Frame6->isEnabledTo(c().fr[1]));
    EXPECT_TRUE(c().chEspecial->isEnabledTo(c().Frame6));
    EXPECT_TRUE(c().chPred->isEnabledTo(c().Frame6));
    EXPECT_TRUE(c().lbPic11->isEnabledTo(c().Frame6));
    EXPECT_FALSE(c().btFolder->isEnabledTo(c().Frame3));
    EXPECT_TRUE(c().Option2[0]->isEnabledTo(c().Frame4));
    EXPECT_TRUE(c().Option2[1]->isEnabledTo(c().Frame4));
    EXPECT_TRUE(c().Frame4->isEnabledTo(c().Frame2));
    EXPECT_EQ(c().lista->ListCount(), 0);
}

TEST_F(Paso1Window, ExistingFileFixesTheKindAndHidesTheCounts) {
    abrir();
    c().Option2[1]->setChecked(true);
    c().Option1[1]->setChecked(true);
    EXPECT_TRUE(c().btFolder->isEnabledTo(c().Frame3));
    EXPECT_TRUE(c().Option2[0]->isChecked());
    EXPECT_FALSE(c().Option2[0]->isEnabledTo(c().Frame4));
    EXPECT_FALSE(c().Option2[1]->isEnabledTo(c().Frame4));
    EXPECT_FALSE(c().Frame4->isEnabledTo(c().Frame2));
    EXPECT_TRUE(c().Frame6->isHidden());
    EXPECT_FALSE(c().chEspecial->isEnabledTo(c().Frame6));
    // No valid file named: Next stays disabled.
    EXPECT_FALSE(c().ct->btSiguienteEnabled());
    // Back to a new project.
    c().Option1[0]->setChecked(true);
    EXPECT_FALSE(c().Frame6->isHidden());
    EXPECT_TRUE(c().Frame4->isEnabledTo(c().Frame2));
}

TEST_F(Paso1Window, SourceFrameCaptionFollowsTheLanguage) {
    const std::pair<const char*, const char*> casos[] = {
        {"vqzIng.ini", " SOURCE"}, {"vqzEsp.ini", " ORIGEN"}, {"vqzAle.ini", " QUELLE"}, {"vqzPor.ini", " ORIGEM"}};
    for (const auto& [archivo, titulo] : casos) {
        setArchivoLenguaje(QString::fromLatin1(archivo));
        EXPECT_EQ(frmMain::TituloOrigen(), QString::fromLatin1(titulo)) << archivo;
    }
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
}

TEST_F(Paso1Window, SourceFrameIsRedrawnGreyForAnExistingFile) {
    abrir();
    c().Option1[1]->setChecked(true);
    const QColor gris = aQColor(0x00C0C0C0);
    EXPECT_EQ(c().Frame4->pixel(1, c().Frame4->height() / 2), gris);
    c().Option1[0]->setChecked(true);
    EXPECT_EQ(c().Frame4->pixel(1, c().Frame4->height() / 2), aQColor(ColorOscuro()));
}

TEST_F(Paso1Window, KindChoiceSetsTheExtensionAndTheSpecialHeadBox) {
    abrir();
    c().Option1[0]->setChecked(true);
    c().chEspecial->setChecked(true);
    c().Option2[1]->setChecked(true);
    EXPECT_EQ(e().mExtension, QStringLiteral("wqz"));
    EXPECT_FALSE(c().chEspecial->isChecked());
    EXPECT_FALSE(c().chEspecial->isEnabledTo(c().Frame6));
    c().Option2[0]->setChecked(true);
    EXPECT_EQ(e().mExtension, QStringLiteral("vqz"));
    EXPECT_TRUE(c().chEspecial->isEnabledTo(c().Frame6));
    EXPECT_FALSE(c().chEspecial->isChecked());
}

TEST_F(Paso1Window, FileMenuIsLockedWhileHeadsHoldValues) {
    abrir();
    CabezaPtr cabeza = NuevaCabezaVacia();
    cabeza->setMax(10);
    e().mCabezas = {cabeza};
    emit c().menuArchivo->aboutToShow();
    EXPECT_FALSE(c().mnuAbrir->isEnabled());
    EXPECT_FALSE(c().mnuNuevo->isEnabled());
    cabeza->setMax(0);
    emit c().menuArchivo->aboutToShow();
    EXPECT_TRUE(c().mnuAbrir->isEnabled());
    EXPECT_TRUE(c().mnuNuevo->isEnabled());
}

TEST_F(Paso1Window, NewFromTheMenuGoesBackToTheStartPanel) {
    for (QAction* ControlesVentana::*menu : {&ControlesVentana::mnuNum, &ControlesVentana::mnuTexto}) {
        abrir();
        c().Option1[0]->setChecked(true);
        c().ct->btSiguiente()->setEnabled(true);
        c().ct->setBtSiguienteEnabled(true);
        c().ct->btSiguiente()->click(); // to step 2
        ASSERT_EQ(c().ct->pasoActual(), 2);
        ASSERT_EQ(c().ESTADO->parentWidget(), c().fr[2]);
        (c().*menu)->trigger();
        EXPECT_FALSE(c().fr[1]->isHidden());
        EXPECT_TRUE(c().fr[2]->isHidden());
        EXPECT_EQ(c().ESTADO->parentWidget(), c().fr[1]);
        EXPECT_EQ(c().ct->pasoActual(), 0);
        EXPECT_FALSE(c().ct->btAnteriorEnabled());
        EXPECT_TRUE(c().Option1[0]->isChecked());
        EXPECT_EQ(c().Option2[1]->isChecked(), menu == &ControlesVentana::mnuTexto);
        EXPECT_EQ(e().mExtension, menu == &ControlesVentana::mnuTexto ? QStringLiteral("wqz") : QStringLiteral("vqz"));
    }
}

TEST_F(Paso1Window, OpenFromTheMenuChoosesAnExistingFile) {
    abrir();
    c().mnuAbrir->trigger(); // the open dialog is cancelled: nothing changes
    ASSERT_EQ(dialogos->mostrados().size(), 1u);
    EXPECT_FALSE(c().Option1[1]->isChecked());
    EXPECT_FALSE(c().ct->btSiguienteEnabled());
    dialogos->elegir(rutaDatosPrueba(QStringLiteral("proyectos/numerico.vqz")));
    c().mnuAbrir->trigger();
    EXPECT_TRUE(c().Option1[1]->isChecked());
    EXPECT_FALSE(c().fr[1]->isHidden());
    EXPECT_TRUE(c().ct->btSiguienteEnabled());
}

TEST_F(Paso1Window, NewProjectCountsStartAtNoHeadsAndOnePage) {
    abrir();
    c().upCabezas->setText(QStringLiteral("7"));
    c().Option1[0]->setChecked(true);
    EXPECT_EQ(c().upCabezas->Text(), QStringLiteral("0"));
    EXPECT_EQ(c().upPag->Text(), QStringLiteral("1"));
    EXPECT_TRUE(c().upCabezas->Enabled());
    EXPECT_FALSE(c().txFolder->Enabled());
    EXPECT_EQ(c().txFolder->BorderColor(), ColorMedio());
    c().Option1[1]->setChecked(true);
    EXPECT_FALSE(c().upCabezas->Enabled());
    EXPECT_FALSE(c().upPag->Enabled());
    EXPECT_TRUE(c().txFolder->Enabled());
    EXPECT_EQ(c().txFolder->BorderColor(), ColorOscuro());
}

TEST_F(Paso1Window, NewFromTheMenuEnablesNextOnlyWithHeads) {
    abrir();
    c().Option1[0]->setChecked(true);
    c().mnuNum->trigger();
    EXPECT_FALSE(c().ct->btSiguienteEnabled());
    c().upCabezas->setText(QStringLiteral("3"));
    c().mnuTexto->trigger();
    EXPECT_TRUE(c().ct->btSiguienteEnabled());
}

// What the window asks step 1 follows what its controls show: the choices, the counts as text and as
// numbers, and the field names.
TEST_F(Paso1Window, ThePageAnswersWhatItsControlsShow) {
    abrir();
    Paso1& paso = ventana->paso1();
    c().Option1[0]->setChecked(true);
    c().Option2[1]->setChecked(true);
    EXPECT_TRUE(paso.nuevo());
    EXPECT_FALSE(paso.existente());
    EXPECT_TRUE(paso.texto());
    EXPECT_FALSE(paso.numerico());
    EXPECT_TRUE(paso.tipoElegible());
    c().Option1[1]->setChecked(true);
    EXPECT_TRUE(paso.existente());
    EXPECT_TRUE(paso.numerico());
    EXPECT_FALSE(paso.tipoElegible());

    c().Option1[0]->setChecked(true);
    c().upCabezas->setText(QStringLiteral("3"));
    c().upPag->setText(QStringLiteral("25"));
    EXPECT_EQ(paso.textoCabezas(), c().upCabezas->Text());
    EXPECT_EQ(paso.cabezas(), 3);
    EXPECT_EQ(paso.textoPaginas(), c().upPag->Text());
    EXPECT_TRUE(paso.paginasNumericas());
    EXPECT_EQ(paso.paginas(), 25);
    EXPECT_TRUE(paso.hayCabezas());

    QStringList nombres;
    for (int i = 0; i < c().lista->ListCount(); ++i) {
        nombres << c().lista->List(i);
    }
    EXPECT_EQ(nombres.size(), 3);
    EXPECT_EQ(paso.campos(), nombres);
}
