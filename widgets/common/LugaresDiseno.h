#pragma once

#include "widgets/common/ElementoDiseno.h"

#include <QRect>
#include <span>
#include <vector>

// The rows of one view of a page (an assignment tab), each control and container found once by name under
// the page's panel, so that showing the view is applying its rows and nothing else.
class LugaresDiseno {
public:
    // A row whose control or container is not under the panel fails the construction (FilaDisenoInvalida).
    LugaresDiseno(std::span<const LugarDiseno> filas, QWidget* panel);

    // Each control into its container and place, in the rows' order, shown or hidden as its row says.
    void aplicar() const;

private:
    struct Lugar {
        QWidget* control;
        QWidget* contenedor;
        QRect geometria;
        bool visible;
    };
    std::vector<Lugar> m_lugares;
};
