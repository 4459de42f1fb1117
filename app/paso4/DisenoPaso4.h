#pragma once

#include "widgets/common/ElementoDiseno.h"

#include <span>

// Step 4's slice of the main window's design: the destination, the comment and the recent files, inside panel fr(4).
std::span<const ElementoDiseno> DisenoPaso4();
