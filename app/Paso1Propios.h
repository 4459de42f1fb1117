#pragma once

#include <QString>

struct ControlesMain;

// What step 1 does to the program's own controls (spin boxes, title bands, the path box).

// Source chosen: an existing project file greys the counts' bands and enables the path box; a new
// project sets the counts to 0 heads and 1 page and shows the bands active.
void AjustarPropiosPaso1(ControlesMain& c, bool existente);
// The heads count allows Next (one head or more).
bool HayCabezas(const ControlesMain& c);
// The heads count box gets the focus when it is enabled.
void EnfocarCabezas(ControlesMain& c);
// The text of the path box of step 1.
QString TextoCarpeta(const ControlesMain& c);
// The counts as the spin boxes show them, and setting them.
QString TextoCabezas(const ControlesMain& c);
QString TextoPaginas(const ControlesMain& c);
void setTextoCabezas(ControlesMain& c, const QString& texto);
void setTextoPaginas(ControlesMain& c, const QString& texto);
// Enables the count boxes and their labels.
void HabilitarConteos(ControlesMain& c, bool habilitados);
