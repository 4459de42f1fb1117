/*
 * Drives EditoresCabezas through AdaptadorMcListBox and AdaptadorAsistente over real McListBox and
 * ctAsitente widgets. The test loads the head list from two fields plus the kNombreEspecial line,
 * tries select-all and invert, and reads the adapter's tag back.
 */
#include "app/paso2/cabezas/AdaptadorAsistente.h"
#include "app/paso2/cabezas/AdaptadorMcListBox.h"
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QListWidget>
#include <QWidget>
#include <gtest/gtest.h>

TEST(CabezasAdaptadores, HeadListOnTheOwnerDrawnList) {
    QWidget ventana;
    auto* campos = new McListBox(&ventana);
    auto* cabezas = new McListBox(&ventana);
    auto* barra = new ctAsitente(&ventana);
    AdaptadorMcListBox lista(campos);
    AdaptadorMcListBox lista2(cabezas);
    AdaptadorAsistente ct(barra);
    EstadoTrabajo estado;
    ControlesCabezas c;
    c.lista = &lista;
    c.lista2 = &lista2;
    c.ct = &ct;
    c.List = new QListWidget(&ventana);
    c.List->setSelectionMode(QAbstractItemView::MultiSelection);
    EditoresCabezas ed(estado, c, {});

    lista.AddItem("A", 2);
    lista.AddItem("B", 2);
    lista.AddItem(kNombreEspecial, 3);
    barra->setBtSiguienteEnabled(true);
    // Loading gives the special line icon 0 and turns btSiguiente off, although it was just turned
    // on.
    ed.CargarListaCabezales(&lista2);
    EXPECT_EQ(cabezas->ListCount(), 3);
    EXPECT_EQ(cabezas->ListIcon(2), 0);
    EXPECT_FALSE(barra->btSiguienteEnabled());

    lista2.setMultiSelect(true);
    ed.btSel_Click();
    EXPECT_EQ(cabezas->SelCount(), 2);
    EXPECT_FALSE(cabezas->Selected(2));
    ed.btInv_Click();
    EXPECT_EQ(cabezas->SelCount(), 0);
    EXPECT_EQ(lista2.SelItem(0), -1);

    lista2.setTag("ASIGNADO");
    EXPECT_EQ(lista2.Tag(), QStringLiteral("ASIGNADO"));
}
