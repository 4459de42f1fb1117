/*
 * Loads and stores a window's design file and moves each of our controls' settings between its
 * section and a PropertyBag. Reading decides per control whether the section is its own: by the
 * stored class name, or by the section's presence when no class is stored. Writing replaces the
 * whole section and stamps the class. The bulk methods visit only named ControlUsuario
 * descendants.
 */
#include "widgets/common/DisenoVentana.h"

#include "core/base/AppFolders.h"
#include "core/base/ErrorEjecucion.h"
#include "widgets/common/ControlUsuario.h"
#include "widgets/common/Controles.h"
#include "widgets/common/PropertyBag.h"

#include <QWidget>

namespace {

const QString kClase = QStringLiteral("Clase");

} // namespace

DisenoVentana::DisenoVentana(const QString& ruta) : m_archivo(ruta) {
    // The file is loaded once here, and the outcome is kept for cargado().
    m_cargado = m_archivo.cargar();
}

QString DisenoVentana::rutaDe(const QString& ventana) {
    return RutaPrograma(QStringLiteral("Diseno/%1.ini").arg(ventana));
}

QString DisenoVentana::seccionDe(const ControlUsuario* control) {
    return claveControl(control);
}

void DisenoVentana::leer(ControlUsuario* control) const {
    const QString seccion = seccionDe(control);
    const auto clase = m_archivo.valor(seccion, kClase);
    // Compared without case, so "orvelle.updown" still matches Orvelle.upDown.
    const bool propia = clase.has_value() ? clase->compare(control->claseDiseno(), Qt::CaseInsensitive) == 0
                                          : m_archivo.tieneSeccion(seccion);
    if (!propia) {
        control->InitProperties();
        return;
    }
    PropertyBag bolsa;
    bolsa.cargar(m_archivo, seccion);
    // Only ErrorEjecucion is caught; any other exception from ReadProperties reaches the caller.
    try {
        control->ReadProperties(bolsa);
    } catch (const ErrorEjecucion&) {
        // A damaged value ends the reading of that control; what was read stays.
    }
}

void DisenoVentana::leerTodos(QWidget* ventana) const {
    for (ControlUsuario* c : ventana->findChildren<ControlUsuario*>()) {
        if (esControlConNombre(c)) {
            leer(c);
        }
    }
}

void DisenoVentana::escribir(const ControlUsuario* control) {
    PropertyBag bolsa;
    control->WriteProperties(bolsa);
    const QString seccion = seccionDe(control);
    // Clearing first drops keys the control no longer writes, so old settings cannot be read back
    // later.
    m_archivo.borrarSeccion(seccion);
    m_archivo.setValor(seccion, kClase, control->claseDiseno());
    for (const QString& clave : bolsa.claves()) {
        m_archivo.setValor(seccion, clave, bolsa.texto(clave));
    }
}

void DisenoVentana::escribirTodos(const QWidget* ventana) {
    for (const ControlUsuario* c : ventana->findChildren<ControlUsuario*>()) {
        if (esControlConNombre(c)) {
            escribir(c);
        }
    }
}
