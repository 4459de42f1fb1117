/*
 * Holds the title band's geometry in twips and places it for the current style. setTamano and the
 * control's property sets call Layout, which sets the label's top, clears the slanted band, runs
 * the style steps in pasosEstilo, then fixes the rectangle's height and the label's width. Under
 * AutoSize the steps write the control's own width and height back through setAnchoControl and
 * setAltoControl, and each real change re-runs Layout nested in the running one; m_profundidad
 * counts that nesting. For styles 4 to 7 the fan of lines is rebuilt from linea0 on each layout.
 */
#include "widgets/bxTitulo/ModeloTitulo.h"

ModeloTitulo::ModeloTitulo() {
    // Default boxes for a band of 4815 by 315: both circles 315 across, the rectangle between
    // them.
    figuras[kRectangulo].caja = QRectF(540, 0, 3495, 315);
    figuras[kCirculoDerecho].caja = QRectF(4440, 0, 315, 315);
    figuras[kCirculoIzquierdo].caja = QRectF(60, 0, 315, 315);
    linea0 = Linea{4140, 0, 4140, 300, 0x000000FFu, false};
    etiqueta.caja = QRectF(1260, 60, 765, 210);
    // The label's natural size starts as its default box size.
    etiqueta.natural = etiqueta.caja.size();
}

void ModeloTitulo::setTamano(double ancho, double alto) {
    // The exact match returns before Layout, which is what ends a nested layout that asks for the
    // size it already has.
    if (ancho == m_ancho && alto == m_alto) {
        return;
    }
    m_ancho = ancho;
    m_alto = alto;
    Layout();
}

void ModeloTitulo::setAnchoControl(double ancho) {
    if (ancho != m_ancho) {
        m_ancho = ancho;
        Layout(); // the container's resize, nested in the running layout
    }
}

void ModeloTitulo::setAltoControl(double alto) {
    if (alto != m_alto) {
        m_alto = alto;
        Layout();
    }
}

// The size is always stored, but the box follows it only while autoAjuste is on; after that the
// label keeps its laid-out box.
void ModeloTitulo::setTamanoNatural(const QSizeF& natural) {
    etiqueta.natural = natural;
    if (etiqueta.autoAjuste) {
        etiqueta.caja.setSize(natural);
    }
}

void ModeloTitulo::visibilidadEstilo() {
    auto& izq = figuras[kCirculoIzquierdo];
    auto& rect = figuras[kRectangulo];
    auto& der = figuras[kCirculoDerecho];
    // The rectangle is hidden first, so a style outside 0 to 3 leaves it hidden while the circles
    // keep their earlier visibility.
    rect.visible = false;
    switch (estilo) {
    case 0:
        izq.visible = rect.visible = der.visible = true;
        break;
    case 1:
        izq.visible = rect.visible = true;
        der.visible = false;
        break;
    case 2:
        izq.visible = false;
        rect.visible = der.visible = true;
        break;
    case 3:
        izq.visible = der.visible = false;
        rect.visible = true;
        break;
    default:
        break;
    }
}

void ModeloTitulo::Layout() {
    // A nested run computes the same size and so stops there; the guard only bounds a damaged state.
    if (m_profundidad > 4) {
        return;
    }
    // Paired with the decrement at the end; an early return inside would leave the count raised.
    ++m_profundidad;
    const double H = m_alto;
    const double LH = etiqueta.caja.height();
    if (alineacionVertical == 0) {
        etiqueta.caja.moveTop(0);
    } else if (alineacionVertical == 1) {
        // Centred: with H 315 and a label 210 high, the top is 52.5.
        etiqueta.caja.moveTop(H / 2 - LH / 2);
    } else {
        etiqueta.caja.moveTop(H - LH);
    }
    linea0.visible = false;
    DescargarLineas();
    pasosEstilo();
    if (autoSize) {
        // Under AutoSize the height follows the left circle, 315 by default, even in styles that
        // hide it.
        setAltoControl(figuras[kCirculoIzquierdo].caja.height());
    } else {
        figuras[kRectangulo].caja.setHeight(m_alto);
    }
    // The label runs from its left to the rectangle's width; for style 0 with AutoSize that is
    // 3495 - 365 = 3130.
    etiqueta.caja.setWidth(figuras[kRectangulo].caja.width() - etiqueta.caja.left());
    --m_profundidad;
}

void ModeloTitulo::linea0Vertical(double x) {
    linea0.x1 = linea0.x2 = x;
    linea0.y1 = 0;
    linea0.y2 = m_alto;
    linea0.visible = true;
}

