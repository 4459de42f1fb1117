#pragma once

#include <QObject>

// The keyboard rules every window of the program follows, as on the desktop it comes from: Enter
// presses the focused button, Alt with a letter never types into a text box and works as TeclasAcceso
// says, Tab moves only between controls the user can see and use, and the focus is always drawn.
// One filter for the whole application.
class TeclasEscritorio : public QObject {
    Q_OBJECT

public:
    // Installs the filter on the running application once; later calls do nothing.
    static void instalar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit TeclasEscritorio(QObject* parent);
    // Tab landed on a control hidden under another one: Tab goes on past it.
    void saltarOculto(QObject* objeto, Qt::FocusReason razon);

    int m_saltos = 0;
};
