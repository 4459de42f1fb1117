/*
 * Tests the control's late-bound interface. GetIDsOfNames turns a member name into its dispatch id
 * and ignores case. Invoke reads, writes or calls the member with that id, and returns the classic
 * runtime error numbers.
 */
#include "PruebaQuillEdit.h"
#include "quillfield/MiembrosQuillEdit.h"

using namespace QuillField;

using Dispatch = PruebaQuillEdit;

TEST_F(Dispatch, NamesResolveWithoutRegardToCase) {
    EXPECT_EQ(control->GetIDsOfNames(QStringLiteral("text")), 0);
    // Case is folded but accents are not: "Numerico" without the accent is not found, and neither
    // is the event KeyPress.
    EXPECT_EQ(control->GetIDsOfNames(QStringLiteral("NUMÉRICO")), kDispNumerico);
    EXPECT_EQ(control->GetIDsOfNames(QStringLiteral("Numerico")), -1);
    EXPECT_EQ(control->GetIDsOfNames(QStringLiteral("KeyPress")), -1);
}

TEST_F(Dispatch, InvokeReadsWritesAndCallsWithTheClassicErrors) {
    QVariant r;
    struct Caso {
        const char* miembro;
        Invocacion como;
        QVariantList argumentos;
        int error;
    };
    // The expected errors are: 6, overflow, for 40000 in BorderWidth; 13, type mismatch, for text
    // in Shape; 380, invalid property value, for a negative MaxLength; 450, wrong number of
    // arguments, for a write with none; and 438 for reading a method.
    const Caso casos[] = {
        {"Text", Invocacion::Escribir, {QStringLiteral("hola")}, 0},
        {"BorderStyle", Invocacion::Escribir, {QStringLiteral("2")}, 0},
        {"BorderWidth", Invocacion::Escribir, {40000}, 6},
        {"Shape", Invocacion::Escribir, {QStringLiteral("cuadro")}, 13},
        {"MaxLength", Invocacion::Escribir, {-5}, 380},
        {"BackColor", Invocacion::Escribir, {-2147483643}, 0}, // 0x80000005 as a signed value
        {"Locked", Invocacion::Escribir, {QStringLiteral("True")}, 0},
        {"Font", Invocacion::Escribir, {QFont(QStringLiteral("Serif"), 12)}, 0},
        {"Text", Invocacion::Escribir, {}, 450},
        {"Refresh", Invocacion::Metodo, {}, 0},
        {"Refresh", Invocacion::Leer, {}, 438},
    };
    for (const Caso& c : casos) {
        const int32_t id = control->GetIDsOfNames(QString::fromUtf8(c.miembro));
        EXPECT_EQ(control->Invoke(id, c.como, c.argumentos, r), c.error) << c.miembro;
    }
    EXPECT_EQ(control->Invoke(-1, Invocacion::Leer, {}, r), 438);
    EXPECT_EQ(control->Text(), QStringLiteral("hola"));
    EXPECT_EQ(control->BorderStyle(), 0);
    // The signed number written earlier reads back as the unsigned colour 0x80000005.
    EXPECT_EQ(control->BackColor(), 0x80000005u);
    EXPECT_TRUE(control->Locked());
    EXPECT_EQ(control->Font().pointSize(), 12);
    // Dispatch id 0 is Text, so reading it returns the text written by the first case.
    ASSERT_EQ(control->Invoke(0, Invocacion::Leer, {}, r), 0);
    EXPECT_EQ(r.toString(), QStringLiteral("hola"));
    ASSERT_EQ(control->Invoke(kDispBackColor, Invocacion::Leer, {}, r), 0);
    EXPECT_EQ(r.toUInt(), 0x80000005u);
}
