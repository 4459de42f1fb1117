#pragma once

#include "core/base/Look.h"

#include <QString>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

// The font dialog. Tests install a DialogoFuenteGuion, which records every request and answers from a
// queue, so no modal loop runs in a test.

struct DatosFuente {
    QString nombre;
    int decimasPunto = 0; // the size in tenths of a point
    int peso = 400;       // 100 (thin) ... 900 (black); 700 is bold
    bool cursiva = false;
    bool subrayado = false;
    bool tachado = false;
};

struct PeticionFuente {
    DatosFuente fuente;
    ColorWin color = 0;
    bool efectos = false; // underline, strike-out and colour offered
    int minimo = 0;       // size limits in points; 0 for none
    int maximo = 0;
};

struct RespuestaFuente {
    DatosFuente fuente;
    ColorWin color = 0;
};

// The chosen font, or nothing when the user cancels.
std::optional<RespuestaFuente> MostrarDialogoFuente(QWidget* dueno, const PeticionFuente& peticion);

class DialogoFuenteGuion {
public:
    DialogoFuenteGuion();
    ~DialogoFuenteGuion();
    DialogoFuenteGuion(const DialogoFuenteGuion&) = delete;
    DialogoFuenteGuion& operator=(const DialogoFuenteGuion&) = delete;

    void elegir(const RespuestaFuente& respuesta) { m_respuestas.push_back(respuesta); }
    void cancelar() { m_respuestas.push_back(std::nullopt); }
    const std::vector<PeticionFuente>& mostrados() const { return m_mostrados; }

    std::optional<RespuestaFuente> mostrar(const PeticionFuente& peticion);

private:
    std::deque<std::optional<RespuestaFuente>> m_respuestas;
    std::vector<PeticionFuente> m_mostrados;
    DialogoFuenteGuion* m_anterior;
};
