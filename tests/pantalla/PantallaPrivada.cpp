/*
 * Starts and stops an Xvfb server and an openbox window manager as child processes for the tests.
 * iniciar forks Xvfb, reads the display number it writes into a pipe and sets DISPLAY, then forks
 * openbox with a home of its own and waits until the root window announces a window manager.
 * terminar, also run by the destructor, stops openbox first and then Xvfb, and deletes that home.
 * A pid of -1 means no child is held.
 */
#include "pantalla/PantallaPrivada.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The same limit applies to each wait: for Xvfb's display number and for openbox.
constexpr int kArranqueMs = 15000;

// In the child, before exec: dies with the test process, writes nowhere the test reads.
void prepararHijo(int mantener) {
    // If the parent had already died before prctl, the child has been adopted and the death signal
    // would never come, hence the check that follows.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == 1) {
        _exit(127); // the parent is already gone
    }
    // stdin and stdout always go to /dev/null; stderr stays open only when ORV_PANTALLA_REGISTRO
    // is set.
    const int nulo = open("/dev/null", O_RDWR);
    if (nulo >= 0) {
        dup2(nulo, STDIN_FILENO);
        dup2(nulo, STDOUT_FILENO);
        if (getenv("ORV_PANTALLA_REGISTRO") == nullptr) {
            dup2(nulo, STDERR_FILENO);
        }
        if (nulo != mantener) {
            close(nulo);
        }
    }
}

// Sends SIGTERM and polls every 10 ms for up to 5 seconds, then SIGKILL and a blocking wait, so
// the child is always reaped. Setting pid to -1 makes a second call do nothing.
void finalizar(pid_t& pid) {
    if (pid <= 0) {
        return;
    }
    kill(pid, SIGTERM);
    const QDeadlineTimer limite(5000);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (limite.hasExpired()) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        QThread::msleep(10);
    }
    pid = -1;
}

} // namespace

PantallaPrivada::~PantallaPrivada() {
    terminar();
}

bool PantallaPrivada::iniciar(QString& error) {
    int tubo[2];
    // Both ends are close-on-exec so neither leaks into openbox; only the write end is made to
    // survive Xvfb's exec.
    if (pipe2(tubo, O_CLOEXEC) != 0) {
        error = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    m_servidor = fork();
    if (m_servidor == 0) {
        prepararHijo(tubo[1]);
        // The write end must survive exec: Xvfb writes the display number there.
        fcntl(tubo[1], F_SETFD, 0);
        const QByteArray fd = QByteArray::number(tubo[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent drops its own write end so that, once Xvfb's copy closes, read sees end of file
    // instead of waiting out the limit.
    close(tubo[1]);
    if (m_servidor < 0) {
        close(tubo[0]);
        error = QStringLiteral("fork: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    QByteArray numero;
    const QDeadlineTimer limite(kArranqueMs);
    // Reads one byte at a time until a newline or the limit; a poll that times out or is
    // interrupted just loops. Xvfb writing "1\n" yields m_display ":1".
    while (!numero.endsWith('\n') && !limite.hasExpired()) {
        pollfd p{tubo[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::max<qint64>(1, limite.remainingTime()))) <= 0) {
            continue;
        }
        char c;
        // Zero bytes (end of file) or an error both end the wait.
        if (read(tubo[0], &c, 1) != 1) {
            break; // Xvfb ended
        }
        numero.append(c);
    }
    close(tubo[0]);
    // m_servidor stays set on this failure, so terminar or the destructor still ends the server.
    if (!numero.endsWith('\n')) {
        error = QStringLiteral("Xvfb did not start (is it installed? scripts/deps installs it)");
        return false;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(numero.trimmed());
    // Set before openbox is forked, so openbox and the test's Qt connection both use this server.
    qputenv("DISPLAY", m_display.toLatin1());

    // The window manager reads no user settings: a home of its own.
    m_casaGestor = QDir::tempPath() + QStringLiteral("/orv-pantalla-wm-%1").arg(getpid());
    QDir().mkpath(m_casaGestor);
    const QByteArray casa = m_casaGestor.toLocal8Bit();
    m_gestor = fork();
    if (m_gestor == 0) {
        prepararHijo(-1);
        setenv("HOME", casa.constData(), 1);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    // A failed fork short-circuits, so the readiness wait never runs on pid -1.
    if (m_gestor < 0 || !esperarGestorVentanas(kArranqueMs)) {
        error =
            QStringLiteral("openbox did not start on %1 (is it installed? scripts/deps installs it)").arg(m_display);
        return false;
    }
    return true;
}

// Opens a separate connection and polls the root window's _NET_SUPPORTING_WM_CHECK every 20 ms;
// ready once it holds exactly one window. An openbox that has exited ends the wait early.
bool PantallaPrivada::esperarGestorVentanas(int milisegundos) {
    Display* d = XOpenDisplay(m_display.toLatin1().constData());
    if (!d) {
        return false;
    }
    const Atom comprobacion = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    bool listo = false;
    const QDeadlineTimer limite(milisegundos);
    while (!listo && !limite.hasExpired()) {
        Atom tipo = None;
        int formato = 0;
        unsigned long cuantos = 0;
        unsigned long resto = 0;
        unsigned char* datos = nullptr;
        // Asks for at most one 32-bit item of type WINDOW, enough to tell whether the property is
        // set.
        if (XGetWindowProperty(d, DefaultRootWindow(d), comprobacion, 0, 1, False, XA_WINDOW, &tipo, &formato, &cuantos,
                               &resto, &datos) == Success) {
            listo = tipo == XA_WINDOW && cuantos == 1;
        }
        // The returned buffer is freed whether or not it matched.
        if (datos) {
            XFree(datos);
        }
        if (!listo) {
            if (waitpid(m_gestor, nullptr, WNOHANG) != 0) {
                break; // openbox ended
            }
            QThread::msleep(20);
        }
    }
    XCloseDisplay(d);
    return listo;
}

void PantallaPrivada::terminar() {
    // The window manager first, then the server it draws on.
    finalizar(m_gestor);
    finalizar(m_servidor);
    // Clearing the path makes a second terminar skip the removal.
    if (!m_casaGestor.isEmpty()) {
        QDir(m_casaGestor).removeRecursively();
        m_casaGestor.clear();
    }
}
