#include "support/ProcesoHijo.h"

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

ProcesoHijo::ProcesoHijo(const std::function<int()>& trabajo) {
    m_pid = ::fork();
    if (m_pid == 0) {
        // No exit handlers and no flush of the parent's buffers: the child owns only its work.
        ::_exit(trabajo());
    }
}

ProcesoHijo::~ProcesoHijo() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        esperar();
    }
}

int ProcesoHijo::esperar() {
    if (m_pid > 0) {
        int estado = 0;
        pid_t r;
        while ((r = ::waitpid(m_pid, &estado, 0)) < 0 && errno == EINTR) {
        }
        m_estado = r == m_pid ? estado : -1;
        m_pid = -1;
    }
    return m_estado;
}
