/*
 * Turns a ProgID into a live object. RutaRegistrada reads the class identity and library path from
 * the registry store. cargar checks that the file sits in the program folder and opens it once
 * with dlopen, keeping its two entry points. crear then asks the library's factory for an instance
 * of the requested interface. Open libraries stay in a map keyed by canonical path, and a failed
 * creation lets every library that agrees be unloaded. Failures go through avisar, which shows
 * each distinct problem once and forgets a ProgID's problems after it is created successfully.
 */
#include "platform/AnfitrionControles.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "platform/MsgBox.h"
#include "platform/QuillEditInterface.h"
#include "platform/Registro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

using namespace QuillField;

// Our own handle on the library: the loader counts it apart from anyone else's in the process.
struct AnfitrionControles::Biblioteca {
    // The dlopen handle, closed only when liberarBibliotecasNoUsadas drops the entry from the map.
    void* manejador = nullptr;
    FnDllGetClassObject obtenerFabrica = nullptr;
    FnDllCanUnloadNow puedeDescargar = nullptr;
};

namespace {

// Texts outside the language files: English with the English language file, Spanish otherwise.
bool enIngles() {
    return LeerINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), RutaConfig())
               .compare(QStringLiteral("vqzIng.ini"), Qt::CaseInsensitive) == 0;
}

// The language setting is read again on each call, so a change of language applies to the next
// message.
QString texto(const char* espanol, const char* ingles) {
    return QString::fromUtf8(enIngles() ? ingles : espanol);
}

// Falls back to the absolute path when the file does not exist, since canonicalFilePath is then
// empty.
QString canonica(const QString& ruta) {
    const QString c = QFileInfo(ruta).canonicalFilePath();
    return c.isEmpty() ? QFileInfo(ruta).absoluteFilePath() : c;
}

} // namespace

AnfitrionControles::AnfitrionControles() = default;
AnfitrionControles::~AnfitrionControles() = default;

AnfitrionControles& AnfitrionControles::instancia() {
    // Built on first use. Destroying it frees the map entries but makes no dlclose call.
    static AnfitrionControles anfitrion;
    return anfitrion;
}

QString AnfitrionControles::RutaRegistrada(const QString& progId, QUuid* clsid) {
    // The ProgID becomes part of a key path in the registry store, where a slash would name a
    // different key.
    if (progId.isEmpty() || progId.contains(u'/') || progId.contains(u'\\')) {
        return QString();
    }
    // A missing or unparsable CLSID string gives a null QUuid, which ends the lookup.
    const QUuid id = QUuid::fromString(LeerClaseRegistrada(progId + QStringLiteral("/CLSID")));
    if (id.isNull()) {
        return QString();
    }
    if (clsid) {
        *clsid = id;
    }
    const QString ruta = LeerClaseRegistrada(QStringLiteral("CLSID/") + id.toString(QUuid::WithBraces).toUpper() +
                                             QStringLiteral("/InprocServer32"));
    // The machine-wide registration names the library relative to the program folder, so the folder can move.
    if (ruta.isEmpty() || QDir::isAbsolutePath(ruta)) {
        return ruta;
    }
    // A relative entry is resolved by RutaPrograma and tidied by cleanPath, so "./lib/../x.so"
    // becomes ".../x.so".
    return QDir::cleanPath(RutaPrograma(ruta));
}

AnfitrionControles::Biblioteca* AnfitrionControles::cargar(const QString& ruta, QString& motivo) {
    const QFileInfo archivo(ruta);
    if (!archivo.isFile()) {
        motivo = texto("no se encuentra el archivo", "the file was not found");
        return nullptr;
    }
    // Only the library installed beside the program runs in it, whatever the registry says.
    const QString carpeta = QFileInfo(CarpetaPrograma()).canonicalFilePath();
    // Canonical paths follow symlinks, so a link in the program folder that points elsewhere is
    // refused. If the folder cannot be resolved, nothing loads.
    if (carpeta.isEmpty() || archivo.canonicalPath() != carpeta) {
        motivo = texto("no está en la carpeta del programa", "it is not in the program folder");
        return nullptr;
    }
    const QString clave = archivo.canonicalFilePath();
    // A library already open is reused, so this host calls dlopen at most once per canonical path.
    if (auto it = m_bibliotecas.find(clave); it != m_bibliotecas.end()) {
        return it->second.get();
    }
    auto b = std::make_unique<Biblioteca>();
    // RTLD_NOW resolves every symbol now, so missing dependencies fail here rather than at a later
    // call. RTLD_LOCAL keeps its symbols out of the global namespace.
    b->manejador = dlopen(QFile::encodeName(clave).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!b->manejador) {
        const char* error = dlerror();
        motivo = error ? QString::fromLocal8Bit(error) : QString();
        return nullptr;
    }
    b->obtenerFabrica = reinterpret_cast<FnDllGetClassObject>(dlsym(b->manejador, "DllGetClassObject"));
    b->puedeDescargar = reinterpret_cast<FnDllCanUnloadNow>(dlsym(b->manejador, "DllCanUnloadNow"));
    if (!b->obtenerFabrica || !b->puedeDescargar) {
        dlclose(b->manejador);
        motivo = texto("no es una biblioteca de controles", "it is not a control library");
        return nullptr;
    }
    Biblioteca* cargada = b.get();
    m_bibliotecas.emplace(clave, std::move(b));
    return cargada;
}

