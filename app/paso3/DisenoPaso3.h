#pragma once

#include "widgets/common/ElementoDiseno.h"

#include <span>

// Step 3's slice of the main window's design: the preview and its record tools, inside panel fr(3).
std::span<const ElementoDiseno> DisenoPaso3();
