#pragma once

#include <QString>
#include <sys/types.h>

// A private X server (Xvfb, on a free display it picks itself) with a window manager (openbox) for one test
// process. Both children get SIGTERM from the kernel if this process dies (a crash, ctest's time-out), and
// terminar() (or the destructor) ends them otherwise, so nothing is left behind.
class PantallaPrivada {
public:
    PantallaPrivada() = default;
    ~PantallaPrivada();
    PantallaPrivada(const PantallaPrivada&) = delete;
    PantallaPrivada& operator=(const PantallaPrivada&) = delete;

    // Starts both and points DISPLAY at the server. False with the reason in `error`.
    bool iniciar(QString& error);
    void terminar();

    QString display() const { return m_display; }

private:
    bool esperarGestorVentanas(int milisegundos);

    pid_t m_servidor = -1;
    pid_t m_gestor = -1;
    QString m_display;
    QString m_casaGestor;
};