void* AnfitrionControles::crear(const QString& progId, const QUuid& iid, Fallo* fallo) {
    Fallo f = Fallo::Ninguno;
    void* objeto = nullptr;
    QUuid clsid;
    const QString ruta = RutaRegistrada(progId, &clsid);
    QString motivo;
    if (ruta.isEmpty()) {
        f = Fallo::NoRegistrado;
    } else if (Biblioteca* b = cargar(ruta, motivo); !b) {
        f = Fallo::NoCargable;
    } else {
        void* p = nullptr;
        // A failed call or a null factory both count as NoCreado. A factory that is returned must
        // be released.
        if (EsFallo(b->obtenerFabrica(&clsid, &kIIdClassFactory, &p)) || !p) {
            f = Fallo::NoCreado;
        } else {
            auto* fabrica = static_cast<IClassFactoryQ*>(p);
            if (EsFallo(fabrica->CreateInstance(nullptr, iid, &objeto)) || !objeto) {
                objeto = nullptr;
                f = Fallo::NoCreado;
            }
            // Released whether CreateInstance succeeded or failed.
            fabrica->Release();
        }
        if (!objeto) {
            // Every library in the map is asked, not only this one, since nothing was created from
            // it.
            liberarBibliotecasNoUsadas();
        }
    }
    if (fallo) {
        *fallo = f;
    }
    if (f == Fallo::Ninguno) {
        // A success clears every remembered warning of this ProgID, of any kind and path. The
        // trailing "|" keeps "A" from clearing the entries of "AB".
        std::erase_if(m_avisados, [&](const QString& a) { return a.startsWith(progId + u'|'); });
    } else {
        avisar(progId, f, ruta, motivo);
    }
    return objeto;
}

IQuillEdit* AnfitrionControles::crearQuillEdit(const QString& progId, Fallo* fallo) {
    return static_cast<IQuillEdit*>(crear(progId, kIIdQuillEdit, fallo));
}

void AnfitrionControles::avisar(const QString& progId, Fallo fallo, const QString& ruta, const QString& motivo) {
    // A window holds several controls of a class; one message tells the same problem.
    if (!m_avisados.insert(progId + u'|' + QString::number(static_cast<int>(fallo)) + u'|' + ruta).second) {
        return;
    }
    QString mensaje;
    switch (fallo) {
    case Fallo::NoRegistrado:
        mensaje = texto("El control %1 no está registrado. Vuelva a instalar el programa.",
                        "The %1 control is not registered. Please install the program again.")
                      .arg(progId);
        break;
    case Fallo::NoCargable:
        mensaje = texto("No se puede cargar la biblioteca del control %1:\n%2\n(%3)",
                        "The library of the %1 control cannot be loaded:\n%2\n(%3)")
                      .arg(progId, QDir::toNativeSeparators(ruta), motivo);
        break;
    default:
        mensaje = texto("No se puede crear el control %1.", "The %1 control cannot be created.").arg(progId);
        break;
    }
    MsgBox(mensaje, vbCritical);
}

void AnfitrionControles::liberarBibliotecasNoUsadas() {
    for (auto it = m_bibliotecas.begin(); it != m_bibliotecas.end();) {
        // Any result other than S_OK keeps the library open.
        if (it->second->puedeDescargar() == S_OK) {
            dlclose(it->second->manejador);
            // erase returns the next iterator, so the loop stays valid while removing.
            it = m_bibliotecas.erase(it);
        } else {
            ++it;
        }
    }
}

bool AnfitrionControles::cargada(const QString& ruta) const {
    // True only for libraries opened by cargar and not yet unloaded.
    return m_bibliotecas.count(canonica(ruta)) > 0;
}
