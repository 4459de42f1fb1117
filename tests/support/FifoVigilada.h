#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A FIFO where a file is expected. Whatever opens it to read waits for a writer for ever; so that a test
// of code that must never open it fails instead of hanging, a watchdog opens it for writing once the
// time is up (the reader then sees an empty file) and says so. The FIFO stays when it goes.
class FifoVigilada {
public:
    FifoVigilada(const QString& ruta, int segundos);
    ~FifoVigilada();
    FifoVigilada(const FifoVigilada&) = delete;
    FifoVigilada& operator=(const FifoVigilada&) = delete;

    bool creada() const { return m_creada; }
    // A reader was waiting on it and the watchdog had to let it go.
    bool tuvoQueSoltar() const { return m_solto; }

private:
    QString m_ruta;
    bool m_creada = false;
    std::atomic<bool> m_solto{false};
    std::mutex m_mutex;
    std::condition_variable m_fin;
    bool m_terminado = false;
    std::thread m_vigia;
};
