#pragma once

#include <utility>

// Runs one statement of a handler that goes on after a failing one: a failing step is skipped and the
// next one runs.
template <typename F> void seguir(F&& paso) {
    try {
        std::forward<F>(paso)();
    } catch (...) {
    }
}
