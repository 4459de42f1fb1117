/*
 * Shared base of the program's own controls. It records the names of changed properties for the
 * design save and signals each change, builds the design class name, and keeps twips geometry
 * alongside the pixel geometry. Every twips setter goes through moverTwips, which stores all four
 * values before setting the rounded pixel rectangle.
 */
#include "widgets/common/ControlUsuario.h"

#include "widgets/common/Twips.h"

#include <QApplication>

ControlUsuario::ControlUsuario(QWidget* parent) : QWidget(parent) {}

void ControlUsuario::PropertyChanged(const QString& nombre) {
    // A set, so a property changed twice is listed once, while the signal is still emitted each
    // time.
    m_cambiadas.insert(nombre);
    emit propiedadCambiada(nombre);
}

QString ControlUsuario::claseDiseno() const {
    return QStringLiteral("Orvelle.") + QString::fromLatin1(metaObject()->className());
}

QFont ControlUsuario::fuenteAmbiente() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

double ControlUsuario::Left() const {
    return medidaTwips(m_left, x());
}
double ControlUsuario::Top() const {
    return medidaTwips(m_top, y());
}
double ControlUsuario::Width() const {
    return medidaTwips(m_width, width());
}
double ControlUsuario::Height() const {
    return medidaTwips(m_height, height());
}

void ControlUsuario::setLeft(double twips) {
    // The other three sides are read back through the getters, so a side moved in pixels is
    // re-derived before being stored again.
    moverTwips(twips, Top(), Width(), Height());
}
void ControlUsuario::setTop(double twips) {
    moverTwips(Left(), twips, Width(), Height());
}
void ControlUsuario::setWidth(double twips) {
    moverTwips(Left(), Top(), twips, Height());
}
void ControlUsuario::setHeight(double twips) {
    moverTwips(Left(), Top(), Width(), twips);
}

void ControlUsuario::moverTwips(double izquierda, double arriba, double ancho, double alto) {
    // A negative width or height is kept as given in twips but becomes zero pixels on the widget.
    m_left = izquierda;
    m_top = arriba;
    m_width = ancho;
    m_height = alto;
    // The remembered values are in place before the resize event, so the control's own handler
    // already reads the exact twips.
    setGeometry(aPixeles(izquierda), aPixeles(arriba), std::max(0, aPixeles(ancho)), std::max(0, aPixeles(alto)));
}
