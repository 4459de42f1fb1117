#pragma once

#include <QString>

#include <stdexcept>

class QObject;
class QWidget;

// How the program's windows name their controls: objectName is the control's name; a member of a
// control array also carries its index in the int property "Index"; the hint text lives in the
// property "Tag"; a caption goes to a button's or label's text, a group box's title, or a "Caption"
// property of our own controls. Inner widgets of our own controls have no objectName.

int indiceControl(const QObject* control); // -1 outside a control array
void setIndiceControl(QObject* control, int indice);
QString claveControl(const QObject* control); // "Option1(0)", or the bare name
QString TagControl(const QObject* control);
void setTagControl(QObject* control, const QString& tag);
QString captionControl(const QObject* control);
void setCaptionControl(QObject* control, const QString& caption);
bool esControlConNombre(const QObject* control);
// The control of that name (and index, for an array member) under the root, or null.
QObject* buscarControl(QObject* raiz, const QString& nombre, int indice = -1);
template <typename T> T* buscarControl(QObject* raiz, const QString& nombre, int indice = -1) {
    return qobject_cast<T*>(buscarControl(raiz, nombre, indice));
}

// A page's control that its design table must have built: a missing name, or one of another kind, is a
// wiring mistake, reported at construction with the name and the kind expected, never a null pointer
// found later.
class ControlNoEncontrado : public std::logic_error {
public:
    ControlNoEncontrado(const QString& clave, const char* tipo);
};
// Throws ControlNoEncontrado for the control found under that name (null when none) and the kind expected.
[[noreturn]] void faltaControl(const QObject* encontrado, const QString& nombre, int indice, const char* tipo);
template <typename T> T* controlRequerido(QObject* raiz, const QString& nombre, int indice = -1) {
    QObject* o = buscarControl(raiz, nombre, indice);
    T* control = qobject_cast<T*>(o);
    if (!control) {
        faltaControl(o, nombre, indice, T::staticMetaObject.className());
    }
    return control;
}
