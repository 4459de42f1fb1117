/*
 * Turns a design row's kind into one of the program's own widget classes. Kinds it does not know
 * come back as null. PonerHabilitado sets the enabled state through the control's own class where
 * it can.
 */
#include "app/principal/ControlesPropios.h"

#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McImageList/McImageList.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/bxTitulo/bxTitulo.h"
#include "widgets/common/ElementoDiseno.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

QWidget* CrearControlPropio(const ElementoDiseno& elemento, QWidget* padre) {
    switch (elemento.tipo) {
    case TipoControl::Barra:
        return new ctAsitente(padre);
    case TipoControl::Giro:
        return new upDown(padre);
    case TipoControl::Banda:
        return new bxTitulo(padre);
    case TipoControl::Quill: {
        QuillEditHost* caja = CrearQuillEdit(padre, QString::fromLatin1(elemento.nombre));
        // The window's text boxes start with their design text (most of them empty).
        try {
            caja->setText(QString::fromUtf8(elemento.caption));
        } catch (...) {
        }
        return caja;
    }
    case TipoControl::Lista:
        return new McListBox(padre);
    case TipoControl::Imagenes:
        return new McImageList(padre);
    case TipoControl::Informe:
        return new ListaReporte(padre);
    case TipoControl::Grilla:
        return new GrillaTexto(padre);
    // A null result tells the caller that this kind is not one of the program's own controls.
    default:
        return nullptr;
    }
}

void PonerHabilitado(QWidget* control, bool habilitado) {
    // Through the cast pointer, name lookup picks any setEnabled that upDown or QuillEditHost
    // declare. A call through a QWidget pointer would skip it, because QWidget::setEnabled is not
    // virtual.
    if (auto* giro = qobject_cast<upDown*>(control)) {
        giro->setEnabled(habilitado);
    } else if (auto* caja = qobject_cast<QuillEditHost*>(control)) {
        caja->setEnabled(habilitado);
    } else {
        control->setEnabled(habilitado);
    }
}
