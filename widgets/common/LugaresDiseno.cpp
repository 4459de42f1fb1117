/*
 * Resolves a view's design rows to widgets under a panel at construction, throwing
 * FilaDisenoInvalida for a row that can't be placed, then replays them in aplicar as parent,
 * geometry and visibility.
 */
#include "widgets/common/LugaresDiseno.h"

#include "widgets/common/Controles.h"
#include "widgets/common/FilaDisenoInvalida.h"

#include <QWidget>

namespace {

QString clave(const char* nombre, int indice) {
    const QString n = QString::fromLatin1(nombre);
    // A negative indice means no index: nombre "lista2" with 3 gives "lista2(3)", with -1 just
    // "lista2".
    return indice < 0 ? n : QStringLiteral("%1(%2)").arg(n).arg(indice);
}

QWidget* buscar(QWidget* panel, const char* nombre, int indice) {
    const QString n = QString::fromLatin1(nombre);
    // The panel itself is matched first, so a row may use the panel as its container.
    if (panel->objectName() == n && indiceControl(panel) == indice) {
        return panel;
    }
    return qobject_cast<QWidget*>(buscarControl(panel, n, indice));
}

} // namespace

LugaresDiseno::LugaresDiseno(std::span<const LugarDiseno> filas, QWidget* panel) {
    m_lugares.reserve(filas.size());
    for (const LugarDiseno& f : filas) {
        QWidget* control = buscar(panel, f.nombre, f.indice);
        // A row may not move the panel itself.
        if (!control || control == panel) {
            throw FilaDisenoInvalida::sinControl(clave(f.nombre, f.indice));
        }
        QWidget* contenedor = buscar(panel, f.contenedor, f.contenedorIndice);
        // A container inside the control would make the control its own ancestor once reparented.
        if (!contenedor || contenedor == control || control->isAncestorOf(contenedor)) {
            throw FilaDisenoInvalida::sinContenedor(clave(f.contenedor, f.contenedorIndice), clave(f.nombre, f.indice));
        }
        m_lugares.push_back({control, contenedor, QRect(f.x, f.y, f.w, f.h), f.visible});
    }
}

void LugaresDiseno::aplicar() const {
    for (const Lugar& l : m_lugares) {
        if (l.control->parentWidget() != l.contenedor) {
            // A new parent hides a control; its row says whether it shows.
            l.control->setParent(l.contenedor);
        }
        // Geometry is in the container's coordinates, so it is set after the parent.
        l.control->setGeometry(l.geometria);
        l.control->setVisible(l.visible);
    }
}
