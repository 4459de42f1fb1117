/*
 * Converts colour values that use a flag bit for system colours into plain RGB, mixes pairs of
 * colours, and paints gradients. A gradient is drawn by building a one-dimensional colour ramp and
 * mapping each pixel to one ramp entry. DrawGradient is the drawing entry point: it translates
 * system colours, splits the out-and-back styles into two blocks, and hands each block to
 * ImagenDegradado.
 */
#include "widgets/McListBox/Degradado.h"

#include "core/base/Numeros.h"

#include <QPainter>
#include <cmath>

namespace {

// Halves to even, the way the list rounds every drawing coordinate.
int redondear(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

qint64 TranslateColor(ColorWin color) {
    // With the top bit set, only the low byte (the system colour index) may carry a value; any
    // other bit set gives -1. Without the top bit, a value that uses the top byte gives -1, and
    // any 24-bit value is returned unchanged.
    if ((color & 0x80000000u) != 0) {
        if ((color & 0x7FFFFF00u) != 0) {
            return -1;
        }
        return traducirColor(color) & 0xFFFFFF;
    }
    if ((color & 0xFF000000u) != 0) {
        return -1;
    }
    return color;
}

ColorWin BlendColor(ColorWin color1, ColorWin color2, int peso) {
    const qint64 t1 = TranslateColor(color1);
    const qint64 t2 = TranslateColor(color2);
    // A colour that translates to -1 is mixed as 0xFFFFFF.
    const ColorWin c1 = t1 < 0 ? 0xFFFFFF : static_cast<ColorWin>(t1);
    const ColorWin c2 = t2 < 0 ? 0xFFFFFF : static_cast<ColorWin>(t2);
    int canal[3];
    for (int k = 0; k < 3; ++k) {
        const int a = static_cast<int>((c1 >> (8 * k)) & 0xFF);
        const int b = static_cast<int>((c2 >> (8 * k)) & 0xFF);
        // Channel k sits at bits 8k. With weight 128, a colour1 channel of 255 and a colour2
        // channel of 0, the sum is 0 + 255*128/255 = 128.
        canal[k] = CInt(b * (255.0 - peso) / 255.0 + a * static_cast<double>(peso) / 255.0);
    }
    return RGBWin(canal[0], canal[1], canal[2]);
}

QImage ImagenDegradado(int ancho, int alto, ColorWin desde, ColorWin hasta, int estilo) {
    if (ancho < 1 || alto < 1) {
        return {};
    }
    // n is the number of steps between the first and last ramp entries: the largest column index
    // for style 1, the largest row index for style 3, and the largest row-plus-column sum for the
    // diagonal styles.
    const int n = estilo == 1 ? ancho - 1 : (estilo == 3 ? alto - 1 : ancho + alto - 2);
    int de[3];
    int a[3];
    for (int k = 0; k < 3; ++k) {
        de[k] = static_cast<int>((desde >> (8 * k)) & 0xFF);
        a[k] = static_cast<int>((hasta >> (8 * k)) & 0xFF);
    }
    std::vector<QRgb> rampa(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        int c[3];
        for (int k = 0; k < 3; ++k) {
            // Integer steps truncate: from 0 to 255 over n 2, entry 1 is 127. A single-entry ramp
            // adds the halved ends per channel, so 255 and 0 give 127.
            c[k] = n == 0 ? de[k] / 2 + a[k] / 2 : de[k] + (a[k] - de[k]) * i / n;
        }
        rampa[static_cast<size_t>(i)] = qRgb(c[0], c[1], c[2]);
    }
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    // Black is what any style without a case below leaves behind.
    imagen.fill(Qt::black);
    for (int fila = 0; fila < alto; ++fila) {
        // Format_RGB32 rows hold 32-bit QRgb values, so a scan line can be written as an array of
        // them.
        auto* linea = reinterpret_cast<QRgb*>(imagen.scanLine(fila));
        for (int col = 0; col < ancho; ++col) {
            switch (estilo) {
            case 1:
                linea[col] = rampa[static_cast<size_t>(col)];
                break;
            case 3:
                linea[col] = rampa[static_cast<size_t>(fila)];
                break;
            case 5:
                linea[col] = rampa[static_cast<size_t>(fila + col)];
                break;
            case 6:
                // Rows are counted from the bottom: the bottom-left pixel takes entry 0 and the
                // top-right one takes entry n.
                linea[col] = rampa[static_cast<size_t>(alto - 1 - fila + col)];
                break;
            default:
                break;
            }
        }
    }
    return imagen;
}

void DrawGradient(QPainter& pintor, int x, int y, int ancho, int alto, ColorWin color1, ColorWin color2, int estilo,
                  bool reverse) {
    if (estilo == 0) {
        return;
    }
    ColorWin inicio = reverse ? color2 : color1;
    ColorWin fin = reverse ? color1 : color2;
    // Only system colours are converted; other values reach ImagenDegradado unchanged.
    if ((inicio & 0x80000000u) != 0) {
        inicio = static_cast<ColorWin>(TranslateColor(inicio));
    }
    if ((fin & 0x80000000u) != 0) {
        fin = static_cast<ColorWin>(TranslateColor(fin));
    }
    auto bloque = [&](int bx, int by, int bw, int bh, ColorWin de, ColorWin a, int e) {
        const QImage img = ImagenDegradado(bw, bh, de, a, e);
        // A block narrower or lower than 1 pixel makes ImagenDegradado return an empty image, and
        // the lambda skips it.
        if (!img.isNull()) {
            pintor.drawImage(bx, by, img);
        }
    };
    switch (estilo) {
    case 2: {
        const int mitad = redondear(ancho / 2.0);
        bloque(x, y, mitad, alto, inicio, fin, 1);
        // The second half runs back from fin to inicio and starts one pixel before the midpoint:
        // with x 0 and width 10, both halves are 5 wide and begin at 0 and 4.
        bloque(redondear(x + ancho / 2.0 - 1), y, mitad, alto, fin, inicio, 1);
        break;
    }
    case 4: {
        const int mitad = redondear(alto / 2.0);
        bloque(x, y, ancho, mitad, inicio, fin, 3);
        bloque(x, redondear(y + alto / 2.0 - 1), ancho, mitad, fin, inicio, 3);
        break;
    }
    default:
        bloque(x, y, ancho, alto, inicio, fin, estilo);
        break;
    }
}
