#include "platform/TeclasEscritorio.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// A push or tool button: check boxes and option buttons leave Enter to their window.
QAbstractButton* botonPulsable(QObject* objeto) {
    auto* boton = qobject_cast<QAbstractButton*>(objeto);
    if (!boton || qobject_cast<QCheckBox*>(boton) || qobject_cast<QRadioButton*>(boton)) {
        return nullptr;
    }
    return boton;
}

bool esCajaTexto(QObject* objeto) {
    if (auto* combo = qobject_cast<QComboBox*>(objeto)) {
        return combo->isEditable();
    }
    return qobject_cast<QLineEdit*>(objeto) || qobject_cast<QAbstractSpinBox*>(objeto) ||
           qobject_cast<QTextEdit*>(objeto) || qobject_cast<QPlainTextEdit*>(objeto);
}

} // namespace

TeclasEscritorio::TeclasEscritorio(QObject* parent) : QObject(parent) {}

void TeclasEscritorio::instalar() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<TeclasEscritorio*>(QString(), Qt::FindDirectChildrenOnly)) {
        return;
    }
    app->installEventFilter(new TeclasEscritorio(app));
}

bool TeclasEscritorio::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) {
        return false;
    }
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        QAbstractButton* boton = botonPulsable(objeto);
        if (boton && boton->hasFocus() && boton->isEnabled()) {
            boton->click();
            return true;
        }
        return false;
    }
    // Alt with a letter is a keyboard shortcut, even when no control answers to it. AltGr arrives
    // as Ctrl+Alt on some layouts and types characters: it passes.
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !tecla->text().isEmpty() && esCajaTexto(objeto)) {
        return true;
    }
    return false;
}
