#pragma once

#include <functional>
#include <sys/types.h>

// Work in a forked child of the test process, which shares its environment and data folder: for saves that
// run side by side, or that are killed half-way. The child ends with the work's result as its exit code.
class ProcesoHijo {
public:
    explicit ProcesoHijo(const std::function<int()>& trabajo);
    ~ProcesoHijo();
    ProcesoHijo(const ProcesoHijo&) = delete;
    ProcesoHijo& operator=(const ProcesoHijo&) = delete;

    // The wait status (as waitpid gives it); -1 when the child could not be started.
    int esperar();

private:
    pid_t m_pid = -1;
    int m_estado = -1;
};
