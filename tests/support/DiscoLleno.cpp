/*
 * Lowers the soft file-size limit and ignores SIGXFSZ for the object's lifetime; the destructor
 * restores the limit, then the old signal action.
 */
#include "support/DiscoLleno.h"

DiscoLleno::DiscoLleno(rlim_t bytes) {
    struct sigaction ignorar {};
    ignorar.sa_handler = SIG_IGN;
    sigemptyset(&ignorar.sa_mask);
    // The previous action is kept in m_senal so the destructor can put it back.
    sigaction(SIGXFSZ, &ignorar, &m_senal);
    getrlimit(RLIMIT_FSIZE, &m_limite);
    struct rlimit lleno = m_limite;
    lleno.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lleno);
}

DiscoLleno::~DiscoLleno() {
    setrlimit(RLIMIT_FSIZE, &m_limite);
    sigaction(SIGXFSZ, &m_senal, nullptr);
}
