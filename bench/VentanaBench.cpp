/*
 * Gives the window benchmarks a millisecond timer reading, an event pump, and EntornoVentana.
 * EntornoVentana points HOME and the XDG folders at a private temporary folder, runs the
 * registration tool there, and restores the old variables when it is destroyed.
 */
#include "VentanaBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

double milisegundos(const QElapsedTimer& reloj) {
    return double(reloj.nsecsElapsed()) / 1e6;
}

// processEvents runs in slices of at most 10 ms. Because of the do-while, the default of 0 still
// processes events once, and 150 keeps looping until at least 150 ms have passed.
void procesar(int milisegundos) {
    QElapsedTimer reloj;
    reloj.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (reloj.elapsed() < milisegundos);
}

EntornoVentana::EntornoVentana() {
    const QString home = m_raiz.path() + QStringLiteral("/home");
    QDir().mkpath(home + QStringLiteral("/.config"));
    QDir().mkpath(m_raiz.path() + QStringLiteral("/run"));
    // The runtime folder is set to owner-only access, as the XDG base directory rules expect for
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(m_raiz.path() + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The old values are kept so the destructor can put them back. An unset variable reads as an
    // empty array, so the destructor restores it as empty.
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        m_antes.emplace_back(v, qgetenv(v));
    }
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (m_raiz.path() + QStringLiteral("/run")).toUtf8());
    const QString bin = QCoreApplication::applicationDirPath();
    QProcess p;
    p.start(bin + QStringLiteral("/quillreg"), {bin + QStringLiteral("/libQuillField.so")});
    // The environment is only ready if the tool ends within 30 seconds with exit code 0.
    m_listo = p.waitForFinished(30000) && p.exitCode() == 0;
}

EntornoVentana::~EntornoVentana() {
    for (const auto& [v, valor] : m_antes) {
        qputenv(v, valor);
    }
}
