#include "EntornoFuzz.h"

#include "core/base/AppFolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QTemporaryDir& carpeta() {
    static QTemporaryDir d;
    return d;
}

} // namespace

QString CarpetaFuzz() {
    return carpeta().path();
}

QString EscribirArchivoFuzz(const QString& relativa, const QByteArray& bytes) {
    const QString ruta = CarpetaFuzz() + u'/' + relativa;
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(bytes);
    }
    return ruta;
}

// A target that drives the program's window replaces this with the program's own application.
__attribute__((weak)) QApplication* CrearAplicacionFuzz(int& argc, char** argv) {
    return new QApplication(argc, argv);
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString raiz = CarpetaFuzz();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(raiz + QStringLiteral("/config")));
    qputenv("HOME", QFile::encodeName(raiz + QStringLiteral("/home")));
    QDir().mkpath(raiz + QStringLiteral("/home"));
    // Qt's own warnings about odd input would only slow the run down.
    qputenv("QT_LOGGING_RULES", "*=false");
    static int argc = 1;
    static char nombre[] = "fuzz";
    static char* argv[] = {nombre, nullptr};
    // Kept for the whole run: the parsers build widgets, fonts and pictures.
    CrearAplicacionFuzz(argc, argv);
    QDir().mkpath(raiz + QStringLiteral("/programa/Language"));
    setCarpetaPrograma(raiz + QStringLiteral("/programa"));
    return 0;
}
