/*
 * Checks a downloaded installer against a signed statement. LeerDeclaracion splits the text into
 * the signed part and the signature and checks the form of the lines. VerificarFirma checks the
 * Ed25519 signature with OpenSSL. VerificarInstalador chains these steps, then compares the
 * SHA-256 named in the statement with the installer's bytes, and the release date with the running
 * program's. Nothing inside the statement is used until the signature over it is valid. The key
 * comes from the config file or the built-in default, and must decode to exactly 32 bytes.
 */
#include "updater/FirmaInstalador.h"

#include "core/base/AppFolders.h"
#include "core/base/FechaVersion.h"
#include "core/base/INI.h"

#include <QCryptographicHash>
#include <QList>
#include <openssl/evp.h>

#include <memory>

namespace {

// Ed25519 signatures are 64 bytes and its public keys 32, so wrong sizes are turned away before
// OpenSSL sees them.
constexpr int kLargoFirma = 64;
constexpr int kLargoClave = 32;

// The publisher's key for the shipped installers.
const QString kClavePredeterminada = QStringLiteral("j7Bt+tPbUXFcaMd8/Jz2rhO9Hkdm6+7zYpQcGXyBOJU=");

const QByteArray kEncabezado = "Orvelle instalador 1";
const QByteArray kResumen = "SHA-256: ";
const QByteArray kFecha = "Fecha: ";
const QByteArray kFirma = "Firma: ";

// Drops one trailing CR so that CR LF statements read like LF ones; the CR stays in the signed
// bytes.
QByteArray sinRetorno(QByteArray linea) {
    if (linea.endsWith('\r')) {
        linea.chop(1);
    }
    return linea;
}

} // namespace

QByteArray DecodificarClave(const QString& base64) {
    // AbortOnBase64DecodingErrors makes any character outside base64 a failure instead of skipping
    // it; surrounding spaces are trimmed first.
    const auto r = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return (r && r.decoded.size() == kLargoClave) ? r.decoded : QByteArray();
}

QString ClavePublicador() {
    const QString v = LeerINI(QStringLiteral("Actualizacion"), QStringLiteral("ClavePublicador"), RutaConfig());
    // An empty setting or the kVacio value falls back to the built-in key.
    return (v.trimmed().isEmpty() || v == kVacio) ? kClavePredeterminada : v;
}

ResultadoFirma VerificarFirma(const QByteArray& datos, const QByteArray& firma, const QByteArray& clavePublica) {
    // A key of the wrong length is reported as ClaveNoValida, which is kept apart from a bad
    // signature.
    if (clavePublica.size() != kLargoClave) {
        return ResultadoFirma::ClaveNoValida;
    }
    if (firma.size() != kLargoFirma) {
        return ResultadoFirma::NoValida;
    }
    // Both OpenSSL objects are freed by their unique_ptr on every return.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> clave(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(clavePublica.constData()),
                                    static_cast<size_t>(clavePublica.size())),
        &EVP_PKEY_free);
    if (!clave) {
        return ResultadoFirma::ClaveNoValida;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 takes no separate digest, so the digest argument is null and the one-shot
    // EVP_DigestVerify runs over the whole message.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, clave.get()) != 1) {
        return ResultadoFirma::NoValida;
    }
    const int r = EVP_DigestVerify(
        ctx.get(), reinterpret_cast<const unsigned char*>(firma.constData()), static_cast<size_t>(firma.size()),
        reinterpret_cast<const unsigned char*>(datos.constData()), static_cast<size_t>(datos.size()));
    // EVP_DigestVerify returns 1 only for a matching signature; both 0 and negative error results
    // count as NoValida.
    return r == 1 ? ResultadoFirma::Valida : ResultadoFirma::NoValida;
}

std::optional<Declaracion> LeerDeclaracion(const QByteArray& texto) {
    if (texto.size() > kLargoMaximoDeclaracion) {
        return std::nullopt;
    }
    // The signature line is the last one; everything before it is what was signed.
    const qsizetype inicioFirma = texto.lastIndexOf("\n" + kFirma);
    if (inicioFirma < 0) {
        return std::nullopt;
    }
    Declaracion d;
    d.firmado = texto.left(inicioFirma + 1);
    // Everything after "Firma: " to the end is taken and trimmed, so a final line end is allowed;
    // anything else after the signature fails the base64 or the length check.
    const auto firma = QByteArray::fromBase64Encoding(texto.mid(inicioFirma + 1 + kFirma.size()).trimmed(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    if (!firma || firma.decoded.size() != kLargoFirma) {
        return std::nullopt;
    }
    d.firma = firma.decoded;
    // Splitting three LF-ended lines gives four parts, the last one empty; any other count means
    // lines are missing or extra.
    const QList<QByteArray> lineas = d.firmado.split('\n');
    if (lineas.size() != 4 || sinRetorno(lineas[0]) != kEncabezado || !lineas[1].startsWith(kResumen) ||
        !lineas[2].startsWith(kFecha)) {
        return std::nullopt;
    }
    // Lowered so it compares with toHex, which writes lower case.
    d.resumen = sinRetorno(lineas[1].mid(kResumen.size())).toLower();
    d.fecha = QString::fromLatin1(sinRetorno(lineas[2].mid(kFecha.size())));
    return d;
}

ResultadoFirma VerificarInstalador(const QByteArray& instalador, const QByteArray& declaracion,
                                   const QString& fechaPrograma, const QString& claveBase64) {
    const QByteArray clave = DecodificarClave(claveBase64);
    if (clave.isEmpty()) {
        return ResultadoFirma::ClaveNoValida;
    }
    const std::optional<Declaracion> d = LeerDeclaracion(declaracion);
    // A broken statement and a wrong signature both end as NoValida.
    if (!d || VerificarFirma(d->firmado, d->firma, clave) != ResultadoFirma::Valida) {
        return ResultadoFirma::NoValida;
    }
    // Signed by the publisher: now what it says must hold.
    if (d->resumen != QCryptographicHash::hash(instalador, QCryptographicHash::Sha256).toHex()) {
        return ResultadoFirma::NoValida;
    }
    // An unreadable date on either side fails, even inside a validly signed statement.
    const auto fecha = ConvertirFecha(d->fecha);
    const auto propia = ConvertirFecha(fechaPrograma);
    if (!fecha || !propia) {
        return ResultadoFirma::NoValida;
    }
    // Equal dates give NoEsMasNuevo: only a strictly later release is accepted.
    return *fecha > *propia ? ResultadoFirma::Valida : ResultadoFirma::NoEsMasNuevo;
}
