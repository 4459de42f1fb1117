#pragma once

#include "core/trabajo/DescripcionTrabajo.h"

// The largest jobs the benchmarks save, read and reopen.

// 9,999 heads, the copies head (ten copies of 99,999 pages) and a check string of a million marks.
DescripcionTrabajo TrabajoNumericoMayor();
// A dynamic-text table of 99,999 rows and ten columns, with a million marks.
DescripcionTrabajo TrabajoTextoMayor();
