#pragma once

#include <QByteArray>
#include <QString>

// The downloaded installer runs only with a valid Ed25519 signature of the publisher: the signature
// travels beside it on the server (the installer's address followed by ".sig"), the publisher's
// public key is a setting with a built-in default.

enum class ResultadoFirma { Valida, NoValida, SinFirma, ClaveNoValida, ArchivoIlegible };

// The signature file's content: the 64 signature bytes, raw or in base64; empty when it is neither.
QByteArray DecodificarFirma(const QByteArray& contenido);
// The publisher's 32-byte public key from a base64 text; empty when it is not one.
QByteArray DecodificarClave(const QString& base64);
// The expected publisher's key (config.ini, section "Actualizacion", key "ClavePublicador").
QString ClavePublicador();

ResultadoFirma VerificarFirma(const QByteArray& datos, const QByteArray& firma, const QByteArray& clavePublica);
// Reads the installer from disk and checks it against the signature file's content.
ResultadoFirma VerificarInstalador(const QString& rutaInstalador, const QByteArray& contenidoFirma,
                                   const QString& claveBase64 = ClavePublicador());
