/*
 * Tests registration of the QuillField component in the platform's registry store, whose keys live
 * in an INI file read back here through QSettings. Registering writes a ProgID, a class entry
 * carrying the server path, ProgID and type library, the type library's name and two interface
 * names. Unregistering removes exactly those entries. Each test starts from an empty store.
 */
#include "quillfield/RegistroQuillField.h"
#include "platform/Registro.h"
#include "support/CarpetaTemporal.h"

#include <QSettings>
#include <gtest/gtest.h>

using namespace QuillField;

namespace {

// Stored unchanged under the class's InprocServer32 key.
const QString kRuta = QStringLiteral("/opt/orvelle/libQuillField.so");
const QString kClases = QStringLiteral("HKEY_CURRENT_USER/Software/Classes");

// Lists every key in the file behind the registry, so whole stores can be compared before and
// after.
QStringList todasLasClaves() {
    return QSettings(RutaRegistro(), QSettings::IniFormat).allKeys();
}

} // namespace

class RegistroQuillField : public ::testing::Test {
protected:
    // Clears stored data so each test starts with no registry keys at all.
    RegistroQuillField() { CarpetaTemporal::limpiarDatos(); }
};

TEST_F(RegistroQuillField, RegisteringRecordsClassProgIdTypeLibraryInterfacesAndPath) {
    ASSERT_EQ(RegistrarQuillField(kRuta), S_OK);
    const QString clsid = QStringLiteral("{D9D9AC48-0434-461A-9BBA-8FCDDE4314E7}");
    EXPECT_EQ(LeerRegistro(kClases + QStringLiteral("/QuillField.QuillEdit/CLSID"), QString()), clsid);
    EXPECT_EQ(LeerRegistro(kClases + QStringLiteral("/CLSID/") + clsid + QStringLiteral("/InprocServer32"), QString()),
              kRuta);
    EXPECT_EQ(LeerRegistro(kClases + QStringLiteral("/CLSID/") + clsid + QStringLiteral("/ProgID"), QString()),
              QStringLiteral("QuillField.QuillEdit"));
    EXPECT_EQ(LeerRegistro(kClases + QStringLiteral("/CLSID/") + clsid + QStringLiteral("/TypeLib"), QString()),
              QStringLiteral("{A8A726C5-BC3D-43CF-B35E-093FB97FC612}"));
    EXPECT_EQ(LeerRegistro(kClases + QStringLiteral("/TypeLib/{A8A726C5-BC3D-43CF-B35E-093FB97FC612}/1.0"), QString()),
              QStringLiteral("QuillField"));
    EXPECT_EQ(LeerRegistro(kClases + QStringLiteral("/Interface/{EA2BA49B-2A1A-4D14-A6AD-BB213D704AAA}"), QString()),
              QStringLiteral("_QuillEdit"));
    EXPECT_EQ(LeerRegistro(kClases + QStringLiteral("/Interface/{5EFA3116-151D-4728-B850-2D4E01EE6D80}"), QString()),
              QStringLiteral("__QuillEdit"));
}

TEST_F(RegistroQuillField, UnregisteringRemovesExactlyItsEntriesAndCanBeRepeated) {
    // Two unrelated keys that registering and unregistering must both leave alone.
    EscribirRegistro(kClases + QStringLiteral("/.vqz"), QString(), QStringLiteral("Orvelle.Proyecto"));
    EscribirRegistro(QStringLiteral("HKEY_CURRENT_USER/Software/Orvelle/Settings"), QStringLiteral("x"),
                     QStringLiteral("1"));
    const QStringList antes = todasLasClaves();
    ASSERT_EQ(RegistrarQuillField(kRuta), S_OK);
    // Registering adds exactly one key for each entry that EntradasRegistroQuillField lists for
    // the same path.
    EXPECT_EQ(todasLasClaves().size(), antes.size() + static_cast<qsizetype>(EntradasRegistroQuillField(kRuta).size()));
    EXPECT_EQ(DesregistrarQuillField(), S_OK);
    EXPECT_EQ(todasLasClaves(), antes);
    // A second unregister, with nothing left to remove, still returns S_OK and changes nothing.
    EXPECT_EQ(DesregistrarQuillField(), S_OK);
    EXPECT_EQ(todasLasClaves(), antes);
}

TEST_F(RegistroQuillField, RegisteringWithoutAPathFails) {
    // An empty path fails with SELFREG_E_CLASS before any key is written.
    EXPECT_EQ(RegistrarQuillField(QString()), SELFREG_E_CLASS);
    EXPECT_TRUE(todasLasClaves().isEmpty());
}
