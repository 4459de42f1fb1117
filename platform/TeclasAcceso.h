#pragma once

class QAbstractButton;
class QEvent;
class QObject;

// Access keys (Alt with the underlined letter) as a user can trust them: a menu of the menu bar opens at the
// first press; the buttons that share the letter are reached by the next presses, in reading order and those
// that destroy work last, each taking a visible focus; the presses go round. A letter that only one
// button carries presses it, unless that button destroys work: then it only takes the focus.
namespace TeclasAcceso {

// Marks a button whose press loses work (clears, deletes, ends the program).
void marcarDestructivo(QAbstractButton* boton);
bool destructivo(const QAbstractButton* boton);

// Called by the application's keyboard filter for every event; true when the event was an access key and
// has been dealt with.
bool atender(QObject* objeto, QEvent* evento);

} // namespace TeclasAcceso
