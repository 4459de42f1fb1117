/*
 * Runs test work in a child process as an unprivileged account, so that permission checks apply.
 * Under root, the home folder and everything below it are first handed to that account. The child
 * runs `antes`, drops groups, group and user, points HOME and XDG_CONFIG_HOME at the folder and
 * runs the work, and the parent turns the child's exit status into the result.
 */
#include "support/UsuarioComun.h"

#include "support/ProcesoHijo.h"

#include <QDirIterator>
#include <QFile>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr uid_t kNadie = 65534;
}

uid_t UsuarioComun() {
    return ::geteuid() == 0 ? kNadie : ::geteuid();
}

int ComoUsuarioComun(const QString& casa, const std::function<int()>& trabajo, const std::function<void()>& antes) {
    const uid_t usuario = UsuarioComun();
    if (::geteuid() == 0) {
        // `lchown` changes the links themselves rather than their targets. A failure on the folder
        // itself gives -1, while failures on its contents are ignored.
        if (::lchown(QFile::encodeName(casa).constData(), usuario, usuario) != 0) {
            return -1;
        }
        QDirIterator todo(casa, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (todo.hasNext()) {
            ::lchown(QFile::encodeName(todo.next()).constData(), usuario, usuario);
        }
    }
    ProcesoHijo hijo([&] {
        if (antes) {
            antes();
        }
        // Groups are cleared first and the user changed last, since after `setuid` the child can
        // no longer change its groups. A failure here exits with 125.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(usuario) != 0 || ::setuid(usuario) != 0)) {
            return 125;
        }
        qputenv("HOME", QFile::encodeName(casa));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa + QStringLiteral("/.config")));
        return trabajo();
    });
    const int estado = hijo.esperar();
    // A child that did not exit normally, or that exited with 125, gives -1, so work that itself
    // returns 125 also reads as -1.
    return WIFEXITED(estado) && WEXITSTATUS(estado) != 125 ? WEXITSTATUS(estado) : -1;
}
