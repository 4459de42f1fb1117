#pragma once

#include "widgets/common/ElementoDiseno.h"

#include <span>

// The design rows of step 2's panel, fr(2), in the order they are placed.
std::span<const ElementoDiseno> DisenoPaso2();
