/*
 * Checks EnlaceCabezas on real control objects instead of the test harness: a bare QWidget holds
 * only the controls that the head editors touch. EnlaceCabezas::de returns one link for each
 * window, and editores() on that link reaches the handlers directly. The count changes go through
 * the controls themselves, with no handler connected in this file.
 */
#include "app/ControlesMain.h"
#include "app/EnlaceCabezas.h"
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// A local copy of the harness helper, since this file builds its own controls.
QStringList textos(const McListBox* l) {
    QStringList t;
    for (int i = 0; i < l->ListCount(); ++i)
        t << l->List(i);
    return t;
}

} // namespace

TEST(CabezasEnlace, CountEditsOnTheRealControlsRebuildTheFieldList) {
    QWidget ventana;
    EstadoTrabajo estado;
    ControlesMain c;
    c.upCabezas = new upDown(&ventana);
    c.upPag = new upDown(&ventana);
    // The 9999 maximum is what the 11-digit entry below drops to.
    c.upCabezas->setMax(9999);
    c.lista = new McListBox(&ventana);
    c.lista2 = new McListBox(&ventana);
    c.ct = new ctAsitente(&ventana);
    c.chPred = new QCheckBox(&ventana);
    c.chEspecial = new QCheckBox(&ventana);
    c.Command2 = new QPushButton(&ventana);
    c.btEdit = new QPushButton(&ventana);
    c.Option1 = {new QRadioButton(&ventana), new QRadioButton(&ventana)};
    c.List = new QListWidget(&ventana);
    c.lbEstado = new QLabel(&ventana);
    // Option1[0] selects a new job, so the fields are named Campo plus a number.
    c.Option1[0]->setChecked(true);

    EnlaceCabezas& enlace = EnlaceCabezas::de(&ventana, estado, c);
    // A second call with the same window returns the same link object.
    EXPECT_EQ(&EnlaceCabezas::de(&ventana, estado, c), &enlace);

    // Setting the text alone rebuilds the list, so the link has wired the count box itself.
    c.upCabezas->setText(QStringLiteral("3"));
    EXPECT_EQ(textos(c.lista), (QStringList{"Campo1", "Campo2", "Campo3"}));
    EXPECT_TRUE(c.ct->btSiguienteEnabled());

    c.chEspecial->setChecked(true);
    EXPECT_EQ(textos(c.lista).last(), kNombreEspecial);
    EXPECT_FALSE(c.Command2->isEnabled());

    c.upCabezas->setText(QStringLiteral("12345678901"));
    enlace.editores().upCabezas_LostFocus();
    EXPECT_EQ(c.upCabezas->Text(), QStringLiteral("9999"));

    c.upCabezas->setText(QStringLiteral("2"));
    c.upPag->setText(QStringLiteral("10"));
    // CargarListaCabezales copies lista into lista2 and builds estado.mCabezas from it, giving
    // three heads with the copies field last.
    enlace.editores().CargarListaCabezales(enlace.lista2());
    EXPECT_EQ(textos(c.lista2), (QStringList{"Campo1", "Campo2", kNombreEspecial}));
    EXPECT_EQ(estado.mCabezas.size(), 3u);
    EXPECT_EQ(estado.mCabezas.back()->nombre(), kNombreEspecial);

    // Without the harness hook, the status text goes to c.lbEstado.
    enlace.editores().lista_MouseMove();
    EXPECT_EQ(c.lbEstado->text(), QStringLiteral("3 cabezales en la lista"));
}
