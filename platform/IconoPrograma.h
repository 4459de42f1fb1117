#pragma once

#include <QIcon>

// The program's own icon, read from the sizes in the program folder's "iconos" (the same pictures the
// desktop's icon theme gets on install).
QIcon IconoPrograma();
// Makes it the icon of every window of the running program.
void PonerIconoPrograma();
