// The only symbols the library exports: the entry points of a self-registering control library.
#include "quillfield/FabricaQuillEdit.h"
#include "quillfield/RegistroQuillField.h"

#include <QFileInfo>
#include <dlfcn.h>

#define QUILLFIELD_EXPORTA extern "C" __attribute__((visibility("default")))

using namespace QuillField;

namespace {

// Where this library was loaded from, as a full path.
QString rutaDeEstaBiblioteca() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&rutaDeEstaBiblioteca), &info) == 0 || !info.dli_fname) {
        return QString();
    }
    const QFileInfo archivo(QString::fromLocal8Bit(info.dli_fname));
    const QString canonica = archivo.canonicalFilePath();
    return canonica.isEmpty() ? archivo.absoluteFilePath() : canonica;
}

} // namespace

QUILLFIELD_EXPORTA Resultado DllRegisterServer() {
    return RegistrarQuillField(rutaDeEstaBiblioteca());
}

QUILLFIELD_EXPORTA Resultado DllUnregisterServer() {
    return DesregistrarQuillField();
}

QUILLFIELD_EXPORTA Resultado DllGetClassObject(const QUuid* clsid, const QUuid* iid, void** objeto) {
    if (!clsid || !iid) {
        return E_POINTER;
    }
    return ObtenerFabrica(*clsid, *iid, objeto);
}

QUILLFIELD_EXPORTA Resultado DllCanUnloadNow() {
    return Modulo::Bloqueos() == 0 ? S_OK : S_FALSE;
}
