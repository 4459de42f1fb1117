/*
 * Reads and writes a control's naming conventions (array index, hint Tag and caption) on any
 * QObject, mapping each onto a Qt property or a dynamic property. It also looks controls up by
 * name and index under a root. claveControl and faltaControl build keys of the same "Name(index)"
 * form. controlRequerido relies on buscarControl and faltaControl to turn a missing or mistyped
 * control into a thrown ControlNoEncontrado.
 */
#include "widgets/common/Controles.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

int indiceControl(const QObject* control) {
    const QVariant v = control ? control->property("Index") : QVariant();
    // A null control or a missing Index gives -1; a value that does not convert to a number reads
    // as 0.
    return v.isValid() ? v.toInt() : -1;
}

void setIndiceControl(QObject* control, int indice) {
    control->setProperty("Index", indice);
}

QString claveControl(const QObject* control) {
    const int i = indiceControl(control);
    // A control named Option1 with Index 0 gives "Option1(0)"; without an Index it gives
    // "Option1".
    return i < 0 ? control->objectName() : QStringLiteral("%1(%2)").arg(control->objectName()).arg(i);
}

QString TagControl(const QObject* control) {
    return control ? control->property("Tag").toString() : QString();
}

void setTagControl(QObject* control, const QString& tag) {
    control->setProperty("Tag", tag);
}

QString captionControl(const QObject* control) {
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) {
        return b->text();
    }
    if (auto* l = qobject_cast<const QLabel*>(control)) {
        return l->text();
    }
    if (auto* g = qobject_cast<const QGroupBox*>(control)) {
        return g->title();
    }
    if (auto* a = qobject_cast<const QAction*>(control)) {
        return a->text();
    }
    // Any other object falls back to a Caption property, declared or dynamic; a null control gives
    // an empty string.
    return control ? control->property("Caption").toString() : QString();
}

void setCaptionControl(QObject* control, const QString& caption) {
    if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        b->setText(caption);
    } else if (auto* l = qobject_cast<QLabel*>(control)) {
        l->setText(caption);
    } else if (auto* g = qobject_cast<QGroupBox*>(control)) {
        g->setTitle(caption);
    } else if (auto* a = qobject_cast<QAction*>(control)) {
        a->setText(caption);
    } else if (control && control->metaObject()->indexOfProperty("Caption") >= 0) {
        control->setProperty("Caption", caption);
    }
}

bool esControlConNombre(const QObject* control) {
    const QString n = control->objectName();
    // Qt names its internal child widgets with a "qt_" prefix, so those count as unnamed.
    return !n.isEmpty() && !n.startsWith(QStringLiteral("qt_"));
}

QObject* buscarControl(QObject* raiz, const QString& nombre, int indice) {
    if (!raiz) {
        return nullptr;
    }
    // The search is recursive and the first match on index wins; with the default -1, a control
    // that carries an Index is not matched.
    const auto hijos = raiz->findChildren<QObject*>(nombre);
    for (QObject* o : hijos) {
        if (indiceControl(o) == indice) {
            return o;
        }
    }
    return nullptr;
}

ControlNoEncontrado::ControlNoEncontrado(const QString& clave, const char* tipo)
    : std::logic_error(
          QStringLiteral("control %1 missing or not a %2").arg(clave, QString::fromLatin1(tipo)).toStdString()) {}

void faltaControl(const QObject* encontrado, const QString& nombre, int indice, const char* tipo) {
    QString clave = indice < 0 ? nombre : QStringLiteral("%1(%2)").arg(nombre).arg(indice);
    if (encontrado) {
        // The class of a control found with the wrong type is appended, as in "Text1 (QLabel)".
        clave += QStringLiteral(" (%1)").arg(QString::fromLatin1(encontrado->metaObject()->className()));
    }
    throw ControlNoEncontrado(clave, tipo);
}
