#include "platform/Registro.h"

#include "common/AppFolders.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// Read fresh every time: tests move the data folder, and other processes (the registration tool) write it.
QSettings abrir(const QString& almacen = RutaRegistro()) {
    return QSettings(almacen, QSettings::IniFormat);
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
    return LeerRegistroEn(RutaRegistro(), clave, nombre, predeterminado);
}

QString LeerRegistroEn(const QString& almacen, const QString& clave, const QString& nombre,
                       const QString& predeterminado) {
    return abrir(almacen).value(ruta(clave, nombre), predeterminado).toString();
}

bool EscribirRegistroEn(const QString& almacen, const QString& clave, const QString& nombre, const QString& valor) {
    QSettings s = abrir(almacen);
    s.setValue(ruta(clave, nombre), valor);
    s.sync();
    return s.status() == QSettings::NoError;
}

QString RutaRegistroMaquina() {
    return RutaPrograma(QStringLiteral("registro-maquina.ini"));
}

QString LeerClaseRegistrada(const QString& subclave, const QString& nombre) {
    const QString usuario = QString::fromLatin1(kClasesUsuario) + u'/' + subclave;
    if (ExisteValorRegistro(usuario, nombre)) {
        return LeerRegistro(usuario, nombre);
    }
    const QString maquina = RutaRegistroMaquina();
    if (!QFileInfo::exists(maquina)) {
        return QString();
    }
    return LeerRegistroEn(maquina, QString::fromLatin1(kClasesMaquina) + u'/' + subclave, nombre);
}

bool ExisteValorRegistro(const QString& clave, const QString& nombre) {
    return abrir().contains(ruta(clave, nombre));
}

bool EscribirRegistro(const QString& clave, const QString& nombre, const QString& valor) {
    return EscribirRegistroEn(RutaRegistro(), clave, nombre, valor);
}

void BorrarValorRegistro(const QString& clave, const QString& nombre) {
    QSettings s = abrir();
    s.remove(ruta(clave, nombre));
}

void BorrarClaveRegistro(const QString& clave) {
    QString c = clave;
    c.replace(u'\\', u'/');
    QSettings s = abrir();
    s.remove(c);
}

QString GetSetting(const QString& app, const QString& seccion, const QString& clave, const QString& predeterminado) {
    return LeerRegistro(claveAjustes(app, seccion), clave, predeterminado);
}

void SaveSetting(const QString& app, const QString& seccion, const QString& clave, const QString& valor) {
    EscribirRegistro(claveAjustes(app, seccion), clave, valor);
}

void DeleteSetting(const QString& app, const QString& seccion, const QString& clave) {
    BorrarValorRegistro(claveAjustes(app, seccion), clave);
}
