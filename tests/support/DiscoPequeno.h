#pragma once

#include <QString>
#include <QTemporaryDir>

// A small file system of a test's own, that fills up for real (writes fail with ENOSPC): a tmpfs of `bytes`
// mounted on a fresh folder, in a mount namespace of the test's main thread so nothing outside sees it. Only
// an account allowed to mount makes one: montado() tells, and a test without one skips.
class DiscoPequeno {
public:
    explicit DiscoPequeno(qint64 bytes);
    ~DiscoPequeno();
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool montado() const { return m_montado; }
    QString ruta(const QString& nombre = QString()) const;
    // Takes every byte left with one file of its own, `relleno`.
    void llenar() const;

private:
    QTemporaryDir m_dir;
    bool m_montado = false;
};
