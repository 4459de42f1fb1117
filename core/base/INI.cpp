#include "core/base/INI.h"

#include "core/base/AppFolders.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/ErrorLog.h"
#include "core/base/IniFile.h"
#include "core/base/IniLeido.h"
#include "core/base/LecturaSegura.h"

#include <QFileInfo>

namespace {

// A settings file that could not be read or saved is noted in the error log (unless the log is what failed).
bool fallo(const IniFile& f, const char* procedimiento) {
    if (QFileInfo(f.ruta()).absoluteFilePath() != QFileInfo(RutaErrorLog()).absoluteFilePath()) {
        RegistrarError(QStringLiteral("INI"),
                       QString::fromLatin1(procedimiento) + u' ' + QFileInfo(f.ruta()).fileName(),
                       ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta));
    }
    return false;
}

bool guardado(const IniFile& f, const char* procedimiento) {
    return f.guardar() || fallo(f, procedimiento);
}

// Reads a settings file to change it; false when it is there but could not be read, which a save would
// replace by the one change.
bool cargadoParaCambiar(IniFile& f, bool& leido) {
    leido = f.cargar(LecturaSegura::kMaximoAjustes);
    return !f.ilegible();
}

QString unaLinea(QString valor) {
    valor.replace(u'\r', u' ');
    valor.replace(u'\n', u' ');
    return valor;
}

} // namespace

QString LeerINI(const QString& seccion, const QString& clave, const QString& archivo) {
    return IniLeido::leer(archivo)->valor(seccion, clave, kVacio);
}

bool EscribirINI(const QString& seccion, const QString& clave, const QString& valor, QString& archivo) {
    if (archivo.isEmpty()) {
        archivo = RutaConfig();
    }
    IniFile f(archivo);
    bool leido = false;
    if (!cargadoParaCambiar(f, leido)) {
        return fallo(f, "EscribirINI");
    }
    const QString linea = unaLinea(valor);
    // A value the file already holds needs no synced save (opening a project records its folder each time).
    if (leido && f.valor(seccion, clave) == linea) {
        return true;
    }
    f.setValor(seccion, clave, linea);
    return guardado(f, "EscribirINI");
}

bool EscribirINI(const QString& seccion, const QString& clave, const QString& valor, const QString& archivo) {
    QString ruta = archivo;
    return EscribirINI(seccion, clave, valor, ruta);
}

QStringList LeerSeccionesINI(QString& archivo) {
    if (archivo.isEmpty()) {
        archivo = RutaDatos(QStringLiteral("config.inf"));
    }
    IniFile f(archivo);
    f.cargar(LecturaSegura::kMaximoAjustes);
    return f.secciones();
}

QStringList LeerSeccionesINI(const QString& archivo) {
    QString ruta = archivo;
    return LeerSeccionesINI(ruta);
}

bool BorrarSeccionINI(const QString& seccion, QString& archivo) {
    if (archivo.isEmpty()) {
        archivo = RutaConfig();
    }
    IniFile f(archivo);
    bool leido = false;
    if (!cargadoParaCambiar(f, leido)) {
        return fallo(f, "BorrarSeccionINI");
    }
    if (!leido || !f.borrarSeccion(seccion)) {
        return true; // nothing to delete
    }
    return guardado(f, "BorrarSeccionINI");
}

bool BorrarSeccionINI(const QString& seccion, const QString& archivo) {
    QString ruta = archivo;
    return BorrarSeccionINI(seccion, ruta);
}
