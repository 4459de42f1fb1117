#pragma once

#include <QApplication>
#include <QWidget>

// The ways a widget that draws its own items can stand for a reader: shown with the focus elsewhere, shown
// with the focus, hidden (a hidden widget may keep the focus it had).
struct CasoFoco {
    const char* como;
    bool foco;
    bool visible;
};

inline constexpr CasoFoco kCasosFoco[] = {
    {"with the focus elsewhere", false, true}, {"with the focus", true, true}, {"hidden", false, false}};

// Shows or hides the widget and gives the focus to it or to `otro`, as the case says.
inline void PonerCasoFoco(const CasoFoco& k, QWidget& widget, QWidget& otro) {
    widget.setVisible(k.visible);
    (k.foco ? widget : otro).setFocus();
    QApplication::processEvents();
}
