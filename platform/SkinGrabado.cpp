/*
 * Records skin calls through Skin's single observer while alive; the destructor clears that
 * observer regardless of who set it.
 */
#include "platform/SkinGrabado.h"

#include "platform/Skin.h"

#include <QWidget>

SkinGrabado::SkinGrabado() {
    Skin::setObservador([this](QWidget* ventana, const QString& elemento) {
        m_llamadas.push_back({ventana ? ventana->objectName() : QString(), elemento, ventana});
    });
}

SkinGrabado::~SkinGrabado() {
    Skin::setObservador({});
}
