/*
 * Sets SIGXFSZ to ignored, but only when it still has its default action and no SA_SIGINFO handler
 * is installed.
 */
#include "core/base/LimiteTamano.h"

#include <csignal>

void IgnorarSenalLimiteTamano() {
    struct sigaction actual {};
    if (::sigaction(SIGXFSZ, nullptr, &actual) != 0 || actual.sa_handler != SIG_DFL ||
        (actual.sa_flags & SA_SIGINFO) != 0) {
        return;
    }
    struct sigaction ignorar {};
    ignorar.sa_handler = SIG_IGN;
    sigemptyset(&ignorar.sa_mask);
    ::sigaction(SIGXFSZ, &ignorar, nullptr);
}
