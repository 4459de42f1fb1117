// Placing QuillEdit in its host, the layout of its constituents and the drawing of its frame lines.
#include "platform/ColorQt.h"
#include "quillfield/CajaTexto.h"
#include "quillfield/QuillEdit.h"

#include <QLabel>
#include <QPainter>

using namespace QuillField;

namespace {

void colocar(QWidget* w, const RectTwips& r) {
    w->setGeometry(TwipsAPixeles(r.x), TwipsAPixeles(r.y), TwipsAPixeles(r.ancho), TwipsAPixeles(r.alto));
}

QRect aPixeles(const RectTwips& r) {
    return QRect(TwipsAPixeles(r.x), TwipsAPixeles(r.y), TwipsAPixeles(r.ancho), TwipsAPixeles(r.alto));
}

// Draws a shape line inside its rectangle: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded
// rectangle, 5 rounded square; the square kinds are centred.
void dibujarLinea(QPainter& p, const LineaMarco& linea) {
    QRectF r = aPixeles(linea.rect);
    if (r.width() <= 0 || r.height() <= 0) {
        return;
    }
    if (linea.forma == 1 || linea.forma == 3 || linea.forma == 5) {
        const qreal lado = qMin(r.width(), r.height());
        r = QRectF(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado);
    }
    const qreal mitad = linea.ancho / 2.0;
    r.adjust(mitad, mitad, -mitad, -mitad);
    QPen pen(aQColor(linea.color), linea.ancho);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (linea.forma) {
    case 2:
    case 3:
        p.drawEllipse(r);
        break;
    case 4:
    case 5: {
        const qreal radio = qMin(r.width(), r.height()) / 6;
        p.drawRoundedRect(r, radio, radio);
        break;
    }
    default:
        p.drawRect(r);
        break;
    }
}

} // namespace

Resultado QuillEdit::Colocar(QWidget* contenedor, ISitioQuillEdit* sitio, IEventosQuillEdit* eventos) {
    if (!contenedor) {
        // Taken out of its host: no more events or notices, and no parent that could delete it.
        m_sitio = nullptr;
        m_eventos = nullptr;
        hide();
        setParent(nullptr);
        return S_OK;
    }
    m_sitio = sitio;
    m_eventos = eventos;
    setParent(contenedor);
    // The design fonts of the constituents are the host's ambient font.
    const QFont ambiente = sitio ? sitio->FuenteAmbiente() : contenedor->font();
    m_text1->QLineEdit::setFont(ambiente);
    m_label1->setFont(ambiente);
    show();
    return S_OK;
}

void QuillEdit::Ubicar(const QRect& rectangulo) {
    setGeometry(rectangulo);
    Disponer();
}

void QuillEdit::Disponer() {
    const Disposicion d =
        CalcularDisposicion(m_text1->borde(), width() * 15, height() * 15, m_label1->text().isEmpty(), m_altoEtiqueta);
    if (d.vaciarCaption) {
        m_label1->setText(QString());
    }
    if (d.etiqueta) {
        colocar(m_label1, *d.etiqueta);
    }
    if (d.marcoExterior) {
        m_sh.rect = *d.marcoExterior;
    }
    if (d.marcoInterior) {
        m_sh1.rect = *d.marcoInterior;
    }
    if (d.texto) {
        colocar(m_text1, *d.texto);
    }
    m_sh.visible = d.marcosVisibles;
    m_sh1.visible = d.marcosVisibles;
    m_label1->setVisible(d.etiquetaVisible);
    update();
}

void QuillEdit::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Disponer();
}

void QuillEdit::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_sh.visible) {
        dibujarLinea(p, m_sh);
    }
    if (m_sh1.visible) {
        dibujarLinea(p, m_sh1);
    }
}
