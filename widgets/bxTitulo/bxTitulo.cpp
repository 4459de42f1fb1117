/*
 * Puts the title band's model on screen as a control. Property sets store into ModeloTitulo or the
 * control's own fields, announce the change, and either repaint or run Layout, which lays out the
 * model, pushes its size onto the widget through sincronizarTamano and repaints. A resize from
 * outside goes the other way: resizeEvent hands the widget's size to the model, and under AutoSize
 * the model may change it back. m_sincronizando keeps the widget's own resizes from feeding back
 * in. paintEvent draws shapes, lines and caption from the model's twips in pixels, and the
 * property bag methods load and save each property against one default.
 */
#include "widgets/bxTitulo/bxTitulo.h"
#include "platform/ColorQt.h"
#include "platform/Fuentes.h"

#include "core/base/ErrorEjecucion.h"
#include "widgets/common/PropertyBag.h"
#include "widgets/common/Twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <limits>

namespace {

constexpr ColorWin kAzul = 0x00C00000u;
constexpr ColorWin kBlanco = 0x00FFFFFFu;
const QString kNada = QStringLiteral("nada");

// Values outside -32768 to 32767 raise Overflow instead of wrapping.
int16_t a16(int32_t valor) {
    if (valor < std::numeric_limits<int16_t>::min() || valor > std::numeric_limits<int16_t>::max()) {
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    }
    return static_cast<int16_t>(valor);
}

QFont fuenteDiseno() {
    return FuentePrograma(QStringLiteral("Tahoma"), 9, true);
}

} // namespace

// The widget starts at the model's default size, 4815 by 315 twips.
bxTitulo::bxTitulo(QWidget* parent) : ControlUsuario(parent), m_fuente(fuenteDiseno()) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    moverTwips(0, 0, m_modelo.ancho(), m_modelo.alto());
}

ColorWin bxTitulo::FillColor() const {
    // Only the left circle is read; setFillColor writes all three shapes, so they agree.
    return m_modelo.figuras[ModeloTitulo::kCirculoIzquierdo].relleno;
}

void bxTitulo::setFillColor(ColorWin color) {
    for (auto& f : m_modelo.figuras) {
        f.relleno = color;
    }
    PropertyChanged(QStringLiteral("FillColor"));
    update();
}

ColorWin bxTitulo::BorderColor() const {
    return m_modelo.figuras[ModeloTitulo::kCirculoIzquierdo].borde;
}

void bxTitulo::setBorderColor(ColorWin color) {
    for (auto& f : m_modelo.figuras) {
        f.borde = color;
    }
    m_modelo.linea0.color = color;
    PropertyChanged(QStringLiteral("BorderColor"));
    update();
}

void bxTitulo::setCaption(const QString& caption) {
    m_caption = caption;
    // The label shows the caption and is measured before Layout, so the layout uses the caption's
    // size.
    m_textoEtiqueta = caption;
    medirEtiqueta();
    PropertyChanged(QStringLiteral("Caption"));
    Layout();
}

void bxTitulo::setAlignment(int32_t alineacion) {
    // Narrowed first: 70000 raises Overflow, while 3 passes the narrowing and raises an invalid
    // property value.
    const int16_t a = a16(alineacion);
    if (a < 0 || a > 2) {
        throw ErrorEjecucion(ErrorEjecucion::ValorPropiedadNoValido);
    }
    m_alineacion = a;
    PropertyChanged(QStringLiteral("Alignment"));
    Layout();
}

void bxTitulo::setBackColor(ColorWin color) {
    m_backColor = color;
    PropertyChanged(QStringLiteral("BackColor"));
    update();
}

void bxTitulo::setEstilos(int32_t estilo) {
    // Any number is taken; visibility is set from it before the layout places the shapes.
    m_modelo.estilo = estilo;
    m_modelo.visibilidadEstilo();
    PropertyChanged(QStringLiteral("Estilos"));
    Layout();
}

void bxTitulo::setAutoSize(bool autoAjuste) {
    m_modelo.autoSize = autoAjuste;
    PropertyChanged(QStringLiteral("AutoSize"));
    Layout();
}

