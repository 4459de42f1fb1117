#pragma once

#include <QString>
#include <vector>

class QWidget;

// Records every application of the skin while it lives, for tests; the skin still applies its look.
class SkinGrabado {
public:
    struct Llamada {
        QString control;  // the object name of the window or control
        QString elemento; // empty for the whole skin
        QWidget* ventana;
    };

    SkinGrabado();
    ~SkinGrabado();
    SkinGrabado(const SkinGrabado&) = delete;
    SkinGrabado& operator=(const SkinGrabado&) = delete;

    const std::vector<Llamada>& llamadas() const { return m_llamadas; }
    void limpiar() { m_llamadas.clear(); }

private:
    std::vector<Llamada> m_llamadas;
};
