/*
 * Tests how QuillEdit saves and restores its settings through a property bag: loading from empty,
 * partial or damaged bags, the order and content of Save, and a round trip into a second instance.
 * BolsaGrabadora wraps a BolsaAjustes, so one Save both stores values and logs the order of keys.
 * Save writes every key together with its default, and the bag keeps only values that differ. The
 * tests therefore check both the write log and what the bag holds.
 */
#include "PruebaQuillEdit.h"
#include "platform/BolsaAjustes.h"
#include "quillfield/CajaTexto.h"

#include <QLabel>

namespace {

// Records every key written, in order, and keeps what a property bag keeps.
struct BolsaGrabadora final : QuillField::IBolsaPropiedades {
    BolsaAjustes guardado;
    QStringList escritas;
    QVariant ReadProperty(const QString& clave, const QVariant& predeterminado) override {
        return guardado.ReadProperty(clave, predeterminado);
    }
    void WriteProperty(const QString& clave, const QVariant& valor, const QVariant& predeterminado) override {
        // Logged before delegating, so a key appears in escritas even when the bag drops it for
        // matching its default.
        escritas.append(clave);
        guardado.WriteProperty(clave, valor, predeterminado);
    }
};

// The exact order in which Save must write its 26 keys. The key is spelled Numérico, with the
// accent, unlike the Numerico accessor.
const QStringList kOrden = {"BackColor",   "ForeColor",
                            "Enabled",     "Font",
                            "Appearance",  "BackStyle",
                            "BorderStyle", "Alignment",
                            "Mayusculas",  "Text",
                            "Numérico",    "SeleccionarEntrar",
                            "Monetario",   "Porcentaje",
                            "Caption",     "CaptionBackColor",
                            "CaptionFont", "CaptionForeColor",
                            "MaxLength",   "Locked",
                            "BorderColor", "BorderWidth",
                            "Shape",       "SelText",
                            "SelStart",    "SelLength"};

} // namespace

using QuillEditAjustes = PruebaQuillEdit;

TEST_F(QuillEditAjustes, MissingKeysReadAsTheirDefaults) {
    BolsaAjustes vacia;
    // Load defaults differ from a new instance's values: Enabled reads false, Text reads Text1 and
    // Caption reads Label1. Both fonts fall back to the host's ambient font.
    control->Load(vacia);
    EXPECT_EQ(control->BackColor(), 0x80000005u);
    EXPECT_EQ(control->ForeColor(), 0x80000008u);
    EXPECT_FALSE(control->Enabled());
    EXPECT_EQ(control->Font(), sitio.fuente);
    EXPECT_EQ(control->Appearance(), 1);
    EXPECT_EQ(control->BackStyle(), 0);
    EXPECT_EQ(control->BorderStyle(), 1);
    EXPECT_EQ(control->Alignment(), 0);
    EXPECT_FALSE(control->Mayusculas());
    EXPECT_EQ(control->Text(), QStringLiteral("Text1"));
    EXPECT_FALSE(control->Numerico());
    EXPECT_TRUE(control->SeleccionarEntrar());
    EXPECT_FALSE(control->Monetario());
    EXPECT_FALSE(control->Porcentaje());
    EXPECT_EQ(control->Caption(), QStringLiteral("Label1"));
    EXPECT_EQ(control->CaptionBackColor(), 0x00C0FFFFu);
    EXPECT_EQ(control->CaptionFont(), sitio.fuente);
    EXPECT_EQ(control->CaptionForeColor(), 0x80000012u);
    EXPECT_EQ(control->MaxLength(), 0);
    EXPECT_FALSE(control->Locked());
    EXPECT_EQ(control->BorderColor(), 0x00808080u);
    EXPECT_EQ(control->BorderWidth(), 1);
    EXPECT_EQ(control->Shape(), 0);
    EXPECT_EQ(control->SelText(), QString());
    EXPECT_EQ(control->SelStart(), 0);
    EXPECT_EQ(control->SelLength(), 0);
}

TEST_F(QuillEditAjustes, RestoringAppliesNoSetRulesAndRaisesNothing) {
    BolsaAjustes bolsa;
    bolsa.poner(QStringLiteral("Numérico"), true);
    bolsa.poner(QStringLiteral("Monetario"), true);
    bolsa.poner(QStringLiteral("Mayusculas"), true);
    bolsa.poner(QStringLiteral("Text"), QStringLiteral("abc"));
    bolsa.poner(QStringLiteral("Shape"), 4);
    // Through their setters, Numérico and Monetario would empty a non-number and set Alignment to
    // 1. Load only stores them, so abc and Alignment 0 remain, and Shape also reaches the inner
    // frame sh1.
    control->Load(bolsa);
    EXPECT_EQ(control->Text(), QStringLiteral("abc"));
    EXPECT_EQ(control->Alignment(), 0);
    EXPECT_EQ(control->sh1().forma, 4);
    EXPECT_TRUE(sitio.cambios.isEmpty());
    EXPECT_TRUE(sitio.eventos.isEmpty());
}

