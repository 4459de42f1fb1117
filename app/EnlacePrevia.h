#pragma once

#include <QString>
#include <cstdint>
#include <span>

class frmMain;
enum class MarcaGuardada : uint8_t;

struct ResultadoLlenado {
    bool completo = true;
    QString mensaje; // Msg090 and the error, when the build stopped
};

// Builds the preview of the current job from the window's controls and applies the saved check marks
// given (an opened project's). An incomplete build is reported in a message box.
ResultadoLlenado LlenarPrevia(frmMain& ventana, std::span<const MarcaGuardada> marcas);
