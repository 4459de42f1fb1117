#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Holds a lock file while the program runs, in a private folder (0700, the user's own) of the data folder:
// one place per user and data folder whatever the session's environment, never a folder shared with other
// users. A lock left by a process that no longer runs is taken over, so a crash never blocks the
// next start.
class InstanciaUnica {
public:
    explicit InstanciaUnica(const QString& nombre);
    ~InstanciaUnica();
    InstanciaUnica(const InstanciaUnica&) = delete;
    InstanciaUnica& operator=(const InstanciaUnica&) = delete;

    // True when this is the only running instance (the lock is now held).
    bool adquirir();
    // Whether another instance holds the lock (App.PrevInstance).
    bool hayOtraInstancia();

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_adquirida = false;
};
