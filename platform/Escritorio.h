#pragma once

#include <QString>
#include <QStringList>

// Opens a document or folder with the desktop's default program. Tests install an AperturaGrabada,
// which records the paths instead of opening anything.
bool AbrirConEscritorio(const QString& ruta);

class AperturaGrabada {
public:
    AperturaGrabada();
    ~AperturaGrabada();
    AperturaGrabada(const AperturaGrabada&) = delete;
    AperturaGrabada& operator=(const AperturaGrabada&) = delete;

    const QStringList& abiertos() const { return m_abiertos; }
    void registrar(const QString& ruta) { m_abiertos.append(ruta); }

private:
    QStringList m_abiertos;
    AperturaGrabada* m_anterior;
};
