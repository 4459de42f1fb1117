#pragma once

#include <cstdio>
#include <cstdlib>

// A broken rule is a finding: the fuzzer keeps the input that broke it.
#define COMPROBAR_FUZZ(condicion)                                                                                      \
    do {                                                                                                               \
        if (!(condicion)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: rule broken: %s\n", __FILE__, __LINE__, #condicion);                          \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
