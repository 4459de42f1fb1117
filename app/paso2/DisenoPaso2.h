#pragma once

#include "widgets/common/ElementoDiseno.h"

#include <span>

// The design rows of step 2's panel, fr(2), in the order they are placed.
std::span<const ElementoDiseno> DisenoPaso2();
// Where the editors both assignment tabs share stand on a tab: 0 the automatic one, 1 the manual one.
std::span<const LugarDiseno> LugaresPestanaPaso2(int pestana);
