#pragma once

#include "core/base/Look.h"

#include <QRectF>
#include <QSizeF>
#include <array>
#include <cstdint>
#include <vector>

// The geometry of a title band, in twips: three shapes (left circle, rectangle, right circle), the
// first line of the slanted end with the 30 lines of its band, and the caption label. Layout() places
// them for the style, as the band does on every resize and after the sets that change its shape.
class ModeloTitulo {
public:
    struct Figura {
        QRectF caja;
        bool visible = true;
        ColorWin relleno = 0x00C00000u;
        ColorWin borde = 0x00C00000u;
    };
    struct Linea {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ColorWin color = 0x000000FFu;
        bool visible = false;
    };
    struct Etiqueta {
        QRectF caja;
        // Sizes itself to its caption until a layout of style 0 without AutoSize switches it off.
        bool autoAjuste = true;
        QSizeF natural;
    };
    enum { kCirculoIzquierdo = 0, kRectangulo = 1, kCirculoDerecho = 2 };
    static constexpr int kLineasBanda = 30;
    // The width value of line 0, which the formulas use as a number of twips.
    static constexpr double kAnchoLinea = 2;

    ModeloTitulo();

    // The control's size; a change re-runs the layout at once, as a resize by the container does.
    double ancho() const { return m_ancho; }
    double alto() const { return m_alto; }
    void setTamano(double ancho, double alto);

    std::array<Figura, 3> figuras;
    Linea linea0;
    // Lines 1 to 30, present only from a layout of style 4 to 7 to the start of the next layout.
    std::vector<Linea> banda;
    Etiqueta etiqueta;

    int32_t estilo = 0;
    bool autoSize = true;
    int32_t alineacionVertical = 0;

    // What setting Estilos does before its layout: which shapes show for the style.
    void visibilidadEstilo();
    void Layout();
    // The caption's own size; taken at once while the label sizes itself.
    void setTamanoNatural(const QSizeF& natural);

private:
    void pasosEstilo();
    void CrearBandaLineas(int k);
    void DescargarLineas();
    void setAnchoControl(double ancho);
    void setAltoControl(double alto);
    void linea0Vertical(double x);

    double m_ancho = 4815;
    double m_alto = 315;
    int m_profundidad = 0;
};
