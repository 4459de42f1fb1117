#pragma once

#include <QString>
#include <functional>

class QWidget;

// The skin component: gives a window the program's look, or one named element of the skin. The
// window keeps its native frame. Tests can watch the calls.
class Skin {
public:
    // Applies the whole skin to the window.
    void ApplySkin(QWidget* ventana);
    // Applies one named element to the window; an element the skin does not hold changes nothing.
    void ApplySkinByName(QWidget* ventana, const QString& elemento);

    using Observador = std::function<void(QWidget* ventana, const QString& elemento)>;
    // Called for every application (with an empty element for the whole skin); empty to stop.
    static void setObservador(Observador observador);
};
