#pragma once

#include <QString>
#include <memory>

class InstanciaUnica;

namespace renovar {

class frmUpdate;

// The start routine: refuses a second instance, reads the command line and, for "/U", opens the
// window and starts the download. Null when the program has nothing more to do.
std::unique_ptr<frmUpdate> Main(const QString& lineaComando, InstanciaUnica& instancia);

} // namespace renovar
