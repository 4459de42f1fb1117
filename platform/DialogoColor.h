#pragma once

#include "core/base/Look.h"

#include <array>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

// The colour dialog. Tests install a DialogoColorGuion, which records every request and answers from a
// queue, so no modal loop runs in a test.

using ColoresPersonalizados = std::array<ColorWin, 16>;

struct PeticionColor {
    ColorWin inicial = 0;
    bool soloSolidos = false; // only the colours the screen shows solid
    bool abiertoCompleto = false;
    bool sinAbrirCompleto = false;
    ColoresPersonalizados personalizados{};
};

struct RespuestaColor {
    ColorWin color = 0;
    ColoresPersonalizados personalizados{}; // the custom colours as the user left them
};

// The chosen colour, or nothing when the user cancels.
std::optional<RespuestaColor> MostrarDialogoColor(QWidget* dueno, const PeticionColor& peticion);

class DialogoColorGuion {
public:
    DialogoColorGuion();
    ~DialogoColorGuion();
    DialogoColorGuion(const DialogoColorGuion&) = delete;
    DialogoColorGuion& operator=(const DialogoColorGuion&) = delete;

    // The next dialog returns this colour and keeps the custom colours it was given, or sets these.
    void elegir(ColorWin color, std::optional<ColoresPersonalizados> personalizados = std::nullopt) {
        m_respuestas.push_back(Respuesta{color, personalizados});
    }
    void cancelar() { m_respuestas.push_back(std::nullopt); }
    const std::vector<PeticionColor>& mostrados() const { return m_mostrados; }

    std::optional<RespuestaColor> mostrar(const PeticionColor& peticion);

private:
    struct Respuesta {
        ColorWin color;
        std::optional<ColoresPersonalizados> personalizados;
    };
    std::deque<std::optional<Respuesta>> m_respuestas;
    std::vector<PeticionColor> m_mostrados;
    DialogoColorGuion* m_anterior;
};
