/*
 * Sets and reads the fore and back colours of controls. The program's own controls get the colour
 * through their ForeColor and BackColor accessors. Any other widget stores the colour as a dynamic
 * property and shows it through its palette. Getters and setters share the property names, so a
 * getter on a standard widget returns exactly what its setter stored, or a fixed default when
 * nothing was stored. Text boxes and item views are treated apart because their text and
 * background use the Text and Base roles.
 */
#include "widgets/common/ColoresControl.h"
#include "platform/ColorQt.h"

#include "core/base/Seguir.h"
#include "platform/QuillEditHost.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>

namespace {
// Default back colour reported for a standard widget that was never given one; returned as this
// raw value, not as an RGB.
constexpr ColorWin kCaraBoton = 0x8000000Fu;
const char* const kTexto = "ForeColor";
const char* const kFondo = "BackColor";

// These widgets show their text on Base, so their background goes to Base and their fore colour
// only to Text.
bool esCajaTexto(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}
} // namespace

void setColorTexto(QWidget* control, ColorWin color) {
    if (!control) {
        return;
    }
    // The casts are tried in order; the first match takes the colour and the palette path is
    // skipped.
    if (auto* u = qobject_cast<upDown*>(control)) {
        u->setForeColor(color);
    } else if (auto* l = qobject_cast<McListBox*>(control)) {
        l->setForeColor(color);
    } else if (auto* q = qobject_cast<QuillEditHost*>(control)) {
        q->setForeColor(color);
    } else if (auto* b = qobject_cast<bxTitulo*>(control)) {
        b->setForeColor(color);
    } else if (auto* p = qobject_cast<PictureBox*>(control)) {
        p->setForeColor(color);
    } else {
        // The raw value is kept, so ColorTexto returns it unchanged whatever aQColor turns it
        // into.
        control->setProperty(kTexto, QVariant::fromValue<uint>(color));
        QPalette paleta = control->palette();
        const QColor c = aQColor(color);
        paleta.setColor(QPalette::Text, c);
        // Labels and buttons draw with WindowText and ButtonText, so only non-text-box widgets get
        // those roles too.
        if (!esCajaTexto(control)) {
            paleta.setColor(QPalette::WindowText, c);
            paleta.setColor(QPalette::ButtonText, c);
        }
        control->setPalette(paleta);
    }
}

ColorWin ColorTexto(const QWidget* control) {
    if (!control) {
        return 0;
    }
    if (auto* u = qobject_cast<const upDown*>(control)) {
        return u->ForeColor();
    }
    if (auto* l = qobject_cast<const McListBox*>(control)) {
        return l->ForeColor();
    }
    if (auto* q = qobject_cast<const QuillEditHost*>(control)) {
        return q->ForeColor();
    }
    if (auto* b = qobject_cast<const bxTitulo*>(control)) {
        return b->ForeColor();
    }
    if (auto* p = qobject_cast<const PictureBox*>(control)) {
        return p->ForeColor();
    }
    const QVariant v = control->property(kTexto);
    // A standard widget never coloured reports 0.
    return v.isValid() ? v.value<uint>() : 0u;
}

void setColorFondo(QWidget* control, ColorWin color) {
    if (!control) {
        return;
    }
    if (auto* u = qobject_cast<upDown*>(control)) {
        u->setBackColor(color);
    } else if (auto* l = qobject_cast<McListBox*>(control)) {
        l->setBackColor(color);
    } else if (auto* q = qobject_cast<QuillEditHost*>(control)) {
        q->setBackColor(color);
    } else if (auto* b = qobject_cast<bxTitulo*>(control)) {
        b->setBackColor(color);
    } else if (auto* a = qobject_cast<ctAsitente*>(control)) {
        a->setBackColor(color);
    } else if (auto* p = qobject_cast<PictureBox*>(control)) {
        p->setBackColor(color);
    } else {
        control->setProperty(kFondo, QVariant::fromValue<uint>(color));
        QPalette paleta = control->palette();
        const QColor c = aQColor(color);
        if (esCajaTexto(control)) {
            paleta.setColor(QPalette::Base, c);
        } else {
            paleta.setColor(QPalette::Window, c);
            paleta.setColor(QPalette::Button, c);
            // Without auto-fill a plain widget does not paint its Window role, and the new
            // background would not show.
            control->setAutoFillBackground(true);
        }
        control->setPalette(paleta);
    }
}

ColorWin ColorFondo(const QWidget* control) {
    if (!control) {
        return 0;
    }
    if (auto* u = qobject_cast<const upDown*>(control)) {
        return u->BackColor();
    }
    if (auto* l = qobject_cast<const McListBox*>(control)) {
        return l->BackColor();
    }
    if (auto* q = qobject_cast<const QuillEditHost*>(control)) {
        return q->BackColor();
    }
    if (auto* b = qobject_cast<const bxTitulo*>(control)) {
        return b->BackColor();
    }
    if (auto* a = qobject_cast<const ctAsitente*>(control)) {
        return a->BackColor();
    }
    if (auto* p = qobject_cast<const PictureBox*>(control)) {
        return p->BackColor();
    }
    const QVariant v = control->property(kFondo);
    // Unlike ColorTexto, a widget that never got a back colour reports kCaraBoton rather than 0.
    return v.isValid() ? v.value<uint>() : kCaraBoton;
}

void ColorearTextosBajo(QWidget* raiz, ColorWin color) {
    // findChildren walks every descendant, not only direct children; unnamed inner widgets of
    // composite controls are passed over.
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        if (!esControlConNombre(w)) {
            continue;
        }
        if (qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w) ||
            qobject_cast<ListaReporte*>(w)) {
            // Each control gets its own seguir call, so one failure leaves the loop running for
            // the rest.
            seguir([&] { setColorTexto(w, color); });
        }
    }
}
