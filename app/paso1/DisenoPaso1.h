#pragma once

#include "widgets/common/ElementoDiseno.h"

#include <span>

// Step 1's slice of the main window's design: the source and kind frames, the counts and the field
// names, all inside panel fr(1).
std::span<const ElementoDiseno> DisenoPaso1();
