/*
 * Tests cRegistro, a wrapper over a registry-style store of keys and values addressed by a root
 * handle, a backslash-separated path and a value name. Every test works under one base key below
 * the current-user root, and the fixture deletes that subtree before each test so counts and
 * listings start from nothing. SetValue writes with a kind code and QueryValue reads back. EnumKey
 * and EnumValue fill a caller's list and return a count, or -1 when the key cannot be opened.
 */
#include "app/ventanas/cRegistro.h"

#include "platform/Registro.h"

#include <gtest/gtest.h>

namespace {

// Root passed to almost every call below. The base path under it uses backslashes, while the
// delete in SetUp names the same key with a root name and slashes.
constexpr int32_t HKCU = ::cRegistro::HKEY_CURRENT_USER;
const QString kBase = QStringLiteral("Software\\Brennix\\Pruebas");

class cRegistro : public ::testing::Test {
protected:
    // Runs before each test, so the base key is absent at the start.
    // KeysAreCreatedListedAndDeleted relies on this when it expects -1 from its first EnumKey.
    void SetUp() override { BorrarClaveRegistro(QStringLiteral("HKEY_CURRENT_USER/Software/Brennix/Pruebas")); }
    ::cRegistro r;
};

TEST_F(cRegistro, Constants) {
    // Pins the numeric root handles and kind codes, so callers that pass or store these numbers
    // keep matching.
    EXPECT_EQ(uint32_t(::cRegistro::HKEY_CLASSES_ROOT), 0x80000000u);
    EXPECT_EQ(uint32_t(::cRegistro::HKEY_CURRENT_USER), 0x80000001u);
    EXPECT_EQ(uint32_t(::cRegistro::HKEY_LOCAL_MACHINE), 0x80000002u);
    EXPECT_EQ(uint32_t(::cRegistro::HKEY_USERS), 0x80000003u);
    EXPECT_EQ(::cRegistro::TIPO_STRING, 1);
    EXPECT_EQ(::cRegistro::TIPO_LONG, 4);
}

TEST_F(cRegistro, TextAndNumberValuesComeBackAsWritten) {
    struct Caso {
        QString nombre;
        QVariant valor;
        int32_t tipo;
        // The expected read value is checked by both value and typeId. For example, "12" written
        // as TIPO_LONG must come back as the integer 12, not as the text "12".
        QVariant leido;
    } casos[] = {
        {"Texto", QStringLiteral("Campo ñ Ü 1"), ::cRegistro::TIPO_STRING, QStringLiteral("Campo ñ Ü 1")},
        {"Vacio", QString(), ::cRegistro::TIPO_STRING, QString()},
        {"Numero", 42, ::cRegistro::TIPO_LONG, 42},
        {"Negativo", -7, ::cRegistro::TIPO_LONG, -7},
        {"NumeroEnTexto", QStringLiteral("12"), ::cRegistro::TIPO_LONG, 12},
        {"Medio", 2.5, ::cRegistro::TIPO_LONG, 2}, // halves to even
        {"NumeroComoTexto", 15, ::cRegistro::TIPO_STRING, QStringLiteral("15")},
        {"FueraDeCodigo", QStringLiteral("\u03A9"), ::cRegistro::TIPO_STRING, QStringLiteral("?")}, // 8-bit text
        {"Arroba", QStringLiteral("@Variant(x)"), ::cRegistro::TIPO_STRING, QStringLiteral("@Variant(x)")},
        {"", QStringLiteral("predeterminado"), ::cRegistro::TIPO_STRING, QStringLiteral("predeterminado")},
    };
    // Each case is written and then read straight back. The streamed name marks the failing case;
    // the empty name addresses the key's default value.
    for (const Caso& c : casos) {
        EXPECT_TRUE(r.SetValue(HKCU, kBase, c.nombre, c.valor, c.tipo)) << c.nombre.toStdString();
        const QVariant v = r.QueryValue(HKCU, kBase, c.nombre);
        EXPECT_EQ(v, c.leido) << c.nombre.toStdString();
        EXPECT_EQ(v.typeId(), c.leido.typeId()) << c.nombre.toStdString();
    }
}

TEST_F(cRegistro, AnotherKindOrAnUnreadableNumberWritesNothing) {
    // Kind 3 is neither TIPO_STRING nor TIPO_LONG. SetValue still reports true for it, as it does
    // for text that is not a number and for 3e10, which lies beyond the 32-bit range of about
    // 2.1e9.
    EXPECT_TRUE(r.SetValue(HKCU, kBase, "Binario", QStringLiteral("x"), 3));
    EXPECT_TRUE(r.SetValue(HKCU, kBase, "NoNumero", QStringLiteral("abc"), ::cRegistro::TIPO_LONG));
    EXPECT_TRUE(r.SetValue(HKCU, kBase, "Grande", 3e10, ::cRegistro::TIPO_LONG));
    for (const char* n : {"Binario", "NoNumero", "Grande"}) {
        // No default is given here, so a missing value reads back as an invalid QVariant.
        EXPECT_FALSE(r.QueryValue(HKCU, kBase, n).isValid()) << n;
    }
    // The key was created all the same.
    QStringList nombres;
    // 0 rather than -1 shows the key opened, so the rejected writes still created it.
    EXPECT_EQ(r.EnumValue(HKCU, kBase, nombres), 0);
}

TEST_F(cRegistro, AMissingValueGivesTheDefaultOrEmpty) {
    EXPECT_EQ(r.QueryValue(HKCU, kBase, "Falta", QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(r.QueryValue(HKCU, kBase + "\\NoHay", "Falta", 5), 5);
    EXPECT_FALSE(r.QueryValue(HKCU, kBase, "Falta").isValid());
    r.SetValue(HKCU, kBase, "Hay", QStringLiteral("si"), ::cRegistro::TIPO_STRING);
    // A stored value takes precedence over the default.
    EXPECT_EQ(r.QueryValue(HKCU, kBase, "Hay", QStringLiteral("def")), QStringLiteral("si"));
}

TEST_F(cRegistro, KeysAreCreatedListedAndDeleted) {
    QStringList nombres{"viejo"};
    EXPECT_EQ(r.EnumKey(HKCU, kBase, nombres), -1); // cannot be opened
    // Creating a nested path also creates the intermediate key B, which is why the base then lists
    // two subkeys.
    EXPECT_TRUE(r.CreateNewKey(HKCU, kBase + "\\B\\Hoja"));
    EXPECT_TRUE(r.CreateNewKey(HKCU, kBase + "\\A"));
    // CreateNewKey returns true when the key already exists.
    EXPECT_TRUE(r.CreateNewKey(HKCU, kBase + "\\A")); // exists
    EXPECT_EQ(r.EnumKey(HKCU, kBase, nombres), 2);
    EXPECT_EQ(nombres, (QStringList{"A", "B"}));
    EXPECT_EQ(r.EnumKey(HKCU, kBase + "\\A", nombres), 0);
    // An empty listing leaves the list empty, not holding the previous names.
    EXPECT_TRUE(nombres.isEmpty());

    // A key that still has a subkey cannot be deleted, so subtrees must be removed leaf first.
    EXPECT_FALSE(r.DeleteKey(HKCU, kBase + "\\B")); // it has a subkey
    EXPECT_TRUE(r.DeleteKey(HKCU, kBase + "\\B\\Hoja"));
    EXPECT_EQ(r.EnumKey(HKCU, kBase + "\\B", nombres), 0); // the parent stays
    EXPECT_TRUE(r.DeleteKey(HKCU, kBase + "\\B"));
    // Deleting a key that is already gone returns false.
    EXPECT_FALSE(r.DeleteKey(HKCU, kBase + "\\B"));
    EXPECT_EQ(r.EnumKey(HKCU, kBase, nombres), 1);
    // An empty path fails, so a root cannot be deleted through this call.
    EXPECT_FALSE(r.DeleteKey(HKCU, QString()));
}

TEST_F(cRegistro, ValuesAreListedAndDeleted) {
    r.SetValue(HKCU, kBase, "uno", QStringLiteral("1"), ::cRegistro::TIPO_STRING);
    r.SetValue(HKCU, kBase, "dos", 2, ::cRegistro::TIPO_LONG);
    QStringList nombres;
    EXPECT_EQ(r.EnumValue(HKCU, kBase, nombres), 2);
    // Compared as sets, because the test does not rely on enumeration order.
    EXPECT_EQ(QSet<QString>(nombres.begin(), nombres.end()), (QSet<QString>{"uno", "dos"}));
    EXPECT_TRUE(r.DeleteValue(HKCU, kBase, "uno"));
    // A second delete of the same value fails.
    EXPECT_FALSE(r.DeleteValue(HKCU, kBase, "uno"));
    EXPECT_TRUE(r.DeleteValue(HKCU, kBase, "dos"));
    // The key outlives its last value.
    EXPECT_EQ(r.EnumValue(HKCU, kBase, nombres), 0);
    // Deleting from a key that does not exist fails rather than creating the key.
    EXPECT_FALSE(r.DeleteValue(HKCU, kBase + "\\NoHay", "uno"));
}

TEST_F(cRegistro, AValueLongerThanTheBufferLeavesItsNameEmpty) {
    // The data length decides the case: 499 characters still fit the enumeration buffer and 500 do
    // not.
    r.SetValue(HKCU, kBase, "corto", QString(499, u'x'), ::cRegistro::TIPO_STRING);
    r.SetValue(HKCU, kBase, "largo", QString(500, u'x'), ::cRegistro::TIPO_STRING);
    QStringList nombres;
    // With the 500-character value present, EnumValue returns -1 yet lists both entries. The
    // too-long entry's name comes back as an empty string.
    EXPECT_EQ(r.EnumValue(HKCU, kBase, nombres), -1);
    EXPECT_EQ(nombres.size(), 2);
    EXPECT_TRUE(nombres.contains("corto"));
    EXPECT_TRUE(nombres.contains(QString()));
    // It still reads whole by name.
    EXPECT_EQ(r.QueryValue(HKCU, kBase, "largo").toString().size(), 500);
}

TEST_F(cRegistro, AHandleThatIsNoRootFails) {
    QStringList nombres;
    // 12345 is none of the root constants, so creating, writing and listing under it all fail.
    EXPECT_FALSE(r.CreateNewKey(12345, "x"));
    EXPECT_FALSE(r.SetValue(12345, "x", "v", 1, ::cRegistro::TIPO_LONG));
    EXPECT_EQ(r.EnumKey(12345, QString(), nombres), -1);
    // A zero handle fails in the same way.
    EXPECT_EQ(r.EnumValue(0, QString(), nombres), -1);
    // A root itself always opens.
    EXPECT_GE(r.EnumKey(::cRegistro::HKEY_USERS, QString(), nombres), 0);
}

} // namespace