void bxTitulo::setFont(const QFont& fuente) {
    // A new font is measured and repainted but not laid out again.
    cambiarFuenteEtiqueta(fuente);
    PropertyChanged(QStringLiteral("Font"));
}

void bxTitulo::cambiarFuenteEtiqueta(const QFont& fuente) {
    m_fuente = fuente;
    medirEtiqueta();
    update();
}

void bxTitulo::setForeColor(ColorWin color) {
    m_foreColor = color;
    PropertyChanged(QStringLiteral("ForeColor"));
    update();
}

void bxTitulo::setBackStyle(int32_t estilo) {
    const int16_t e = a16(estilo);
    if (e < 0 || e > 1) {
        throw ErrorEjecucion(ErrorEjecucion::ValorPropiedadNoValido);
    }
    m_backStyle = e;
    PropertyChanged(QStringLiteral("BackStyle"));
    update();
}

void bxTitulo::setAlignementVertical(int32_t valor) {
    // Any value is stored; Layout treats 0 as top, 1 as centred and anything else as bottom.
    m_modelo.alineacionVertical = valor;
    PropertyChanged(QStringLiteral("AlignementVertical"));
    Layout();
}

void bxTitulo::medirEtiqueta() {
    const QSizeF px = QFontMetricsF(m_fuente).size(Qt::TextSingleLine | Qt::TextShowMnemonic, m_textoEtiqueta);
    // Each pixel size is rounded up before scaling to twips, so 40.3 pixels counts as 41.
    m_modelo.setTamanoNatural(QSizeF(std::ceil(px.width()) * kTwipsPorPixel, std::ceil(px.height()) * kTwipsPorPixel));
}

void bxTitulo::Layout() {
    m_modelo.Layout();
    sincronizarTamano();
    update();
}

void bxTitulo::sincronizarTamano() {
    // Equal sizes skip the move, which would otherwise raise a resize for nothing.
    if (Width() == m_modelo.ancho() && Height() == m_modelo.alto()) {
        return;
    }
    // The flag holds only around the move, so the resizeEvent that it raises returns early.
    m_sincronizando = true;
    moverTwips(Left(), Top(), m_modelo.ancho(), m_modelo.alto());
    m_sincronizando = false;
}

void bxTitulo::resizeEvent(QResizeEvent* evento) {
    ControlUsuario::resizeEvent(evento);
    if (m_sincronizando) {
        return;
    }
    // The new size is laid out, and sincronizarTamano then applies whatever size the model settled
    // on.
    m_modelo.setTamano(Width(), Height());
    sincronizarTamano();
    update();
}

