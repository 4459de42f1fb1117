#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The skin component: gives a window the program's blue look, or one named element of the skin to a
// control. Windows keep their native frames; the look is a palette for the window and a style sheet
// (with a small picture of our own for most elements) for a button. Tests can watch the calls.
class Skin {
public:
    // Applies the whole skin to the window.
    void ApplySkin(QWidget* ventana);
    // Applies one named element to the window; an element the skin does not hold changes nothing.
    void ApplySkinByName(QWidget* ventana, const QString& elemento);

    // The element names the skin holds (matched exactly).
    static const QStringList& elementos();
    static bool tieneElemento(const QString& elemento);

    using Observador = std::function<void(QWidget* ventana, const QString& elemento)>;
    // Called for every application (with an empty element for the whole skin), whether the skin
    // holds the element or not; empty to stop.
    static void setObservador(Observador observador);
};
