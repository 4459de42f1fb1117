/*
 * Checks that scroll bars drawn with the shared bar style come out pixel for pixel like bars drawn
 * with a separate instance of the application's desktop style. Each case builds two bars with the
 * same orientation, size, range, value, enabled state and colours, giving each one of the two
 * styles. Both bars are rendered onto images first filled with magenta. The shared-style bar is
 * painted twice so that its second paint is compared as well as its first.
 */
#include "widgets/common/EstiloBarras.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Renders the bar onto an image of its own size; the magenta fill makes any pixel the style leaves
// undrawn show up as a difference.
QImage pintada(QScrollBar& barra) {
    QImage imagen(barra.size(), QImage::Format_RGB32);
    imagen.fill(Qt::magenta);
    barra.render(&imagen);
    return imagen;
}

} // namespace

// A bar with the shared style draws the very pixels the desktop style draws, in every state, on its first
// paint and on a later one that takes the kept groove.
TEST(EstiloBarras, DrawsWhatTheDesktopStyleDraws) {
    // A style object of its own, made from the running style's name and owned here; the bars only
    // borrow it, and it is destroyed at the end of the test, after every bar made in the loop.
    std::unique_ptr<QStyle> escritorio(QStyleFactory::create(QApplication::style()->name()));
    struct Caso {
        Qt::Orientation orientacion;
        QSize tamano;
        bool habilitada;
        QColor fondo;
        int valor;
    };
    const Caso casos[] = {
        {Qt::Vertical, {14, 285}, true, QColor(), 0},
        {Qt::Vertical, {17, 368}, true, QColor(), 60},
        {Qt::Horizontal, {540, 14}, true, QColor(), 99},
        {Qt::Vertical, {14, 200}, false, QColor(), 10},
        {Qt::Horizontal, {300, 17}, false, QColor(), 0},
        {Qt::Vertical, {14, 285}, true, QColor(20, 60, 130), 40},
        {Qt::Horizontal, {540, 14}, true, QColor(240, 200, 10), 5},
        {Qt::Vertical, {14, 285}, false, QColor(), 0},
    };
    for (const Caso& c : casos) {
        QScrollBar propia(c.orientacion);
        QScrollBar original(c.orientacion);
        // Both bars get identical settings so that the style is the only thing that differs
        // between them.
        for (QScrollBar* barra : {&propia, &original}) {
            barra->resize(c.tamano);
            barra->setRange(0, 100);
            barra->setPageStep(10);
            barra->setValue(c.valor);
            barra->setEnabled(c.habilitada);
            if (c.fondo.isValid()) {
                QPalette paleta = barra->palette();
                paleta.setColor(QPalette::Window, c.fondo);
                paleta.setColor(QPalette::Button, c.fondo.lighter());
                barra->setPalette(paleta);
            }
        }
        propia.setStyle(EstiloBarras::comun());
        original.setStyle(escritorio.get());
        const QImage esperada = pintada(original);
        EXPECT_EQ(pintada(propia), esperada) << c.tamano.width() << "x" << c.tamano.height();
        EXPECT_EQ(pintada(propia), esperada) << "kept groove, " << c.tamano.width() << "x" << c.tamano.height();
    }
}
