#include "platform/Skin.h"

#include <QWidget>

namespace {
Skin::Observador& observador() {
    static Skin::Observador o;
    return o;
}
} // namespace

void Skin::ApplySkin(QWidget* ventana) {
    if (!ventana) {
        return;
    }
    ventana->setProperty("Skin", true);
    if (observador()) {
        observador()(ventana, QString());
    }
}

void Skin::ApplySkinByName(QWidget* ventana, const QString& elemento) {
    if (!ventana) {
        return;
    }
    if (observador()) {
        observador()(ventana, elemento);
    }
}

void Skin::setObservador(Observador o) {
    observador() = std::move(o);
}
