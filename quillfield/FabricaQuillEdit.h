#pragma once

#include "platform/QuillEditInterface.h"

// The library's life: every live object, every reference to the class factory and every server lock
// keeps it loaded; DllCanUnloadNow says yes only when none is left.
namespace QuillField::Modulo {
void ObjetoCreado();
void ObjetoDestruido();
long Bloqueos();
} // namespace QuillField::Modulo

// The class factory of QuillEdit: one object for the whole library.
class FabricaQuillEdit final : public QuillField::IClassFactoryQ {
public:
    static FabricaQuillEdit& instancia();

    QuillField::Resultado QueryInterface(const QUuid& iid, void** objeto) override;
    uint32_t AddRef() override;
    uint32_t Release() override;
    QuillField::Resultado CreateInstance(QuillField::IUnknownQ* exterior, const QUuid& iid, void** objeto) override;
    QuillField::Resultado LockServer(bool bloquear) override;

private:
    FabricaQuillEdit() = default;
    ~FabricaQuillEdit() = default;
};

// DllGetClassObject, without the export.
QuillField::Resultado ObtenerFabrica(const QUuid& clsid, const QUuid& iid, void** objeto);
