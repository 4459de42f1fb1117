#include "app/paso2/ControlesPaso2.h"
#include "app/paso2/Paso2.h"
#include "app/paso2/cabezas/EditoresCabezas.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

void mostrar(QWidget* panel) {
    panel->show();
    panel->raise();
}

} // namespace

void Paso2::Form_Load(McImageList* imagenes) {
    if (imagenes) {
        m_c->lista2->setImageList(imagenes);
    }
    m_c->lista2->setListIndex(-1);
}

void Paso2::Form_Resize(int altoEstado) {
    PictureBox* estado1 = m_c->estado1;
    estado1->move(0, estado1->y());
    if (estado1->height() > 20) {
        estado1->resize(estado1->width(), estado1->height() - 1);
    }
    estado1->setGeometry(0, m_c->Frame8->height() - altoEstado - 1, qMax(0, m_c->Frame8->width() - 4),
                         estado1->height());
}

// One kind's panel at a time: the other is hidden, not covered, so neither the keyboard nor a screen reader
// meets its controls.
void Paso2::MostrarTabla() {
    m_c->Frame7->hide();
    mostrar(m_c->Frame19);
}

void Paso2::OcultarTabla() {
    m_c->Frame19->hide();
    m_c->Frame7->show();
}

void Paso2::VaciarTabla() {
    m_c->Grid1->modelo().vaciar(); // a table at the limits holds 10^9 cells: only filled ones are visited
    OcultarTabla();
}

void Paso2::EnfocarListaCabezas() {
    m_c->lista2->setFocus();
}

bool Paso2::VaciarListaCabezas() {
    m_c->lista2->Clear();
    m_cabezas->SeleccionNueva();
    return m_c->lista2->ListCount() == 0;
}

void Paso2::ProyectoCargado() {
    m_e.mRangosAMano = false;
    EstadoCambiado();
}

void Paso2::HabilitarLimpiar() {
    m_c->btLimpiar->setEnabled(true);
}
