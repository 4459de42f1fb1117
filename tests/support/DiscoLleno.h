#pragma once

#include <csignal>
#include <sys/resource.h>

// A disk that is full for this process, without root: no file may grow past `bytes` (RLIMIT_FSIZE), and
// the signal that limit raises is ignored, so a write beyond it fails with EFBIG as one on a full disk
// fails with ENOSPC. Both are restored when it goes (lowering the soft limit needs no privilege, and
// raising it back up to the hard limit neither).
class DiscoLleno {
public:
    explicit DiscoLleno(rlim_t bytes);
    ~DiscoLleno();
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;

private:
    struct rlimit m_limite {};
    struct sigaction m_senal {};
};
