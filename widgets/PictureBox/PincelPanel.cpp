/*
 * Applies the look's panel steps. The QWidget overloads pass only PictureBox panels on and skip
 * any other widget or a null pointer. ContornoPanel and DibujarMarco record the drawn outline and
 * its caption gap as the dynamic properties ContornoMarco and HuecoMarco. SinMarcoAnterior drops
 * the background picture and those properties before a panel is drawn again.
 */
#include "widgets/PictureBox/PincelPanel.h"

#include "core/base/Lenguaje.h"
#include "widgets/PictureBox/Dibujo.h"
#include "widgets/PictureBox/PictureBox.h"

#include <QImage>

void ContornoPanel(PictureBox& panel, int32_t top, ColorWin relleno) {
    // Corner 0 gives square corners, and the outline is hollow in the dark look colour. The size
    // is cut to whole units of the panel's current scale.
    DibujarRectanguloRedondeado(0, top, panel, 0, relleno, ColorOscuro(), true, int32_t(panel.ScaleWidth()),
                                int32_t(panel.ScaleHeight()));
    // The lines as drawn, with no gap for a caption, for whoever checks what they cross.
    panel.setProperty("ContornoMarco",
                      QRect(QPoint(0, top), QPoint(int(panel.ScaleWidth()) - 1, int(panel.ScaleHeight()) - 1)));
    // A plain outline has no caption gap, so the gap is 0.
    panel.setProperty("HuecoMarco", 0);
}

void SinMarcoAnterior(PictureBox& panel) {
    // A null picture makes later clears fill the bare back colour only.
    panel.setPicture(QImage());
    // An empty QVariant removes the dynamic property, so readers see no frame.
    panel.setProperty("ContornoMarco", QVariant());
    panel.setProperty("HuecoMarco", QVariant());
}

void MarcoPanel(PictureBox& panel, const char* espanol, const char* ingles) {
    // Both texts are read as UTF-8 before the language lookup.
    DibujarMarco(panel, TextoIdioma(panel.objectName(), QString::fromUtf8(espanol), QString::fromUtf8(ingles)),
                 ColorOscuro());
}

void FondoPanel(QWidget* panel, int32_t left, int32_t top, ColorWin colorA, ColorWin colorB, ColorWin fondo) {
    if (auto* p = qobject_cast<PictureBox*>(panel)) {
        PintarFondo(left, top, *p, colorA, colorB, fondo);
    }
}

void ContornoPanel(QWidget* panel, int32_t top, ColorWin relleno) {
    if (auto* p = qobject_cast<PictureBox*>(panel)) {
        ContornoPanel(*p, top, relleno);
    }
}

void SinMarcoAnterior(QWidget* panel) {
    if (auto* p = qobject_cast<PictureBox*>(panel)) {
        SinMarcoAnterior(*p);
    }
}

void MarcoPanel(QWidget* panel, const char* espanol, const char* ingles) {
    if (auto* p = qobject_cast<PictureBox*>(panel)) {
        MarcoPanel(*p, espanol, ingles);
    }
}