// Every value is read at the moment its step runs: a width taken before a shape moves uses the
// shape's previous place.
void ModeloTitulo::pasosEstilo() {
    auto& izq = figuras[kCirculoIzquierdo].caja;
    auto& rect = figuras[kRectangulo].caja;
    auto& der = figuras[kCirculoDerecho].caja;
    auto W0 = [&] { return izq.width(); };
    auto L0 = [&] { return izq.left(); };
    auto W1 = [&] { return rect.width(); };
    auto L1 = [&] { return rect.left(); };
    auto W2 = [&] { return der.width(); };
    auto ocultarCirculos = [&] {
        figuras[kCirculoIzquierdo].visible = false;
        figuras[kCirculoDerecho].visible = false;
    };

    switch (estilo) {
    case 0:
        if (autoSize) {
            // With the default boxes the width is 60 + 315 + 3495 = 3870; the rectangle then
            // starts at 157.5 and the right circle at 157.5 + 3495 - 157.5 = 3495.
            setAnchoControl(L0() + W0() + W1());
            izq.moveLeft(0);
            rect.moveLeft(W0() / 2);
            der.moveLeft(L1() + W1() - W2() / 2);
        } else {
            // From here on setTamanoNatural stores a caption's size without resizing the label
            // box.
            etiqueta.autoAjuste = false;
            izq.moveLeft(0);
            // At the default width 4815 the rectangle becomes 4500 wide, so the right circle
            // starts at 4500 and ends at the control's edge.
            rect.setWidth(m_ancho - W0());
            rect.moveLeft(W0() / 2);
            der.moveLeft(L1() + W1() - W2() / 2);
        }
        etiqueta.caja.moveLeft(W0() + 50);
        break;
    case 1:
        if (autoSize) {
            // L1 is still the rectangle's old left: with the defaults, 3495 + 540 - 157.5 =
            // 3877.5.
            setAnchoControl(W1() + L1() - W0() / 2);
        } else {
            rect.setWidth(m_ancho - W0() / 2);
        }
        izq.moveLeft(0);
        rect.moveLeft(W0() / 2);
        // The right circle is still placed, though hidden, so a later switch of style finds it in
        // place.
        der.moveLeft(L1() + W1() - W2() / 2);
        figuras[kCirculoDerecho].visible = false;
        etiqueta.caja.moveLeft(W0() + 50);
        break;
    case 2:
        if (autoSize) {
            setAnchoControl(W1() + L1() + W0() / 2);
        } else {
            rect.setWidth(m_ancho - W0() / 2);
        }
        rect.moveLeft(0);
        der.moveLeft(L1() + W1() - W2() / 2);
        etiqueta.caja.moveLeft(150);
        break;
    case 3:
        ocultarCirculos();
        rect.moveLeft(0);
        if (autoSize) {
            setAnchoControl(W1());
        } else {
            rect.setWidth(m_ancho);
        }
        etiqueta.caja.moveLeft(150);
        break;
    case 4:
    case 5:
    case 6:
    case 7: {
        const bool izquierda = estilo <= 5;
        const int k = estilo - 4;
        if (!autoSize) {
            rect.setWidth(m_ancho - W0());
        }
        ocultarCirculos();
        rect.moveLeft(izquierda ? W0() : 0);
        figuras[kRectangulo].visible = true;
        if (izquierda) {
            linea0Vertical(autoSize ? L1() - kAnchoLinea : L1());
        } else {
            linea0Vertical(L1() + W1());
        }
        CrearBandaLineas(k);
        if (autoSize) {
            // The width is taken after the rectangle moved, so it uses its new place.
            setAnchoControl(kAnchoLinea + W1() + W0());
        }
        etiqueta.caja.moveLeft(L1() + 150);
        break;
    }
    default:
        break;
    }
}

void ModeloTitulo::CrearBandaLineas(int k) {
    linea0.color = figuras[kCirculoIzquierdo].relleno;
    if (k < 0 || k > 3) {
        return;
    }
    const ColorWin oscuro = ColorOscuro();
    const double dx = k <= 1 ? -10 : 10;
    const bool cortaAbajo = k == 0 || k == 2;
    for (int i = 1; i <= kLineasBanda; ++i) {
        // Each line is built from the one before it, so the shifts and cuts add up line by line.
        const Linea& previa = i == 1 ? linea0 : banda.back();
        Linea l = linea0;
        l.x1 = previa.x1 + dx;
        l.x2 = previa.x2 + dx;
        if (cortaAbajo) {
            l.y2 = previa.y2 - 10;
        } else {
            l.y1 = previa.y1 + 10;
        }
        l.color = oscuro;
        l.visible = true;
        banda.push_back(l);
    }
}

void ModeloTitulo::DescargarLineas() {
    banda.clear();
}
