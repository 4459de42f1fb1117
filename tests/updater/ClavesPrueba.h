#pragma once

#include <QByteArray>
#include <QString>

// An Ed25519 key pair made for one test, to sign fixtures as the publisher would.
class ClavesPrueba {
public:
    ClavesPrueba();
    ~ClavesPrueba();
    ClavesPrueba(const ClavesPrueba&) = delete;
    ClavesPrueba& operator=(const ClavesPrueba&) = delete;

    QByteArray publica() const;
    QString publicaBase64() const { return QString::fromLatin1(publica().toBase64()); }
    QByteArray firmar(const QByteArray& datos) const;
    // The statement the publisher puts beside an installer: its SHA-256 and release date, signed.
    QByteArray declaracion(const QByteArray& instalador, const QByteArray& fecha) const;

private:
    struct evp_pkey_st* m_clave = nullptr;
};
