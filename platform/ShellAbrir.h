#pragma once

#include <QString>
#include <QStringList>
#include <deque>

// Opens a document, folder or address with the program the desktop associates with it. The answer
// follows the classic shell codes: above 32 it opened; kShellNoEncontrado when a local file is missing;
// kShellSinAsociacion when nothing could open it. Tests install a ShellAbrirGrabado, which records the
// requests and answers them from a queue instead.

inline constexpr int kShellAbierto = 33;
inline constexpr int kShellNoEncontrado = 2;
inline constexpr int kShellSinAsociacion = 31;

// An address with a scheme ("http:", "mailto:" ...) goes to the desktop as it is; anything else is a
// local path ("\" as separator too), relative paths taken from the program folder.
int ShellAbrir(const QString& destino);

class ShellAbrirGrabado {
public:
    ShellAbrirGrabado();
    ~ShellAbrirGrabado();
    ShellAbrirGrabado(const ShellAbrirGrabado&) = delete;
    ShellAbrirGrabado& operator=(const ShellAbrirGrabado&) = delete;

    // The next request answers this; with none queued it answers kShellAbierto.
    void responder(int respuesta) { m_respuestas.push_back(respuesta); }
    const QStringList& abiertos() const { return m_abiertos; }

    int abrir(const QString& destino);

private:
    std::deque<int> m_respuestas;
    QStringList m_abiertos;
    ShellAbrirGrabado* m_anterior;
};
