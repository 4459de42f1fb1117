#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <utility>
#include <vector>

// What the benchmarks that drive the assembled main window share.

double milisegundos(const QElapsedTimer& reloj);

// Runs the events queued so far, and goes on for at least `milisegundos`.
void procesar(int milisegundos = 0);

// The window keeps its settings and registry in a folder of its own, with the text-box library
// registered there as the installer does.
class EntornoVentana {
public:
    EntornoVentana();
    ~EntornoVentana();
    EntornoVentana(const EntornoVentana&) = delete;
    EntornoVentana& operator=(const EntornoVentana&) = delete;

    bool listo() const { return m_listo; }

private:
    QTemporaryDir m_raiz;
    std::vector<std::pair<const char*, QByteArray>> m_antes;
    bool m_listo = false;
};
