// Registers a control library the way an installer does: loads it and calls its registration entry
// point. "quillreg <library> [/u]"; /u unregisters. Exit code 0 on success.
#include "platform/Servidor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>

// Exit codes: 2 for a bad command line, 1 when loading, resolving or the entry point fails, and 0
// on success.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // mid(1) drops the program name. Either one argument or two are accepted, and the second must
    // be /u in any case ("/U" works, while "-u" prints the usage).
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.size() > 2 ||
        (args.size() == 2 && args.at(1).compare(QStringLiteral("/u"), Qt::CaseInsensitive) != 0)) {
        std::fprintf(stderr, "usage: quillreg <library> [/u]\n");
        return 2;
    }
    const bool desregistrar = args.size() == 2;
    // Made absolute, so a bare file name refers to the current folder.
    const QString ruta = QFileInfo(args.at(0)).absoluteFilePath();
    QLibrary biblioteca(ruta);
    if (!biblioteca.load()) {
        std::fprintf(stderr, "quillreg: %s\n", qPrintable(biblioteca.errorString()));
        return 1;
    }
    const char* entrada = desregistrar ? "DllUnregisterServer" : "DllRegisterServer";
    // Both entry points are called through the same FnDllRegisterServer signature.
    const auto funcion = reinterpret_cast<QuillField::FnDllRegisterServer>(biblioteca.resolve(entrada));
    if (!funcion) {
        std::fprintf(stderr, "quillreg: %s has no %s\n", qPrintable(ruta), entrada);
        return 1;
    }
    const QuillField::Resultado r = funcion();
    if (QuillField::EsFallo(r)) {
        // The failing result is printed as eight hex digits.
        std::fprintf(stderr, "quillreg: %s failed (0x%08X)\n", entrada, static_cast<unsigned>(r));
        return 1;
    }
    return 0;
}
