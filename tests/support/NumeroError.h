#pragma once

#include "core/base/ErrorEjecucion.h"

#include <functional>

// The runtime error number `f` raises; 0 when it goes through.
inline int NumeroError(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErrorEjecucion& e) {
        return e.numero();
    }
    return 0;
}
