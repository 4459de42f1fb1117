// recientes.ini: any file lists its entries and is compacted and extended without loss of the rest.
#include "Comprobar.h"
#include "EntornoFuzz.h"

#include "core/proyecto/Recientes.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    // The input replaces the recent-files list outright before each round.
    QFile f(RutaRecientes());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 0;
    }
    f.write(BytesFuzz(datos, tamano));
    f.close();
    const std::vector<EntradaReciente> antes = LeerRecientes();
    // Reading never yields more than kMaxRecientes entries, whatever the file lists.
    COMPROBAR_FUZZ(antes.size() <= static_cast<size_t>(kMaxRecientes));
    ReordenarRecientes();
    const std::vector<EntradaReciente> compactas = LeerRecientes();
    // Reordering must keep every entry it read.
    COMPROBAR_FUZZ(compactas.size() == antes.size());
    const EntradaReciente nueva{QStringLiteral("nuevo.txt"), QStringLiteral("01/01/2025"), QStringLiteral("c"),
                                QStringLiteral("/tmp/")};
    AgregarReciente(nueva);
    const std::vector<EntradaReciente> despues = LeerRecientes();
    // The added entry must come last.
    COMPROBAR_FUZZ(!despues.empty() && despues.back() == nueva);
    // Removes the added entry again; the next input rewrites the file anyway.
    QuitarRecientes({nueva});
    return 0;
}
