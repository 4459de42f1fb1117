#include "platform/Registro.h"

#include "common/AppFolders.h"
#include "common/ErrorEjecucion.h"
#include "common/ErrorLog.h"
#include "platform/CambioAlmacen.h"

#include <QSettings>

namespace {

// Read fresh every time: tests move the data folder, and other processes (the registration tool) write it.
QSettings abrir() {
    return QSettings(RutaRegistro(), QSettings::IniFormat);
}

QString ruta(const QString& clave, const QString& nombre) {
    QString c = clave;
    c.replace(u'\\', u'/');
    while (c.endsWith(u'/')) {
        c.chop(1);
    }
    return nombre.isEmpty() ? c + QStringLiteral("/.default") : c + u'/' + nombre;
}

QString claveAjustes(const QString& app, const QString& seccion) {
    return QStringLiteral("HKEY_CURRENT_USER/Software/VB and VBA Program Settings/") + app + u'/' + seccion;
}

} // namespace

QString RutaRegistro() {
    return RutaDatos(QStringLiteral("registro.ini"));
}

QString LeerRegistro(const QString& clave, const QString& nombre, const QString& predeterminado) {
    return abrir().value(ruta(clave, nombre), predeterminado).toString();
}

bool ExisteValorRegistro(const QString& clave, const QString& nombre) {
    return abrir().contains(ruta(clave, nombre));
}

bool EscribirRegistro(const QString& clave, const QString& nombre, const QString& valor) {
    return CambiarAlmacen(RutaRegistro(), [&](QSettings& s) { s.setValue(ruta(clave, nombre), valor); });
}

bool BorrarValorRegistro(const QString& clave, const QString& nombre) {
    return CambiarAlmacen(RutaRegistro(), [&](QSettings& s) { s.remove(ruta(clave, nombre)); });
}

bool BorrarClaveRegistro(const QString& clave) {
    QString c = clave;
    c.replace(u'\\', u'/');
    return CambiarAlmacen(RutaRegistro(), [&](QSettings& s) { s.remove(c); });
}

QString GetSetting(const QString& app, const QString& seccion, const QString& clave, const QString& predeterminado) {
    return LeerRegistro(claveAjustes(app, seccion), clave, predeterminado);
}

void SaveSetting(const QString& app, const QString& seccion, const QString& clave, const QString& valor) {
    if (!EscribirRegistro(claveAjustes(app, seccion), clave, valor)) {
        // Callers go on without the setting; the log tells why it is not there next time.
        RegistrarError(QStringLiteral("Registro"), QStringLiteral("SaveSetting ") + clave,
                       ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta));
    }
}

void DeleteSetting(const QString& app, const QString& seccion, const QString& clave) {
    if (!BorrarValorRegistro(claveAjustes(app, seccion), clave)) {
        RegistrarError(QStringLiteral("Registro"), QStringLiteral("DeleteSetting ") + clave,
                       ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta));
    }
}
