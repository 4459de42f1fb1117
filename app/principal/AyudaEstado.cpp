/*
 * Works out the status-line hint for each mouse move and hands it to the window. instalar turns on
 * mouse tracking and installs this filter on the root and on each widget inside it when it runs.
 * eventFilter passes every move to textoPara. textoPara climbs to the nearest named control, then
 * takes a computed text first, then a registered rule, then the control's own Tag by its kind.
 */
#include "app/principal/AyudaEstado.h"

#include "app/principal/frmMain.h"
#include "widgets/common/Controles.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The named control a widget belongs to: itself, or the nearest named container of an inner part.
QWidget* controlDe(QWidget* w, QWidget* tope) {
    // The root itself never counts as a control. Reaching it, or a widget with no parent, means
    // nothing is shown.
    while (w && w != tope) {
        if (esControlConNombre(w)) {
            return w;
        }
        w = w->parentWidget();
    }
    return nullptr;
}

// Buttons, check and option boxes, text boxes and spin boxes show their own hint.
bool muestraSuTag(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w) || w->inherits("upDown") ||
           w->inherits("QuillEditHost");
}

} // namespace

FiltroAyudaEstado::FiltroAyudaEstado(frmMain* ventana) : QObject(ventana), m_ventana(ventana) {}

void FiltroAyudaEstado::instalar(QWidget* raiz) {
    m_raiz = raiz;
    raiz->setMouseTracking(true);
    raiz->installEventFilter(this);
    const auto hijos = raiz->findChildren<QWidget*>();
    for (QWidget* w : hijos) {
        w->setMouseTracking(true);
        // As with any control, a move over it is its own and never reaches its container.
        if (esControlConNombre(w)) {
            // Without this flag, a move the control ignores would reach its container too, and the
            // container's hint would replace the control's.
            w->setAttribute(Qt::WA_NoMousePropagation);
        }
        // Removing before installing leaves a single filter on each widget even when instalar runs
        // again over the same tree.
        w->removeEventFilter(this);
        w->installEventFilter(this);
    }
}

void FiltroAyudaEstado::setLimpiaLinea(QWidget* control) {
    m_reglas.insert(control, Regla::LimpiaLinea);
}

void FiltroAyudaEstado::setMuestraTag(QWidget* control) {
    m_reglas.insert(control, Regla::MuestraTag);
}

void FiltroAyudaEstado::setTextoCalculado(QWidget* control, std::function<QString()> texto) {
    m_calculados.insert(control, std::move(texto));
}

std::optional<QString> FiltroAyudaEstado::textoPara(QWidget* widget) const {
    QWidget* control = controlDe(widget, m_raiz);
    if (!control) {
        return std::nullopt;
    }
    // A computed text wins over any rule for the same control. QHash::insert keeps only the last
    // rule set for a control.
    if (auto it = m_calculados.constFind(control); it != m_calculados.constEnd()) {
        return (*it)();
    }
    if (auto it = m_reglas.constFind(control); it != m_reglas.constEnd()) {
        // An empty string, unlike nullopt, makes the window clear the line.
        return *it == Regla::LimpiaLinea ? QString() : TagControl(control);
    }
    if (muestraSuTag(control)) {
        return TagControl(control);
    }
    return std::nullopt;
}

bool FiltroAyudaEstado::eventFilter(QObject* objeto, QEvent* event) {
    if (event->type() == QEvent::MouseMove && objeto->isWidgetType()) {
        if (auto texto = textoPara(static_cast<QWidget*>(objeto))) {
            m_ventana->MostrarAyudaEstado(objeto, *texto);
        }
    }
    // The move is never consumed, so the widget under the mouse still handles it.
    return false;
}
