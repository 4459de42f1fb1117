#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Holds a lock file in the user's runtime folder while the program runs; without a usable runtime folder
// the lock goes to a private folder of the user's (0700, the user's own), never to a folder shared with
// other users. A lock left by a process that no longer runs is taken over, so a crash never blocks the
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
