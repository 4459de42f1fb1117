#include "widgets/common/SeleccionarTodo.h"

#include <QLineEdit>
#include <QVariant>

void SeleccionarTodo(QWidget* control) {
    if (!control) {
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->setSelection(0, static_cast<int>(e->text().size()));
        return;
    }
    // Our own text controls take the selection by name; one without these properties is left alone.
    const QVariant texto = control->property("Text");
    if (texto.isValid()) {
        control->setProperty("SelStart", 0);
        control->setProperty("SelLength", static_cast<int>(texto.toString().size()));
    }
}