TEST_F(QuillEditAjustes, DamagedValuesLeaveTheirDefaults) {
    BolsaAjustes bolsa;
    bolsa.poner(QStringLiteral("BackColor"), QStringLiteral("azul"));
    bolsa.poner(QStringLiteral("BorderStyle"), QStringLiteral("7"));
    bolsa.poner(QStringLiteral("Alignment"), QStringLiteral("-2"));
    bolsa.poner(QStringLiteral("Shape"), QStringLiteral("9"));
    bolsa.poner(QStringLiteral("SelStart"), QStringLiteral("40"));
    bolsa.poner(QStringLiteral("Enabled"), QStringLiteral("-1"));
    // Each unusable value keeps its default, with two exceptions. SelStart 40 is clamped to the
    // text length, and Enabled reads -1 as true.
    control->Load(bolsa);
    EXPECT_EQ(control->BackColor(), 0x80000005u);
    EXPECT_EQ(control->BorderStyle(), 1);
    EXPECT_EQ(control->Alignment(), 0);
    EXPECT_EQ(control->Shape(), 0);
    EXPECT_EQ(control->SelStart(), 5); // "Text1" is 5 long
    EXPECT_TRUE(control->Enabled());
}

TEST_F(QuillEditAjustes, SavingWritesEveryKeyInOrderAndKeepsOnlyWhatDiffers) {
    BolsaGrabadora bolsa;
    control->Save(bolsa);
    // Compared as whole lists, so both the set of written keys and their order must match.
    EXPECT_EQ(bolsa.escritas, kOrden);
    // A new, untouched instance: frame mode, caption emptied by its first layout, enabled text box.
    EXPECT_EQ(bolsa.guardado.valor(QStringLiteral("BorderStyle")).toInt(), 0);
    ASSERT_TRUE(bolsa.guardado.contiene(QStringLiteral("Caption")));
    EXPECT_EQ(bolsa.guardado.valor(QStringLiteral("Caption")).toString(), QString());
    EXPECT_TRUE(bolsa.guardado.contiene(QStringLiteral("Enabled")));
    EXPECT_EQ(bolsa.guardado.valor(QStringLiteral("Text")).toString(), QStringLiteral("texto"));
    // SeleccionarEntrar is true and Font is the ambient font, both equal to their defaults, so the
    // bag drops them.
    EXPECT_FALSE(bolsa.guardado.contiene(QStringLiteral("SeleccionarEntrar")));
    EXPECT_FALSE(bolsa.guardado.contiene(QStringLiteral("Font")));
    EXPECT_TRUE(bolsa.guardado.contiene(QStringLiteral("CaptionFont"))); // bold
    // Disabled now matches the Enabled default of false, so the second save leaves that key out.
    control->setEnabled(false);
    BolsaGrabadora deshabilitado;
    control->Save(deshabilitado);
    EXPECT_FALSE(deshabilitado.guardado.contiene(QStringLiteral("Enabled")));
}

TEST_F(QuillEditAjustes, SavedSettingsComeBackInAnotherInstance) {
    control->setBorderStyle(1);
    control->setCaption(QStringLiteral("Prefijo"));
    control->setText(QStringLiteral("#"));
    control->setBackColor(0x00FFFFFF);
    control->setCaptionForeColor(0x000000FF);
    control->setMaxLength(30);
    control->setLocked(true);
    control->setBorderWidth(2);
    control->setShape(4);
    control->setMayusculas(true);
    control->setFont(QFont(QStringLiteral("Serif"), 11));
    BolsaAjustes bolsa;
    control->Save(bolsa);

    SitioPrueba otro;
    auto* copia = new QuillEdit();
    copia->AddRef();
    // The copy has its own host and is loaded before Ubicar. The fixture only cleans up control,
    // so this test detaches and releases the copy itself.
    copia->Colocar(&ventana, &otro, &otro);
    copia->Load(bolsa);
    copia->Ubicar(QRect(0, 0, 200, 40));
    EXPECT_EQ(copia->BorderStyle(), 1);
    EXPECT_EQ(copia->Caption(), QStringLiteral("Prefijo"));
    EXPECT_EQ(copia->Text(), QStringLiteral("#"));
    EXPECT_EQ(copia->BackColor(), 0x00FFFFFFu);
    EXPECT_EQ(copia->CaptionForeColor(), 0x000000FFu);
    EXPECT_EQ(copia->MaxLength(), 30);
    EXPECT_TRUE(copia->Locked());
    EXPECT_EQ(copia->BorderWidth(), 2);
    EXPECT_EQ(copia->Shape(), 4);
    EXPECT_TRUE(copia->Mayusculas());
    EXPECT_EQ(copia->Font(), QFont(QStringLiteral("Serif"), 11));
    // Enabled comes back true only because the first save stored it; a missing key would read
    // false.
    EXPECT_TRUE(copia->Enabled());
    copia->Colocar(nullptr, nullptr, nullptr);
    copia->Release();
}

TEST_F(QuillEditAjustes, RestoringASelectionDoesNotInsertItAgain) {
    control->setText(QStringLiteral("xabcx"));
    control->setSelStart(1);
    control->setSelLength(3);
    BolsaAjustes bolsa;
    control->Save(bolsa);
    EXPECT_EQ(bolsa.valor(QStringLiteral("SelText")).toString(), QStringLiteral("abc"));
    // Load restores SelText as a selection over text that already holds it, so the text keeps its
    // five characters instead of gaining a second abc.
    control->Load(bolsa);
    EXPECT_EQ(control->Text(), QStringLiteral("xabcx"));
    EXPECT_EQ(control->SelText(), QStringLiteral("abc"));
}
