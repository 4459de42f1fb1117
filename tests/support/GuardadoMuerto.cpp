/*
 * Lists what a save killed half-way leaves behind. Each folder's entries are recorded, the save
 * runs in a child process that must die by SIGKILL, and the names that are new afterwards are
 * collected per folder, in the folders' order.
 */
#include "support/GuardadoMuerto.h"

#include "support/ProcesoHijo.h"

#include <QDir>
#include <gtest/gtest.h>

#include <sys/wait.h>

QStringList TodoEn(const QString& carpeta) {
    // NoDotAndDotDot leaves out "." and ".."; sorting by name keeps the lists comparable between
    // calls.
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QList<QStringList> GuardadoMuerto(const QStringList& carpetas, const std::function<void()>& guardar) {
    QList<QStringList> antes;
    for (const QString& c : carpetas) {
        // Snapshots are taken before the child starts, so anything the child creates counts as
        // new.
        antes << TodoEn(c);
    }
    ProcesoHijo hijo([&guardar] {
        guardar();
        return 1; // not killed: the test's own mistake
    });
    const int estado = hijo.esperar();
    // A wrong exit only fails the check; the leftovers are still gathered and returned.
    EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << estado;
    QList<QStringList> dejados;
    for (qsizetype i = 0; i < carpetas.size(); ++i) {
        QStringList nuevos;
        for (const QString& nombre : TodoEn(carpetas[i])) {
            // Only new names count: a file replaced under an existing name is not reported.
            if (!antes[i].contains(nombre)) {
                nuevos << nombre;
            }
        }
        dejados << nuevos;
    }
    return dejados;
}
