#pragma once

#include "app/paso2/cabezas/EditoresCabezas.h"
#include "app/paso2/formato/EditoresTextos.h"
#include "app/paso2/formato/FocoEditores.h"
#include "app/paso2/rango/EditoresRango.h"
#include "app/paso2/tabla/EditorTablaTexto.h"

struct ControlesPaso2;

// Each editor's share of the controls the page found, as the references it works on.
FocoEditores::Controles ControlesFoco(const ControlesPaso2& c);
EditoresRango::Controles ControlesRango(const ControlesPaso2& c);
EditoresTextos::Controles ControlesTextos(const ControlesPaso2& c);
EditorTablaTexto::Controles ControlesTabla(const ControlesPaso2& c);
// The step's panel is the head editors' too: they act only while it is shown.
EditoresCabezas::Controles ControlesCabezas(QWidget& panel, const ControlesPaso2& c);
