/*
 * Provides the look's drawing on a PictureBox: lines, outlines, gradients, backgrounds, rounded
 * rectangles and a captioned frame. PintarDegradado picks a style and calls DegradadoLineal,
 * directly or through DegradadoDiagonal's two bands. DegradadoLineal draws one line per step in
 * the colour ColorDelPaso gives, through MoveToEx and LineTo. Coordinate sums go through SumaLng,
 * so leaving 32 bits throws Overflow, except in a gradient step, where it only skips that line.
 * DibujarMarco also changes the panel's state: its scale mode, its background picture and four
 * dynamic properties.
 */
#include "widgets/PictureBox/Dibujo.h"

#include "core/base/Numeros.h"
#include "widgets/PictureBox/PictureBox.h"

#include <QFontMetrics>
#include <cmath>

void EstablecerColoresLook() {
    setColoresLook(RGBWin(196, 224, 255), RGBWin(132, 182, 238), RGBWin(18, 65, 113));
}

void DibujarLineas(PictureBox& hdc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, ColorWin color) {
    // LineTo leaves out its end point, so the line covers x1..x2-1 (or y1..y2-1).
    hdc.MoveToEx(x1, y1);
    hdc.LineTo(x2, y2, color);
}

void DibujarRectangulo(PictureBox& hdc, int32_t x, int32_t y, int32_t w, int32_t h, ColorWin color) {
    // Both sums are checked before anything is drawn, so an overflow leaves the panel untouched.
    const int32_t derecha = SumaLng(x, w);
    const int32_t abajo = SumaLng(y, h);
    hdc.MoveToEx(x, y);
    // Each side ends where the next begins, so each corner is drawn once, by the side that starts
    // there.
    hdc.LineTo(derecha, y, color);
    hdc.LineTo(derecha, abajo, color);
    hdc.LineTo(x, abajo, color);
    hdc.LineTo(x, y, color);
}

void DegradadoLineal(PictureBox& hdc, ColorWin inicio, ColorWin fin, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     bool arribaAbajo) {
    // The step count is the fourth coordinate, read as a height or width. For example, y2=4 gives
    // lines at y1+1..y1+3 in the colours of steps 1..3 of 4.
    const int32_t n = arribaAbajo ? y2 : x2;
    // A negative count also draws nothing, since the loop below does not run.
    if (n == 0) {
        return; // the increments cannot be computed: nothing is drawn
    }
    const CanalesColor a = CanalesDe(inicio);
    const CanalesColor b = CanalesDe(fin);
    for (int32_t i = 1; i <= n - 1; ++i) {
        try {
            const ColorWin color = ColorDelPaso(a, b, n, i);
            if (arribaAbajo) {
                const int32_t y = SumaLng(y1, i);
                DibujarLineas(hdc, x1, y, x2, y, color);
            } else {
                const int32_t x = SumaLng(x1, i);
                DibujarLineas(hdc, x, y1, x, y2, color);
            }
        } catch (...) {
            // a failing step is skipped
        }
    }
}

void DegradadoDiagonal(PictureBox& hdc, ColorWin color1, ColorWin color2, const RECT& r, bool arribaAbajo,
                       double factor) {
    // A factor up to 1 would give the second band no height or a negative one.
    const double f = factor <= 1.0 ? 1.01 : factor;
    const int32_t x = r.Left;
    const int32_t y = r.Top;
    // Width and height are kept as double so the divisions by f keep their fraction until CLng.
    const double w = r.Right;
    const double h = r.Bottom;
    if (arribaAbajo) {
        // Here x2 is the right end x+Right, and y2 the number of steps. For example, h=100 and f=2
        // give 50 steps from y, then 51 steps from y+49 back to color1.
        DegradadoLineal(hdc, color1, color2, x, y, SumaLng(x, r.Right), CLng(h / f), true);
        DegradadoLineal(hdc, color2, color1, x, CLng(h / f + y - 1), SumaLng(x, r.Right), CLng((f - 1) * h / f + 1),
                        true);
    } else {
        DegradadoLineal(hdc, color1, color2, x, y, CLng(w / f), SumaLng(y, r.Bottom), false);
        DegradadoLineal(hdc, color2, color1, CLng(w / f + x - 1), y, CLng((f - 1) * w / f + 1), SumaLng(y, r.Bottom),
                        false);
    }
}

