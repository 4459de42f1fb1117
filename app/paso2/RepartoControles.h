#pragma once

#include "app/paso2/cabezas/EditoresCabezas.h"
#include "app/paso2/formato/EditoresTextos.h"
#include "app/paso2/formato/FocoEditores.h"
#include "app/paso2/rango/EditoresRango.h"
#include "app/paso2/tabla/EditorTablaTexto.h"

struct ControlesPaso2;

// Each of the page's editors gets the controls it works on, and no others.
FocoEditores::Controles ControlesFoco(const ControlesPaso2& c);
EditoresRango::Controles ControlesRango(const ControlesPaso2& c);
EditoresTextos::Controles ControlesTextos(const ControlesPaso2& c);
EditorTablaTexto::Controles ControlesTabla(const ControlesPaso2& c);
EditoresCabezas::Controles ControlesCabezas(const ControlesPaso2& c);
