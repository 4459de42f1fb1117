#pragma once

// Ends the program at once, without closing windows or saving anything. Tests install a
// FinProgramaGrabado, which records the call instead; the caller returns right after the call.
void FinPrograma(int codigo = 0);

class FinProgramaGrabado {
public:
    FinProgramaGrabado();
    ~FinProgramaGrabado();
    FinProgramaGrabado(const FinProgramaGrabado&) = delete;
    FinProgramaGrabado& operator=(const FinProgramaGrabado&) = delete;

    int llamadas() const { return m_llamadas; }
    bool terminado() const { return m_llamadas > 0; }
    void registrar() { ++m_llamadas; }

private:
    int m_llamadas = 0;
    FinProgramaGrabado* m_anterior;
};
