#pragma once

#include <QRect>
#include <QString>
#include <vector>

class QWidget;

// One text a window shows the user, with the room its control gives it and the room it needs, both
// measured with the control's own font and style (pixels).
struct TextoVisible {
    QWidget* control = nullptr;
    QString donde; // the control's name and what part of it shows the text ("header 2", "tab 1")
    QString texto; // as shown (mnemonic marks removed)
    int necesario = 0;
    int disponible = 0;

    bool cabe() const { return necesario <= disponible; }
    std::string describir() const;
};

// Every text shown by the visible controls under the window: captions of labels, buttons, check and
// option boxes, group boxes, title bands and drawn frame captions, tab headers, column headers and
// the text a combo box shows. Texts of edit boxes and list rows (the user's data) are not included.
std::vector<TextoVisible> TextosVisibles(QWidget* ventana);

// The pairs of visible text controls under one parent whose rectangles overlap, as "a / b".
std::vector<std::string> TextosSuperpuestos(QWidget* ventana);

// Frame lines drawn on a panel that do not frame it as it is now (drawn for another size, so an edge
// is missing or runs inside), and texts of the panel's controls that such a line runs through.
std::vector<std::string> MarcosCruzados(QWidget* ventana);
