#pragma once

#include "core/base/IniFile.h"

#include <QString>

class ControlUsuario;
class QWidget;

// The stored design of a window: a data file the window reads when it is built, one section per
// placed control of ours (named as the control, "Option1(0)" for an array member), holding the
// control's saved settings. The window connects its handlers before reading, so the side effects of
// loading (a spin box raising Change when its text is read) reach them as they would at any time.
class DisenoVentana {
public:
    DisenoVentana() = default;
    explicit DisenoVentana(const QString& ruta);

    // The design file of a window in the program folder: Diseno/<window>.ini.
    static QString rutaDe(const QString& ventana);

    // False when the file is missing or unreadable; its controls then start as new ones.
    bool cargado() const { return m_cargado; }
    IniFile& archivo() { return m_archivo; }
    const IniFile& archivo() const { return m_archivo; }

    // A control with a section reads its saved settings from it; one without starts as new
    // (InitProperties). A section stored for another kind of control counts as missing.
    void leer(ControlUsuario* control) const;
    // Every named control of ours inside the window, in creation order.
    void leerTodos(QWidget* ventana) const;

    // Keeps the control's settings in its section, the class first; guardar() writes the file.
    void escribir(const ControlUsuario* control);
    void escribirTodos(const QWidget* ventana);
    bool guardar() const { return m_archivo.guardar(); }

    static QString seccionDe(const ControlUsuario* control);

private:
    IniFile m_archivo;
    bool m_cargado = false;
};
