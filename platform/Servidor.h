#pragma once

#include <QUuid>
#include <cstdint>

// What a host, the registration tool and the library agree on: identities, result codes and the four
// entry points of a self-registering in-process control library. Qt Core only, so the registration
// tool needs nothing more.

namespace QuillField {

using Resultado = int32_t;

inline constexpr Resultado S_OK = 0;
inline constexpr Resultado S_FALSE = 1;
inline constexpr Resultado E_NOINTERFACE = static_cast<Resultado>(0x80004002u);
inline constexpr Resultado E_POINTER = static_cast<Resultado>(0x80004003u);
inline constexpr Resultado E_FAIL = static_cast<Resultado>(0x80004005u);
inline constexpr Resultado E_UNEXPECTED = static_cast<Resultado>(0x8000FFFFu);
inline constexpr Resultado CLASS_E_NOAGGREGATION = static_cast<Resultado>(0x80040110u);
inline constexpr Resultado CLASS_E_CLASSNOTAVAILABLE = static_cast<Resultado>(0x80040111u);
inline constexpr Resultado SELFREG_E_CLASS = static_cast<Resultado>(0x80040201u);

inline constexpr bool EsFallo(Resultado r) {
    return r < 0;
}

// The type library, the control class and its two interfaces.
inline constexpr QUuid kLibId{0xA8A726C5, 0xBC3D, 0x43CF, 0xB3, 0x5E, 0x09, 0x3F, 0xB9, 0x7F, 0xC6, 0x12};
inline constexpr QUuid kClsIdQuillEdit{0xD9D9AC48, 0x0434, 0x461A, 0x9B, 0xBA, 0x8F, 0xCD, 0xDE, 0x43, 0x14, 0xE7};
inline constexpr QUuid kIIdQuillEdit{0xEA2BA49B, 0x2A1A, 0x4D14, 0xA6, 0xAD, 0xBB, 0x21, 0x3D, 0x70, 0x4A, 0xAA};
inline constexpr QUuid kIIdEventosQuillEdit{0x5EFA3116, 0x151D, 0x4728, 0xB8, 0x50, 0x2D, 0x4E, 0x01, 0xEE, 0x6D, 0x80};
// The two system interfaces every object and class factory answers to.
inline constexpr QUuid kIIdUnknown{0x00000000, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
inline constexpr QUuid kIIdClassFactory{0x00000001, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

inline constexpr const char* kProgIdQuillEdit = "QuillField.QuillEdit";

// Where registration records classes, ProgIDs, type libraries and interfaces in the per-user store.
inline constexpr const char* kClaveClases = "HKEY_CURRENT_USER/Software/Classes";

using FnDllRegisterServer = Resultado (*)();
using FnDllUnregisterServer = Resultado (*)();
using FnDllGetClassObject = Resultado (*)(const QUuid* clsid, const QUuid* iid, void** objeto);
using FnDllCanUnloadNow = Resultado (*)();

} // namespace QuillField
