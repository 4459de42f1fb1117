#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The downloaded installer runs only when a statement signed by the publisher vouches for exactly its
// bytes and for a release newer than the running program. The statement travels beside the installer on
// the server (the installer's address followed by ".sig"), lines ended by LF (CR LF is read too):
//
//   Orvelle instalador 1
//   SHA-256: <the installer's SHA-256, 64 hexadecimal digits>
//   Fecha: <the installer's release date, DD-MM-YYYY>
//   Firma: <base64 of the Ed25519 signature of the three lines above, their line ends included>
//
// The publisher's public key is a setting with a built-in default.

enum class ResultadoFirma {
    Valida,
    NoValida, // no statement, a broken one, a wrong signature, or other bytes than the installer's
    ClaveNoValida,
    NoEsMasNuevo, // a genuine statement of a release not newer than the running one
};

// A statement is a few lines; a longer reply is not one.
inline constexpr qint64 kLargoMaximoDeclaracion = 4096;

// A statement taken apart, before anything in it is trusted.
struct Declaracion {
    QByteArray firmado; // the three lines the signature covers, their line ends included
    QByteArray firma;   // the signature's bytes
    QByteArray resumen; // the installer's SHA-256 as written (lower case hexadecimal)
    QString fecha;      // the release date as written
};

// Takes a statement apart by its form alone; nothing when it is not one.
std::optional<Declaracion> LeerDeclaracion(const QByteArray& texto);

// The publisher's 32-byte public key from a base64 text; empty when it is not one.
QByteArray DecodificarClave(const QString& base64);
// The expected publisher's key (config.ini, section "Actualizacion", key "ClavePublicador").
QString ClavePublicador();

// A detached Ed25519 signature of `datos`.
ResultadoFirma VerificarFirma(const QByteArray& datos, const QByteArray& firma, const QByteArray& clavePublica);
// The installer's bytes, as held in memory, against the statement; `fechaPrograma` is the running
// program's release date.
ResultadoFirma VerificarInstalador(const QByteArray& instalador, const QByteArray& declaracion,
                                   const QString& fechaPrograma, const QString& claveBase64 = ClavePublicador());
