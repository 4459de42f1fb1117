#pragma once

#include "app/paso3/PreviaRegistros.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/ListaReporte/ListaReporte.h"

#include <QWidget>
#include <memory>

// A small numeric job and the two preview lists, as the main window holds them.
struct TrabajoPrueba {
    TrabajoPrueba();

    // A head with a range and digits; fill "0", no texts.
    CabezaPtr agregarCabeza(const QString& nombre, int32_t min, int32_t max, int32_t salto = 0, int32_t cifras = 3);
    // The copies head with `copias` labels "C1".."Cn".
    CabezaPtr agregarEspecial(int copias);
    ResultadoPrevia construir();
    ListasPrevia listas() { return {&LWPrevia, &LWPrevia1}; }
    // The preview as the Finish step writes it.
    PreviaFusion previa() { return DatosPrevia(estado, listas()); }
    // Texts of a row (item text first) of a list.
    static QStringList fila(const ListaReporte& lista, int i);

    EstadoTrabajo estado;
    TrabajoPrevia trabajo;
    QWidget ventana; // never shown: the lists keep their own visible flags
    ListaReporte LWPrevia{&ventana};
    ListaReporte LWPrevia1{&ventana};
};
