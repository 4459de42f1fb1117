/*
 * Creates a FIFO at a path and starts a watchdog thread that sleeps until the deadline or until
 * the destructor ends it. After the deadline it opens the FIFO for writing every 100 ms, which
 * releases any reader and sets m_solto. The destructor sets m_terminado under the mutex, wakes the
 * thread and joins it.
 */
#include "support/FifoVigilada.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FifoVigilada::FifoVigilada(const QString& ruta, int segundos) : m_ruta(ruta) {
    const QByteArray r = QFile::encodeName(m_ruta);
    // If mkfifo fails, for example because the path already exists, no thread starts and the
    // destructor's joinable check skips the join.
    m_creada = ::mkfifo(r.constData(), 0600) == 0;
    if (!m_creada) {
        return;
    }
    m_vigia = std::thread([this, r, segundos] {
        std::unique_lock<std::mutex> bloqueo(m_mutex);
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
        // The loop absorbs spurious wake-ups; it only leaves early once the destructor has set
        // m_terminado.
        while (!m_terminado) {
            if (m_fin.wait_until(bloqueo, limite) == std::cv_status::timeout) {
                break;
            }
        }
        while (!m_terminado) {
            // Succeeds only while someone has it open to read.
            const int fd = ::open(r.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_solto = true;
                ::close(fd);
            }
            // Keeps releasing readers every 100 ms until the destructor, so each later reader is
            // freed too.
            m_fin.wait_for(bloqueo, std::chrono::milliseconds(100));
        }
    });
}

FifoVigilada::~FifoVigilada() {
    {
        std::lock_guard<std::mutex> bloqueo(m_mutex);
        // Set under the mutex so the thread cannot miss it between checking the flag and waiting.
        m_terminado = true;
    }
    m_fin.notify_all();
    if (m_vigia.joinable()) {
        m_vigia.join();
    }
}
