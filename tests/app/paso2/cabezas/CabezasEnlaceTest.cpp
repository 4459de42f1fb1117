/*
 * Checks that the head editors built for the window's step 2 page follow the window's own
 * controls. Setting the head count rebuilds the field list and turns Next on. The special check
 * adds the copies entry last and turns Command2 off. A count too long for its box is cut back when
 * the box loses focus. Reloading the head list copies the fields into lista2 and into the job's
 * heads, and a mouse move over the list reports its count in the status label.
 */
#include "app/paso2/Paso2.h"
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "support/VentanaPrueba.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Gathers the text of every row in list order, so a whole list is compared in one expectation.
QStringList textos(const McListBox* l) {
    QStringList t;
    for (int i = 0; i < l->ListCount(); ++i)
        t << l->List(i);
    return t;
}

class CabezasEnlace : public VentanaPrueba {};

} // namespace

// The head editors the window's step 2 page makes work on the window's own controls.
TEST_F(CabezasEnlace, CountEditsOnTheRealControlsRebuildTheFieldList) {
    abrir();
    c<QRadioButton>("Option1", 0)->setChecked(true);

    c<upDown>("upCabezas")->setText(QStringLiteral("3"));
    EXPECT_EQ(textos(c<McListBox>("lista")), (QStringList{"Campo1", "Campo2", "Campo3"}));
    EXPECT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());

    c<QCheckBox>("chEspecial")->setChecked(true);
    EXPECT_EQ(textos(c<McListBox>("lista")).last(), kNombreEspecial);
    EXPECT_FALSE(c<QPushButton>("Command2")->isEnabled());

    // Eleven digits is past 32 bits; the box keeps the typed text until it loses focus and then
    // clamps it to its top.
    c<upDown>("upCabezas")->setText(QStringLiteral("12345678901"));
    emit c<upDown>("upCabezas")->LostFocus();
    EXPECT_EQ(c<upDown>("upCabezas")->Text(), QStringLiteral("9999"));

    c<upDown>("upCabezas")->setText(QStringLiteral("2"));
    c<upDown>("upPag")->setText(QStringLiteral("10"));
    // With a count of 2 and the special check still on, the head list and mCabezas both hold the
    // two fields plus the copies head, three in all.
    ventana->paso2().CargarListaCabezales();
    EXPECT_EQ(textos(c<McListBox>("lista2")), (QStringList{"Campo1", "Campo2", kNombreEspecial}));
    EXPECT_EQ(e().mCabezas.size(), 3u);
    EXPECT_EQ(e().mCabezas.back()->nombre(), kNombreEspecial);

    int boton = 0, mayus = 0;
    float x = 0, y = 0;
    emit c<McListBox>("lista")->MouseMove(boton, mayus, x, y);
    // lista holds Campo1, Campo2 and the special entry at this point, so the status counts three.
    EXPECT_EQ(c<QLabel>("lbEstado")->text(), QStringLiteral("3 cabezales en la lista"));
}