void PintarDegradado(PictureBox& hdc, ColorWin color1, ColorWin color2, const RECT& r, int32_t estilo, bool borde,
                     ColorWin colorBorde, double factor) {
    const int32_t x = r.Left;
    const int32_t y = r.Top;
    const int32_t w = r.Right;
    const int32_t h = r.Bottom;
    switch (estilo) {
    case 0:
        // The colours are passed swapped, so styles 0 and 1 start from color2 at the top or left.
        DegradadoLineal(hdc, color2, color1, x, y, SumaLng(x, w), h, true);
        break;
    case 1:
        DegradadoLineal(hdc, color2, color1, x, y, w, SumaLng(y, h), false);
        break;
    case 2:
        DegradadoDiagonal(hdc, color1, color2, r, true, factor);
        break;
    case 3:
        DegradadoDiagonal(hdc, color1, color2, r, false, factor);
        break;
    // An unknown style draws no gradient, but the border below is still drawn.
    default:
        break;
    }
    if (borde) {
        DibujarRectangulo(hdc, x, y, w, h, colorBorde);
    }
}

void PintarFondo(int32_t left, int32_t top, PictureBox& panel, ColorWin colorA, ColorWin colorB, ColorWin fondo) {
    // The back colour change clears everything drawn before to that colour and the picture.
    panel.setBackColor(fondo);
    // Always in pixels, whatever scale the panel was left in.
    RECT r;
    r.Left = left;
    r.Top = top;
    r.Right = panel.width() - 4;
    r.Bottom = panel.height() - 4;
    // colorB and colorA are swapped here, and style 0 swaps them again, so the gradient starts
    // with colorA at the top. The factor and border colour are unused for style 0.
    PintarDegradado(panel, colorB, colorA, r, 0, false, 0, 2.01);
}

void DibujarRoundRect(PictureBox& panel, bool redondeado, int32_t esquina, ColorWin relleno, ColorWin pluma,
                      const RECT& r, bool hueco) {
    panel.setFillColor(relleno);
    panel.setForeColor(pluma);
    panel.setFillHueco(hueco);
    // A corner of 0 makes RoundRect draw a plain rectangle.
    const int32_t c = redondeado ? esquina : 0;
    // Unlike the gradients, Right and Bottom are read here as coordinates, not as width and
    // height.
    panel.RoundRect(r.Left, r.Top, r.Right, r.Bottom, c, c);
    panel.setFillHueco(false);
}

void DibujarRectanguloRedondeado(int32_t left, int32_t top, PictureBox& panel, int16_t esquina, ColorWin relleno,
                                 ColorWin pluma, bool hueco, int32_t right, int32_t bottom) {
    const RECT r{left, top, right, bottom};
    DibujarRoundRect(panel, true, int32_t(esquina), relleno, pluma, r, hueco);
}

void DibujarMarco(PictureBox& panel, const QString& caption, ColorWin color) {
    // In pixels, ScaleWidth and ScaleHeight are the widget's own size.
    panel.setScaleMode(PictureBox::Escala::Pixeles);
    const QFontMetricsF fm(panel.font());
    const int32_t tw = CLng(fm.horizontalAdvance(caption));
    const int32_t th = CLng(fm.height());
    // Half the text height plus one puts the top line through the caption's middle; for example,
    // th=16 gives m=9.
    const int32_t m = CLng(th / 2.0 + 1);
    panel.setForeColor(color);
    panel.RoundRect(1, m, CLng(panel.ScaleWidth() - 1), CLng(panel.ScaleHeight() - 1), 8, 8);
    // Erase the top line where the caption goes.
    panel.MoveToEx(17, m);
    // The back colour overwrites x 17..tw+20 of the top line, the end point left out.
    panel.LineTo(tw + 21, m, panel.BackColor());
    panel.setForeColor(color);
    panel.DrawText(caption, QRect(QPoint(17, 1), QPoint(tw + 21 - 1, th + 1 - 1)));
    // The panel stays in pixels so later drawing keeps its size.
    panel.setPicture(panel.imagen());
    // The caption is only pixels once drawn; the panel keeps its text and width for whoever reads it.
    panel.setProperty("TextoMarco", caption);
    panel.setProperty("AnchoMarco", int(tw + 21));
    // The lines as drawn, and the stretch of the top line the caption takes, for whoever checks what
    // they cross.
    panel.setProperty("ContornoMarco",
                      QRect(QPoint(1, m), QPoint(CLng(panel.ScaleWidth() - 1) - 1, CLng(panel.ScaleHeight() - 1) - 1)));
    panel.setProperty("HuecoMarco", int(tw + 21));
}
