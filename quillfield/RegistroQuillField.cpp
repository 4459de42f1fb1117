/*
 * Builds the registry entries that register the QuillEdit control class, its ProgID, its type
 * library and its two interfaces, and writes or removes them. EntradasRegistroQuillField is the
 * single source of the list. RegistrarQuillField writes it under the default classes root and
 * removes everything again on the first failed write. DesregistrarQuillField rebuilds the same
 * list with an empty path and deletes each named value. EscribirRegistroMaquinaQuillField writes
 * the list under the machine classes root into a separate store file, which it replaces whole and
 * leaves read-only.
 */
#include "quillfield/RegistroQuillField.h"

#include "platform/Registro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace QuillField;

namespace {

// Braced, upper-case text of the id, the form every CLSID, TypeLib and Interface key name below
// uses.
QString guid(const QUuid& id) {
    return id.toString(QUuid::WithBraces).toUpper();
}

} // namespace

std::vector<EntradaRegistro> EntradasRegistroQuillField(const QString& rutaBiblioteca, const QString& raizClases) {
    // An empty root falls back to kClaveClases, which is why both registration calls can omit it.
    const QString clases = raizClases.isEmpty() ? QString::fromLatin1(kClaveClases) : raizClases;
    const QString progId = QString::fromLatin1(kProgIdQuillEdit);
    const QString clase = clases + QStringLiteral("/CLSID/") + guid(kClsIdQuillEdit);
    const QString tipos = clases + QStringLiteral("/TypeLib/") + guid(kLibId) + QStringLiteral("/1.0");
    const QString interfaz = clases + QStringLiteral("/Interface/") + guid(kIIdQuillEdit);
    const QString eventos = clases + QStringLiteral("/Interface/") + guid(kIIdEventosQuillEdit);
    // Late-bound interfaces go through the system's dispatch marshaller.
    const QString marshaller = QStringLiteral("{00020420-0000-0000-C000-000000000046}");
    // A relative library path keeps a relative folder: it is resolved against the program folder.
    const QString carpeta = rutaBiblioteca.isEmpty() ? QString() : QFileInfo(rutaBiblioteca).path();
    // Keys and value names never depend on rutaBiblioteca; only the InprocServer32, 0/linux and
    // HELPDIR values do. So the list built with an empty path in DesregistrarQuillField names the
    // same values. InprocServer32 appears twice, once for its default value and once for
    // ThreadingModel.
    return {
        {clases + u'/' + progId, {}, progId},
        {clases + u'/' + progId + QStringLiteral("/CLSID"), {}, guid(kClsIdQuillEdit)},
        {clase, {}, progId},
        {clase + QStringLiteral("/ProgID"), {}, progId},
        {clase + QStringLiteral("/InprocServer32"), {}, rutaBiblioteca},
        {clase + QStringLiteral("/InprocServer32"), QStringLiteral("ThreadingModel"), QStringLiteral("Apartment")},
        {clase + QStringLiteral("/TypeLib"), {}, guid(kLibId)},
        {clase + QStringLiteral("/Version"), {}, QStringLiteral("1.0")},
        {clase + QStringLiteral("/Control"), {}, {}},
        {tipos, {}, QStringLiteral("QuillField")},
        {tipos + QStringLiteral("/0/linux"), {}, rutaBiblioteca},
        {tipos + QStringLiteral("/FLAGS"), {}, QStringLiteral("0")},
        {tipos + QStringLiteral("/HELPDIR"), {}, carpeta},
        {interfaz, {}, QStringLiteral("_QuillEdit")},
        {interfaz + QStringLiteral("/ProxyStubClsid32"), {}, marshaller},
        {interfaz + QStringLiteral("/TypeLib"), {}, guid(kLibId)},
        {interfaz + QStringLiteral("/TypeLib"), QStringLiteral("Version"), QStringLiteral("1.0")},
        {eventos, {}, QStringLiteral("__QuillEdit")},
        {eventos + QStringLiteral("/ProxyStubClsid32"), {}, marshaller},
        {eventos + QStringLiteral("/TypeLib"), {}, guid(kLibId)},
        {eventos + QStringLiteral("/TypeLib"), QStringLiteral("Version"), QStringLiteral("1.0")},
    };
}

Resultado RegistrarQuillField(const QString& rutaBiblioteca) {
    // An empty path is rejected before anything is written.
    if (rutaBiblioteca.isEmpty()) {
        return SELFREG_E_CLASS;
    }
    for (const EntradaRegistro& e : EntradasRegistroQuillField(rutaBiblioteca)) {
        if (!EscribirRegistro(e.clave, e.nombre, e.valor)) {
            // The rollback deletes every entry of the list, including those never written.
            DesregistrarQuillField();
            return SELFREG_E_CLASS;
        }
    }
    return S_OK;
}

Resultado DesregistrarQuillField() {
    // Each deletion result is ignored, so the call reports S_OK even when values were already
    // gone.
    for (const EntradaRegistro& e : EntradasRegistroQuillField(QString())) {
        BorrarValorRegistro(e.clave, e.nombre);
    }
    return S_OK;
}

bool EscribirRegistroMaquinaQuillField(const QString& almacen, const QString& rutaRelativa) {
    // Only a non-empty relative path is accepted: "lib/quill.so" passes, while "/opt/lib/quill.so"
    // returns false with the store untouched.
    if (rutaRelativa.isEmpty() || QDir::isAbsolutePath(rutaRelativa)) {
        return false;
    }
    // A store left by an earlier build is read-only: it goes, and is written whole again.
    QFile::setPermissions(almacen, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(almacen);
    for (const EntradaRegistro& e : EntradasRegistroQuillField(rutaRelativa, QString::fromLatin1(kClasesMaquina))) {
        if (!EscribirRegistroEn(almacen, e.clave, e.nombre, e.valor)) {
            // A partly written store is deleted, so a failure leaves no store at all.
            QFile::remove(almacen);
            return false;
        }
    }
    // The result is whether making the complete store read-only for owner, group and others
    // succeeded.
    return QFile::setPermissions(almacen, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}
