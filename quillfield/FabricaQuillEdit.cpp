/*
 * The class factory and the library's lock count work together: each live QuillEdit, each factory
 * reference and each LockServer(true) raises one atomic counter, and the matching destruction,
 * Release or LockServer(false) lowers it. DllCanUnloadNow reads that counter through Bloqueos. The
 * factory is a single static object whose AddRef and Release only move the counter.
 */
#include "quillfield/FabricaQuillEdit.h"

#include "quillfield/QuillEdit.h"

#include <QApplication>
#include <atomic>

using namespace QuillField;

namespace {

// Atomic because objects may be created and released on different threads.
std::atomic<long> g_bloqueos{0};

} // namespace

namespace QuillField::Modulo {

void ObjetoCreado() {
    ++g_bloqueos;
}
void ObjetoDestruido() {
    --g_bloqueos;
}
long Bloqueos() {
    return g_bloqueos.load();
}

} // namespace QuillField::Modulo

FabricaQuillEdit& FabricaQuillEdit::instancia() {
    static FabricaQuillEdit fabrica;
    return fabrica;
}

Resultado FabricaQuillEdit::QueryInterface(const QUuid& iid, void** objeto) {
    if (!objeto) {
        return E_POINTER;
    }
    if (iid == kIIdUnknown || iid == kIIdClassFactory) {
        *objeto = static_cast<IClassFactoryQ*>(this);
        AddRef();
        return S_OK;
    }
    *objeto = nullptr;
    return E_NOINTERFACE;
}

// The factory itself is never deleted; its references hold the library instead.
uint32_t FabricaQuillEdit::AddRef() {
    Modulo::ObjetoCreado();
    // Fixed counts, since the static factory is never freed; the real bookkeeping is the module
    // counter.
    return 2;
}

uint32_t FabricaQuillEdit::Release() {
    Modulo::ObjetoDestruido();
    return 1;
}

Resultado FabricaQuillEdit::CreateInstance(IUnknownQ* exterior, const QUuid& iid, void** objeto) {
    if (!objeto) {
        return E_POINTER;
    }
    *objeto = nullptr;
    if (exterior) {
        return CLASS_E_NOAGGREGATION;
    }
    // The control is a widget: without the host's application object there is nothing to show it on.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return E_UNEXPECTED;
    }
    auto* control = new QuillEdit();
    // The temporary reference keeps the control alive through QueryInterface; the Release that
    // follows balances it, leaving the caller with the reference QueryInterface took.
    control->AddRef();
    const Resultado r = control->QueryInterface(iid, objeto);
    control->Release();
    return r;
}

Resultado FabricaQuillEdit::LockServer(bool bloquear) {
    if (bloquear) {
        Modulo::ObjetoCreado();
    } else {
        Modulo::ObjetoDestruido();
    }
    return S_OK;
}

Resultado ObtenerFabrica(const QUuid& clsid, const QUuid& iid, void** objeto) {
    if (!objeto) {
        return E_POINTER;
    }
    *objeto = nullptr;
    if (clsid != kClsIdQuillEdit) {
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return FabricaQuillEdit::instancia().QueryInterface(iid, objeto);
}
