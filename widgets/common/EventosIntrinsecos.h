#pragma once

#include <QObject>

class QWidget;

// The classic KeyPress and GotFocus events of a plain Qt control, which has no such events of its own.
// KeyPress carries the character a key types (13 Enter, 8 Backspace ...); a handler that sets it to 0
// drops the key. Tab is never a typed key here: it moves the focus on, as it does in every text box.
// GotFocus is raised when the focus arrives at the control, or at a widget inside it, from another control
// of the window (not when the window is activated again or a menu or popup closes).
// Connect KeyPress with Qt::DirectConnection only (conectarEvento): the key is judged after the emit.
class EventosIntrinsecos : public QObject {
    Q_OBJECT

public:
    // The one set of events of a control, created at the first call and living as long as it.
    static EventosIntrinsecos* de(QWidget* control);

signals:
    void KeyPress(int& KeyAscii);
    void GotFocus();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit EventosIntrinsecos(QWidget* control);
    bool dentro(const QWidget* w) const;

    QWidget* m_control;
    Qt::FocusReason m_razonEntrada = Qt::OtherFocusReason;
};
