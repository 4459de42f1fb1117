#include "updater/FirmaInstalador.h"

#include "common/AppFolders.h"
#include "common/INI.h"

#include <QFile>
#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int kLargoFirma = 64;
constexpr int kLargoClave = 32;

// The publisher's key for the shipped installers.
const QString kClavePredeterminada = QStringLiteral("j7Bt+tPbUXFcaMd8/Jz2rhO9Hkdm6+7zYpQcGXyBOJU=");

} // namespace

QByteArray DecodificarFirma(const QByteArray& contenido) {
    if (contenido.size() == kLargoFirma) {
        return contenido;
    }
    const auto r = QByteArray::fromBase64Encoding(contenido.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    return (r && r.decoded.size() == kLargoFirma) ? r.decoded : QByteArray();
}

QByteArray DecodificarClave(const QString& base64) {
    const auto r = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return (r && r.decoded.size() == kLargoClave) ? r.decoded : QByteArray();
}

QString ClavePublicador() {
    const QString v = LeerINI(QStringLiteral("Actualizacion"), QStringLiteral("ClavePublicador"), RutaConfig());
    return (v.trimmed().isEmpty() || v == kVacio) ? kClavePredeterminada : v;
}

ResultadoFirma VerificarFirma(const QByteArray& datos, const QByteArray& firma, const QByteArray& clavePublica) {
    if (clavePublica.size() != kLargoClave) {
        return ResultadoFirma::ClaveNoValida;
    }
    if (firma.size() != kLargoFirma) {
        return ResultadoFirma::SinFirma;
    }
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> clave(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(clavePublica.constData()),
                                    static_cast<size_t>(clavePublica.size())),
        &EVP_PKEY_free);
    if (!clave) {
        return ResultadoFirma::ClaveNoValida;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, clave.get()) != 1) {
        return ResultadoFirma::NoValida;
    }
    const int r = EVP_DigestVerify(
        ctx.get(), reinterpret_cast<const unsigned char*>(firma.constData()), static_cast<size_t>(firma.size()),
        reinterpret_cast<const unsigned char*>(datos.constData()), static_cast<size_t>(datos.size()));
    return r == 1 ? ResultadoFirma::Valida : ResultadoFirma::NoValida;
}

ResultadoFirma VerificarInstalador(const QString& rutaInstalador, const QByteArray& contenidoFirma,
                                   const QString& claveBase64) {
    const QByteArray clave = DecodificarClave(claveBase64);
    if (clave.isEmpty()) {
        return ResultadoFirma::ClaveNoValida;
    }
    const QByteArray firma = DecodificarFirma(contenidoFirma);
    if (firma.isEmpty()) {
        return ResultadoFirma::SinFirma;
    }
    QFile archivo(rutaInstalador);
    if (!archivo.open(QIODevice::ReadOnly)) {
        return ResultadoFirma::ArchivoIlegible;
    }
    return VerificarFirma(archivo.readAll(), firma, clave);
}
