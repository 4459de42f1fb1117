#include "ClavesPrueba.h"

#include "support/CarpetaTemporal.h"
#include "updater/FirmaInstalador.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kInstalador = QByteArray("MZ instalador de prueba ") + QByteArray(3000, 'x');

TEST(FirmaInstalador, ASignatureOfThePublisherPasses) {
    ClavesPrueba claves;
    CarpetaTemporal carpeta;
    const QString ruta = carpeta.escribir(QStringLiteral("act_orvelle.exe"), kInstalador);
    const QByteArray firma = claves.firmar(kInstalador);
    EXPECT_EQ(VerificarInstalador(ruta, firma, claves.publicaBase64()), ResultadoFirma::Valida);
    EXPECT_EQ(VerificarInstalador(ruta, firma.toBase64() + "\r\n", claves.publicaBase64()), ResultadoFirma::Valida);
}

TEST(FirmaInstalador, TamperedWrongKeyOrMissingSignatureFail) {
    ClavesPrueba claves;
    ClavesPrueba otra;
    CarpetaTemporal carpeta;
    QByteArray alterado = kInstalador;
    alterado[100] = 'y';
    const QString ruta = carpeta.escribir(QStringLiteral("act_orvelle.exe"), alterado);
    const QByteArray firma = claves.firmar(kInstalador);
    EXPECT_EQ(VerificarInstalador(ruta, firma, claves.publicaBase64()), ResultadoFirma::NoValida);

    const QString intacto = carpeta.escribir(QStringLiteral("bueno.exe"), kInstalador);
    EXPECT_EQ(VerificarInstalador(intacto, firma, otra.publicaBase64()), ResultadoFirma::NoValida);
    EXPECT_EQ(VerificarInstalador(intacto, QByteArray(), claves.publicaBase64()), ResultadoFirma::SinFirma);
    EXPECT_EQ(VerificarInstalador(intacto, "<html>404</html>", claves.publicaBase64()), ResultadoFirma::SinFirma);
    EXPECT_EQ(VerificarInstalador(intacto, firma, QStringLiteral("no es una clave")), ResultadoFirma::ClaveNoValida);
    EXPECT_EQ(VerificarInstalador(carpeta.ruta(QStringLiteral("falta.exe")), firma, claves.publicaBase64()),
              ResultadoFirma::ArchivoIlegible);
}

TEST(FirmaInstalador, ThePublisherKeyIsASettingWithABuiltInDefault) {
    EXPECT_EQ(DecodificarClave(ClavePublicador()).size(), 32);
}

} // namespace