void bxTitulo::paintEvent(QPaintEvent* evento) {
    (void)evento;
    QPainter p(this);
    // BackStyle 0 leaves the background unpainted, which the cleared opaque-paint flag allows.
    if (m_backStyle != 0) {
        p.fillRect(rect(), aQColor(m_backColor));
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    // The rectangle is drawn first so the circles cover its ends.
    for (int i : {ModeloTitulo::kRectangulo, ModeloTitulo::kCirculoDerecho, ModeloTitulo::kCirculoIzquierdo}) {
        const auto& f = m_modelo.figuras[static_cast<size_t>(i)];
        if (!f.visible) {
            continue;
        }
        p.setPen(QPen(aQColor(f.borde), 1));
        p.setBrush(aQColor(f.relleno));
        // The half-pixel inset keeps the one-pixel outline inside the shape's pixel box.
        const QRectF caja = QRectF(rectPixeles(f.caja)).adjusted(0.5, 0.5, -0.5, -0.5);
        if (i == ModeloTitulo::kRectangulo) {
            p.drawRect(caja);
        } else {
            p.drawEllipse(caja);
        }
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    auto dibujarLinea = [&](const ModeloTitulo::Linea& l) {
        if (l.visible) {
            // kAnchoLinea is used here as a pen width in pixels.
            p.setPen(QPen(aQColor(l.color), ModeloTitulo::kAnchoLinea));
            // Line ends are stored in twips and divided down to pixels.
            p.drawLine(QPointF(l.x1, l.y1) / kTwipsPorPixel, QPointF(l.x2, l.y2) / kTwipsPorPixel);
        }
    };
    dibujarLinea(m_modelo.linea0);
    for (const auto& l : m_modelo.banda) {
        dibujarLinea(l);
    }
    const QRect etiqueta = rectPixeles(m_modelo.etiqueta.caja);
    const Qt::Alignment horizontal = m_alineacion == 1   ? Qt::AlignRight
                                     : m_alineacion == 2 ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
    // The clip keeps a caption wider than the label box from spilling over the band.
    p.setClipRect(etiqueta);
    p.setFont(m_fuente);
    p.setPen(aQColor(m_foreColor));
    p.drawText(etiqueta, static_cast<int>(horizontal | Qt::AlignTop | Qt::TextShowMnemonic), m_textoEtiqueta);
}

void bxTitulo::InitProperties() {
    // Only AutoSize and the vertical alignment are reset; the other fields keep their member
    // defaults.
    m_modelo.autoSize = true;
    m_modelo.alineacionVertical = 0;
}

void bxTitulo::ReadProperties(const PropertyBag& bolsa) {
    const ColorWin relleno = bolsa.leerColor(QStringLiteral("FillColor"), kAzul);
    for (auto& f : m_modelo.figuras) {
        f.relleno = relleno;
    }
    const ColorWin borde = bolsa.leerColor(QStringLiteral("BorderColor"), kAzul);
    for (auto& f : m_modelo.figuras) {
        f.borde = borde;
    }
    m_modelo.linea0.color = borde;
    // Narrowed as in setAlignment, so a stored value outside 16 bits raises Overflow.
    m_alineacion = a16(bolsa.ReadProperty(QStringLiteral("Alignment"), 0).toInt());
    m_backColor = bolsa.leerColor(QStringLiteral("BackColor"), kBlanco);
    // The style is stored as it is: the shapes keep their visibility until Estilos is set.
    m_modelo.estilo = bolsa.ReadProperty(QStringLiteral("Estilos"), 1).toInt();
    m_modelo.autoSize = bolsa.ReadProperty(QStringLiteral("AutoSize"), true).toBool();
    m_fuente = bolsa.leerFuente(QStringLiteral("Font"), fuenteAmbiente());
    m_foreColor = bolsa.leerColor(QStringLiteral("ForeColor"), kBlanco);
    m_backStyle = a16(bolsa.ReadProperty(QStringLiteral("BackStyle"), 1).toInt());
    m_modelo.alineacionVertical = bolsa.ReadProperty(QStringLiteral("AlignementVertical"), 0).toInt();
    m_caption = bolsa.ReadProperty(QStringLiteral("Caption"), kNada).toString();
    m_textoEtiqueta = m_caption;
    // The caption is measured and repainted, but no layout runs while reading.
    medirEtiqueta();
    update();
}

void bxTitulo::WriteProperties(PropertyBag& bolsa) const {
    // Each property is written with the same default ReadProperties reads it with.
    bolsa.escribirColor(QStringLiteral("FillColor"), FillColor(), kAzul);
    bolsa.escribirColor(QStringLiteral("BorderColor"), BorderColor(), kAzul);
    bolsa.WriteProperty(QStringLiteral("Caption"), m_caption, kNada);
    bolsa.WriteProperty(QStringLiteral("Alignment"), m_alineacion, 0);
    bolsa.escribirColor(QStringLiteral("BackColor"), m_backColor, kBlanco);
    bolsa.WriteProperty(QStringLiteral("Estilos"), m_modelo.estilo, 1);
    bolsa.WriteProperty(QStringLiteral("AutoSize"), m_modelo.autoSize, true);
    bolsa.escribirFuente(QStringLiteral("Font"), m_fuente, fuenteAmbiente());
    bolsa.escribirColor(QStringLiteral("ForeColor"), m_foreColor, kBlanco);
    bolsa.WriteProperty(QStringLiteral("BackStyle"), m_backStyle, 1);
    bolsa.WriteProperty(QStringLiteral("AlignementVertical"), m_modelo.alineacionVertical, 0);
}
