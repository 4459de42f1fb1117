/*
 * Tests QuillEdit's property setters one rule at a time: what each returns and stores, which
 * constituent receives the value, and which names reach the host through OnChanged. A setter
 * returns 0 when it succeeds and 380 when a value is refused outright. Some out-of-range values
 * are ignored with 0 and no notice. A few setters change other properties through their own
 * setters, which adds those notices in order.
 */
#include "PruebaQuillEdit.h"
#include "quillfield/CajaTexto.h"

#include <QLabel>

using QuillEditPropiedades = PruebaQuillEdit;

TEST_F(QuillEditPropiedades, BorderStyleAboveOneChangesNothingAndNotifiesNothing) {
    // 2 lies above the 0 and 1 the control uses; it returns 0 and leaves the style unchanged,
    // whereas -1 fails with 380.
    ASSERT_EQ(control->setBorderStyle(2), 0);
    EXPECT_EQ(control->BorderStyle(), 0);
    EXPECT_TRUE(sitio.cambios.isEmpty());
    EXPECT_EQ(control->setBorderStyle(-1), 380);
}

TEST_F(QuillEditPropiedades, BorderStyleSwitchesBetweenCaptionAndFrame) {
    // BorderStyle 1 shows the caption label and hides the outer frame Sh. 0 does the reverse and
    // also removes the text box's own frame.
    control->setBorderStyle(1);
    control->setCaption(QStringLiteral("Ruta"));
    EXPECT_FALSE(control->Label1()->isHidden());
    EXPECT_FALSE(control->Sh().visible);
    sitio.cambios.clear();
    control->setBorderStyle(0);
    EXPECT_EQ(sitio.cambios, QStringList{QStringLiteral("BorderStyle")});
    EXPECT_TRUE(control->Label1()->isHidden());
    EXPECT_TRUE(control->Sh().visible);
    EXPECT_FALSE(control->Text1()->hasFrame());
}

TEST_F(QuillEditPropiedades, LimitsThatIgnoreAValueEntirely) {
    struct Caso {
        const char* nombre;
        std::function<int()> poner;
        std::function<int()> leer;
        int esperado;
    };
    // Zero and negative widths and a shape of 6 are dropped with 0 and no notice, unlike a
    // negative shape, which returns 380 further down.
    const Caso casos[] = {
        {"BorderWidth 0", [&] { return control->setBorderWidth(0); }, [&] { return control->BorderWidth(); }, 1},
        {"BorderWidth -3", [&] { return control->setBorderWidth(-3); }, [&] { return control->BorderWidth(); }, 1},
        {"Shape 6", [&] { return control->setShape(6); }, [&] { return control->Shape(); }, 0},
    };
    for (const Caso& c : casos) {
        sitio.cambios.clear();
        EXPECT_EQ(c.poner(), 0) << c.nombre;
        EXPECT_EQ(c.leer(), c.esperado) << c.nombre;
        EXPECT_TRUE(sitio.cambios.isEmpty()) << c.nombre;
    }
}

TEST_F(QuillEditPropiedades, ShapeSetsBothFrameLinesBorderOnlyTheOuter) {
    control->setShape(3);
    EXPECT_EQ(control->Sh().forma, 3);
    EXPECT_EQ(control->sh1().forma, 3);
    // The inner sh1 keeps width 1 and colour 0x00FFFFFF.
    control->setBorderWidth(4);
    control->setBorderColor(0x00FF0000);
    EXPECT_EQ(control->Sh().ancho, 4);
    EXPECT_EQ(control->sh1().ancho, 1);
    EXPECT_EQ(control->Sh().color, 0x00FF0000u);
    EXPECT_EQ(control->sh1().color, 0x00FFFFFFu);
    EXPECT_EQ(sitio.cambios,
              (QStringList{QStringLiteral("Shape"), QStringLiteral("BorderWidth"), QStringLiteral("BorderColor")}));
}

TEST_F(QuillEditPropiedades, RefusedAlignmentIsIgnoredButStillNotified) {
    control->setAlignment(2);
    sitio.cambios.clear();
    // Unlike BorderStyle, an ignored alignment still notifies the host.
    EXPECT_EQ(control->setAlignment(5), 0);
    EXPECT_EQ(control->Alignment(), 2);
    EXPECT_EQ(sitio.cambios, QStringList{QStringLiteral("Alignment")});
}

TEST_F(QuillEditPropiedades, CaptionSetInFrameModeIsEmptiedByTheLayout) {
    // A new instance is in frame mode, where the layout empties the caption at once; the setter
    // still returns 0 and notifies.
    EXPECT_EQ(control->setCaption(QStringLiteral("Nombre")), 0);
    EXPECT_EQ(control->Caption(), QString());
    EXPECT_EQ(sitio.cambios, QStringList{QStringLiteral("Caption")});
}

TEST_F(QuillEditPropiedades, NumericFlagClearsANonNumberThroughText) {
    control->setText(QStringLiteral("abc"));
    sitio.cambios.clear();
    // Notices arrive in call order: the flag's own name first, then Text from emptying abc.
    control->setNumerico(true);
    EXPECT_EQ(control->Text(), QString());
    EXPECT_EQ(sitio.cambios, (QStringList{QStringLiteral("Numérico"), QStringLiteral("Text")}));
    // A number stays.
    control->setNumerico(false);
    control->setText(QStringLiteral("42"));
    control->setNumerico(true);
    EXPECT_EQ(control->Text(), QStringLiteral("42"));
}

