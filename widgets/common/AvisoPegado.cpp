/*
 * Warns when a paste into a text box was longer than the box holds. The filter watches the four
 * ways text is pasted, works out how much of the pasted text the box can take, and for a paste
 * that does not fit schedules a check after the event. The box handles every event as usual, since
 * the filter returns false.
 */
#include "widgets/common/AvisoPegado.h"

#include "core/base/Lenguaje.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

AvisoPegado::AvisoPegado(QObject* parent) : QObject(parent) {}

void AvisoPegado::instalar(QWidget* raiz) {
    const auto cajas = raiz->findChildren<QLineEdit*>();
    for (QLineEdit* caja : cajas) {
        // Removing first keeps a second instalar on the same window from filtering a box twice.
        caja->removeEventFilter(this);
        caja->installEventFilter(this);
    }
}

bool AvisoPegado::eventFilter(QObject* objeto, QEvent* evento) {
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    // Read-only boxes take no paste, so they are skipped.
    if (!caja || caja->isReadOnly()) {
        return false;
    }
    QClipboard* portapapeles = QApplication::clipboard();
    switch (evento->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste)) {
            vigilar(*caja, portapapeles->text());
        }
        break;
    case QEvent::ContextMenu:
        // The menu's Paste runs inside this event.
        vigilar(*caja, portapapeles->text());
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::MiddleButton && portapapeles->supportsSelection()) {
            vigilar(*caja, portapapeles->text(QClipboard::Selection));
        }
        break;
    case QEvent::Drop:
        if (const QMimeData* datos = static_cast<QDropEvent*>(evento)->mimeData(); datos && datos->hasText()) {
            vigilar(*caja, datos->text());
        }
        break;
    default:
        break;
    }
    return false;
}

void AvisoPegado::vigilar(QLineEdit& caja, const QString& pegado) {
    const int limite = caja.maxLength();
    // Room counts the selected text as freed: limit 10, text 8 with 3 selected gives 5, and a
    // paste of 7 leaves 2 out.
    const qsizetype cabe = limite - (caja.text().size() - caja.selectedText().size());
    if (pegado.size() <= cabe) {
        return;
    }
    const QString antes = caja.text();
    // Room can be negative when the text already passes the limit, so it counts as 0.
    const qsizetype fuera = pegado.size() - std::max<qsizetype>(cabe, 0);
    // The guarded pointer lets the delayed check see a box deleted in the meantime.
    QPointer<QLineEdit> vigilada(&caja);
    // A handler may refuse the paste: only a box whose text changed and is full took a cut paste.
    QTimer::singleShot(0, this, [vigilada, antes, limite, fuera] {
        if (!vigilada || vigilada->text() == antes || vigilada->text().size() < limite) {
            return;
        }
        MsgBox(Mensaje(QStringLiteral("Msg123")).arg(QString::number(limite), QString::number(fuera)),
               vbExclamation | vbOKOnly);
    });
}
