#pragma once

#include <QString>
#include <QStringList>

// Opens a document or folder with the desktop's default program; false when nothing could open it.
// Tests install an AperturaGrabada, which records the paths instead of opening anything.
bool AbrirConEscritorio(const QString& ruta);

class AperturaGrabada {
public:
    AperturaGrabada();
    ~AperturaGrabada();
    AperturaGrabada(const AperturaGrabada&) = delete;
    AperturaGrabada& operator=(const AperturaGrabada&) = delete;

    const QStringList& abiertos() const { return m_abiertos; }
    // From now on every request fails, as on a desktop with no program to open it.
    void sinPrograma() { m_sinPrograma = true; }
    bool registrar(const QString& ruta) {
        m_abiertos.append(ruta);
        return !m_sinPrograma;
    }

private:
    QStringList m_abiertos;
    bool m_sinPrograma = false;
    AperturaGrabada* m_anterior;
};