TEST_F(QuillEditPropiedades, MoneyAndPercentFlagsClearTextAndAlign) {
    for (const bool monetario : {true, false}) {
        control->setMonetario(false);
        control->setPorcentaje(false);
        control->setText(QStringLiteral("x"));
        sitio.cambios.clear();
        // Both flags are reset at the top of each pass, so only one is on. Turning it on empties x
        // and sets Alignment to 1, and turning it off again sets Alignment back to 0.
        monetario ? control->setMonetario(true) : control->setPorcentaje(true);
        const QString nombre = monetario ? QStringLiteral("Monetario") : QStringLiteral("Porcentaje");
        EXPECT_EQ(control->Text(), QString());
        EXPECT_EQ(control->Alignment(), 1);
        EXPECT_EQ(sitio.cambios, (QStringList{nombre, QStringLiteral("Text"), QStringLiteral("Alignment")}));
        monetario ? control->setMonetario(false) : control->setPorcentaje(false);
        EXPECT_EQ(control->Alignment(), 0);
    }
}

TEST_F(QuillEditPropiedades, FlagsThatOnlyStoreAndNotify) {
    control->setText(QStringLiteral("abc"));
    sitio.cambios.clear();
    control->setMayusculas(true);
    control->setSeleccionarEntrar(false);
    // BackStyle is stored without a range check, so 7 reads back as given.
    control->setBackStyle(7);
    EXPECT_EQ(control->Text(), QStringLiteral("abc"));
    EXPECT_TRUE(control->Mayusculas());
    EXPECT_FALSE(control->SeleccionarEntrar());
    EXPECT_EQ(control->BackStyle(), 7);
    EXPECT_EQ(sitio.cambios, (QStringList{QStringLiteral("Mayusculas"), QStringLiteral("SeleccionarEntrar"),
                                          QStringLiteral("BackStyle")}));
}

TEST_F(QuillEditPropiedades, ValuesTheConstituentsRefuseFailWithInvalidPropertyValue) {
    // Each refused call raises no notice. 0x01000000 and 0x7F000000 fail, while 0x80000005 below
    // is accepted as a system colour.
    EXPECT_EQ(control->setBackColor(0x01000000), 380);
    EXPECT_EQ(control->setForeColor(0x80000040), 380);
    EXPECT_EQ(control->setCaptionBackColor(0x7F000000), 380);
    EXPECT_EQ(control->setAppearance(2), 380);
    EXPECT_EQ(control->setMaxLength(-1), 380);
    EXPECT_EQ(control->setSelStart(-1), 380);
    EXPECT_EQ(control->setSelLength(-1), 380);
    EXPECT_EQ(control->setShape(-1), 380);
    EXPECT_TRUE(sitio.cambios.isEmpty());
    // System colours are taken as they are.
    EXPECT_EQ(control->setBackColor(0x80000005), 0);
    EXPECT_EQ(control->BackColor(), 0x80000005u);
}

TEST_F(QuillEditPropiedades, EveryMemberReadsWhatItsConstituentHolds) {
    control->setText(QStringLiteral("abcdef"));
    control->setSelStart(2);
    control->setSelLength(3);
    EXPECT_EQ(control->SelText(), QStringLiteral("cde"));
    EXPECT_EQ(control->SelStart(), 2);
    EXPECT_EQ(control->SelLength(), 3);
    // The selection cde is replaced by X, giving abXf.
    control->setSelText(QStringLiteral("X"));
    EXPECT_EQ(control->Text(), QStringLiteral("abXf"));
    // Past the end selection start stops at the end; a longer length stops there too.
    control->setSelStart(99);
    EXPECT_EQ(control->SelStart(), 4);
    control->setSelStart(1);
    control->setSelLength(99);
    EXPECT_EQ(control->SelLength(), 3);
    control->setMaxLength(3);
    EXPECT_EQ(control->MaxLength(), 3);
    // MaxLength is passed to the line edit unchanged, and 0 reads back as 0.
    EXPECT_EQ(control->Text1()->maxLength(), 3);
    control->setMaxLength(0);
    EXPECT_EQ(control->MaxLength(), 0);
    control->setLocked(true);
    EXPECT_TRUE(control->Text1()->isReadOnly());
    control->setEnabled(false);
    EXPECT_FALSE(control->Enabled());
    // Disabling the control disables Text1 relative to it. ForeColor 0x000000FF then reaches the
    // text palette as QColor(255, 0, 0).
    EXPECT_FALSE(control->Text1()->isEnabledTo(control));
    control->setForeColor(0x000000FF);
    EXPECT_EQ(control->Text1()->palette().color(QPalette::Text), QColor(255, 0, 0));
    QFont f(QStringLiteral("Serif"), 14);
    control->setCaptionFont(f);
    EXPECT_EQ(control->CaptionFont(), f);
    EXPECT_EQ(control->Label1()->font(), f);
}
