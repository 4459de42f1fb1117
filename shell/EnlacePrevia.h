#pragma once

#include <QString>

class frmMain;

struct ResultadoLlenado {
    bool completo = true;
    QString mensaje; // Msg090 and the error, when the build stopped
};

// Builds the preview of the current job from the window's controls. With a project file path, its
// saved check marks are applied. An incomplete build is reported in a message box.
ResultadoLlenado LlenarPrevia(frmMain& ventana, const QString& archivoMarcas);
