/*
 * Maps design element kinds to the custom widgets that stand in for them. Once the form exists, it
 * finds those widgets by object name and stores them in ControlesMain.
 */
#include "shell/ControlesPropios.h"

#include "controls/McImageList/McImageList.h"
#include "controls/McListBox/McListBox.h"
#include "controls/ctAsitente/ctAsitente.h"
#include "model/Controles.h"
#include "output/GrillaTexto.h"
#include "output/ListaReporte.h"
#include "shell/ControlesMain.h"
#include "shell/DisenoMain.h"

QWidget* CrearControlPropio(const ElementoDiseno& elemento, QWidget* padre) {
    switch (elemento.tipo) {
    case TipoControl::Barra:
        return new ctAsitente(padre);
    case TipoControl::Lista:
        return new McListBox(padre);
    case TipoControl::Imagenes:
        return new McImageList(padre);
    case TipoControl::Informe:
        return new ListaReporte(padre);
    case TipoControl::Grilla:
        return new GrillaTexto(padre);
    // Any kind not listed gets no widget here.
    default:
        return nullptr;
    }
}

// Each lookup is by both type and object name. lista and lista2 share a type, as do the three
// ListaReporte fields, so only their names tell them apart.
void EnlazarControlesPropios(QWidget* raiz, ControlesMain& c) {
    c.ct = buscarControl<ctAsitente>(raiz, QStringLiteral("ct"));
    c.McImageList1 = buscarControl<McImageList>(raiz, QStringLiteral("McImageList1"));
    c.lista = buscarControl<McListBox>(raiz, QStringLiteral("lista"));
    c.lista2 = buscarControl<McListBox>(raiz, QStringLiteral("lista2"));
    c.Grid1 = buscarControl<GrillaTexto>(raiz, QStringLiteral("Grid1"));
    c.LWPrevia = buscarControl<ListaReporte>(raiz, QStringLiteral("LWPrevia"));
    c.LWPrevia1 = buscarControl<ListaReporte>(raiz, QStringLiteral("LWPrevia1"));
    c.ListView1 = buscarControl<ListaReporte>(raiz, QStringLiteral("ListView1"));
}
