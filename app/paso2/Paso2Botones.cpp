// What the window applies alike to every page, as step 2 gives it its controls: the buttons' skin, the
// buttons that lose work, the hint rules.
#include "app/paso2/ControlesPaso2.h"
#include "app/paso2/Paso2.h"

#include "platform/TeclasAcceso.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/AyudaControles.h"

#include <QLabel>
#include <QPushButton>
#include <initializer_list>

void Paso2::AplicarSkinBotones(const std::function<void(QPushButton* boton, const char* elemento)>& skin) {
    const ControlesPaso2& c = *m_c;
    skin(c.btSel, "selecionar");
    skin(c.btDes, "deselecionar");
    skin(c.btInv, "invertir");
    skin(c.cmdCut, "cortar");
    skin(c.cmdCopy, "copiar");
    skin(c.cmdPaste, "pegar");
    skin(c.cmdDelete, "delete");
    skin(c.cmdExcel, "excel");
}

void Paso2::MarcarBotonesDestructivos() {
    // Clearing the heads, cutting and deleting cells.
    for (QPushButton* boton : {m_c->btLimpiar, m_c->cmdCut, m_c->cmdDelete}) {
        TeclasAcceso::marcarDestructivo(boton);
    }
}

void Paso2::RegistrarAyudas(AyudaControles& ayuda) const {
    // The editors' panels and labels: a hint goes when the mouse leaves its control for them.
    const ControlesPaso2& c = *m_c;
    for (QWidget* w :
         std::initializer_list<QWidget*>{c.Frame9, c.Frame10, c.Frame11, c.Frame12, c.Frame17, c.Label2, c.Label8,
                                         c.Label9, c.Label10, c.lbReem, c.lbTexAnt, c.lbTexDes}) {
        ayuda.setLimpiaLinea(w);
    }
}
