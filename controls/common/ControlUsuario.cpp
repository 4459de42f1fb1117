/*
 * Records each property name reported as changed and announces it through the propiedadCambiada
 * signal.
 */
#include "controls/common/ControlUsuario.h"

ControlUsuario::ControlUsuario(QWidget* parent) : QWidget(parent) {}

void ControlUsuario::PropertyChanged(const QString& nombre) {
    m_cambiadas.insert(nombre);
    emit propiedadCambiada(nombre);
}
