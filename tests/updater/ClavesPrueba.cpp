/*
 * Generates an Ed25519 key pair with OpenSSL for a test. It gives the raw public key and signs
 * data with it. It also builds the installer statement, which is a header line, the installer's
 * SHA-256 in hex and a date, followed by a base64 signature over exactly those lines.
 */
#include "ClavesPrueba.h"

#include <QCryptographicHash>
#include <openssl/evp.h>

#include <memory>

ClavesPrueba::ClavesPrueba() {
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                    &EVP_PKEY_CTX_free);
    EVP_PKEY_keygen_init(ctx.get());
    // The generated key is held in `m_clave` and freed by the destructor, which is why copying is
    // deleted in the header.
    EVP_PKEY_keygen(ctx.get(), &m_clave);
}

ClavesPrueba::~ClavesPrueba() {
    EVP_PKEY_free(m_clave);
}

QByteArray ClavesPrueba::publica() const {
    // An Ed25519 public key in raw form is 32 bytes.
    QByteArray r(32, '\0');
    size_t largo = 32;
    EVP_PKEY_get_raw_public_key(m_clave, reinterpret_cast<unsigned char*>(r.data()), &largo);
    return r;
}

QByteArray ClavesPrueba::firmar(const QByteArray& datos) const {
    QByteArray firma(64, '\0');
    size_t largo = 64;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The digest argument is null because Ed25519 signs the whole message in one pass, so
    // EVP_DigestSign is used rather than update calls.
    EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, m_clave);
    EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(firma.data()), &largo,
                   reinterpret_cast<const unsigned char*>(datos.constData()), static_cast<size_t>(datos.size()));
    return firma;
}

QByteArray ClavesPrueba::declaracion(const QByteArray& instalador, const QByteArray& fecha) const {
    // Every line ends in "\n", and the signature line goes after them, so the signed part is the
    // three lines exactly as written.
    const QByteArray firmado =
        "Orvelle instalador 1\nSHA-256: " + QCryptographicHash::hash(instalador, QCryptographicHash::Sha256).toHex() +
        "\nFecha: " + fecha + "\n";
    return firmado + "Firma: " + firmar(firmado).toBase64() + "\n";
}
