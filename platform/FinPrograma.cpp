/*
 * Ends the process at once or, while a FinProgramaGrabado is installed, only counts the call.
 */
#include "platform/FinPrograma.h"

#include <cstdio>
#include <cstdlib>

namespace {
FinProgramaGrabado* g_grabado = nullptr;
}

void FinPrograma(int codigo) {
    if (g_grabado) {
        g_grabado->registrar();
        return;
    }
    // _Exit runs no exit handlers or destructors, so stdio buffers are flushed here first.
    std::fflush(nullptr);
    std::_Exit(codigo);
}

FinProgramaGrabado::FinProgramaGrabado() : m_anterior(g_grabado) {
    g_grabado = this;
}

FinProgramaGrabado::~FinProgramaGrabado() {
    g_grabado = m_anterior;
}
