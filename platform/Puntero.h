#pragma once

#include <vector>

// The screen's mouse pointer by its classic number: 0 default, 1 arrow, 3 text, 11 hourglass, 13 arrow and hourglass.
enum PunteroRaton : int { vbDefault = 0, vbArrow = 1, vbIbeam = 3, vbHourglass = 11, vbArrowHourglass = 13 };

int PunteroPantalla();
void setPunteroPantalla(int puntero);

// Keeps every pointer set while it lives, in order, for tests to see what a handler showed meanwhile;
// the pointer is set as always.
class PunterosGrabados {
public:
    PunterosGrabados();
    ~PunterosGrabados();
    PunterosGrabados(const PunterosGrabados&) = delete;
    PunterosGrabados& operator=(const PunterosGrabados&) = delete;

    const std::vector<int>& puestos() const { return m_puestos; }
    void registrar(int puntero) { m_puestos.push_back(puntero); }

private:
    std::vector<int> m_puestos;
    PunterosGrabados* m_anterior;
};
