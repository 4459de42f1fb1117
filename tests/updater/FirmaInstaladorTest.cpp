/*
 * Tests `VerificarInstalador`, which takes an installer, its signed statement, the program's date
 * and a base64 public key. It should accept only a statement signed with that key for these exact
 * bytes, with a date strictly after the program's. Every other input is rejected as `NoValida`,
 * `ClaveNoValida` or `NoEsMasNuevo`. `firmadoA` rebuilds the signed part exactly as
 * `ClavesPrueba::declaracion` does, so tests can change it before signing it themselves.
 */
#include "ClavesPrueba.h"

#include "support/CarpetaTemporal.h"
#include "updater/FirmaInstalador.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

const QByteArray kInstalador = QByteArray("MZ instalador de prueba ") + QByteArray(3000, 'x');
// Dates are day-month-year. This one is the 7th of July 2007.
const QString kFechaPrograma = QStringLiteral("07-07-2007");

QByteArray firmadoA(const QByteArray& instalador, const QByteArray& fecha) {
    return "Orvelle instalador 1\nSHA-256: " +
           QCryptographicHash::hash(instalador, QCryptographicHash::Sha256).toHex() + "\nFecha: " + fecha + "\n";
}

TEST(FirmaInstalador, AStatementOfThePublisherForTheseBytesAndANewerDatePasses) {
    ClavesPrueba claves;
    EXPECT_EQ(VerificarInstalador(kInstalador, claves.declaracion(kInstalador, "08-07-2007"), kFechaPrograma,
                                  claves.publicaBase64()),
              ResultadoFirma::Valida);
    // Written with CR LF and without the last line end, as an editor may leave it.
    const QByteArray crlf = QByteArray(firmadoA(kInstalador, "13-08-2007")).replace("\n", "\r\n");
    EXPECT_EQ(VerificarInstalador(kInstalador, crlf + "Firma: " + claves.firmar(crlf).toBase64(), kFechaPrograma,
                                  claves.publicaBase64()),
              ResultadoFirma::Valida);
}

TEST(FirmaInstalador, AnythingButAGenuineStatementOfTheseBytesFails) {
    ClavesPrueba claves;
    ClavesPrueba otra;
    QByteArray alterado = kInstalador;
    // Changing one byte of the installer changes its SHA-256, so the statement no longer matches.
    alterado[100] = 'y';
    const QByteArray buena = claves.declaracion(kInstalador, "08-07-2007");
    const QByteArray firmado = firmadoA(kInstalador, "08-07-2007");
    QByteArray fechaCambiada = buena;
    fechaCambiada.replace("Fecha: 08-07-2007", "Fecha: 08-07-2099");
    // Drops everything up to and including the first line end, which removes the header line.
    const QByteArray sinEncabezado = firmado.mid(firmado.indexOf('\n') + 1);
    const QByteArray conLineaDeMas = firmado + "Nota: x\n";
    // Each case carries its own name so a failure shows which case broke. The statements that are
    // re-signed show that a valid signature alone is not enough: the header, the exact line set
    // and the date format are checked too.
    const struct {
        const char* caso;
        QByteArray instalador;
        QByteArray declaracion;
    } casos[] = {
        {"other bytes", alterado, buena},
        {"another key", kInstalador, otra.declaracion(kInstalador, "08-07-2007")},
        {"date changed after signing", kInstalador, fechaCambiada},
        {"a bare signature of the installer", kInstalador, claves.firmar(kInstalador)},
        {"nothing", kInstalador, QByteArray()},
        {"an error page", kInstalador, "<html>404</html>"},
        {"no signature line", kInstalador, firmado},
        {"signature not base64", kInstalador, firmado + "Firma: ***"},
        {"signed, but no header", kInstalador, sinEncabezado + "Firma: " + claves.firmar(sinEncabezado).toBase64()},
        {"signed, with a line too many", kInstalador,
         conLineaDeMas + "Firma: " + claves.firmar(conLineaDeMas).toBase64()},
        {"signed, date no date", kInstalador, claves.declaracion(kInstalador, "2008-07-08")},
        {"longer than a statement", kInstalador, QByteArray(kLargoMaximoDeclaracion, ' ') + buena},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(VerificarInstalador(c.instalador, c.declaracion, kFechaPrograma, claves.publicaBase64()),
                  ResultadoFirma::NoValida)
            << c.caso;
    }
    // A key string that does not decode is reported as `ClaveNoValida`, apart from any fault in
    // the statement.
    EXPECT_EQ(VerificarInstalador(kInstalador, buena, kFechaPrograma, QStringLiteral("no es una clave")),
              ResultadoFirma::ClaveNoValida);
}

TEST(FirmaInstalador, AGenuineStatementOfAReleaseNotNewerIsAReplay) {
    ClavesPrueba claves;
    // A date equal to the program's counts as not newer too, as do earlier days and earlier years.
    for (const char* fecha : {"07-07-2007", "06-07-2007", "08-07-2006"}) {
        EXPECT_EQ(VerificarInstalador(kInstalador, claves.declaracion(kInstalador, fecha), kFechaPrograma,
                                      claves.publicaBase64()),
                  ResultadoFirma::NoEsMasNuevo)
            << fecha;
    }
    // Day first, whatever the locale: 06-08 is the 6th of August, after the 7th of July.
    EXPECT_EQ(VerificarInstalador(kInstalador, claves.declaracion(kInstalador, "06-08-2007"), kFechaPrograma,
                                  claves.publicaBase64()),
              ResultadoFirma::Valida);
}

// Runs against fixture files, so the statement format is also checked against the steps a
// publisher follows outside this code.
TEST(FirmaInstalador, AStatementMadeByTheReadmeRecipeWithOpenSslPasses) {
    const QByteArray instalador = leerArchivo(rutaDatosPrueba(QStringLiteral("actualizacion/act_orvelle.exe")));
    const QByteArray declaracion = leerArchivo(rutaDatosPrueba(QStringLiteral("actualizacion/act_orvelle.exe.sig")));
    const QString clave =
        QString::fromLatin1(leerArchivo(rutaDatosPrueba(QStringLiteral("actualizacion/clave_editor.txt"))));
    // Guards that the fixture installer is the expected file before its signature is judged.
    ASSERT_EQ(instalador.size(), 700);
    EXPECT_EQ(VerificarInstalador(instalador, declaracion, kFechaPrograma, clave), ResultadoFirma::Valida);
    // The same statement is valid against the 7th of July 2007 but not newer than the 8th. So its
    // date is after the first and not after the second.
    EXPECT_EQ(VerificarInstalador(instalador, declaracion, QStringLiteral("08-07-2007"), clave),
              ResultadoFirma::NoEsMasNuevo);
}

TEST(FirmaInstalador, ThePublisherKeyIsASettingWithABuiltInDefault) {
    // 32 bytes is the size of a raw Ed25519 public key, so the default key must decode to a usable
    // one.
    EXPECT_EQ(DecodificarClave(ClavePublicador()).size(), 32);
}

} // namespace
