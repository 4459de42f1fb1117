// Writes the machine-wide registration of the control library into a program folder, as an
// installer with the machine's rights would. Run by the build:
// "orv_registro_maquina <store> <library file, relative to the store's folder>". Exit code 0 on success.
#include "quillfield/RegistroQuillField.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: orv_registro_maquina <store> <library>\n");
        return 2;
    }
    const QString almacen = QString::fromLocal8Bit(argv[1]);
    if (!EscribirRegistroMaquinaQuillField(almacen, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "orv_registro_maquina: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
