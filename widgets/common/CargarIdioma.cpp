/*
 * Applies a language file to a window: each named control may get its caption from its key in the
 * Strings section and its hint from the key ending in Tol, and buttons and labels get a font sized
 * for the language. Named actions take their text the same way. TextosVentana qualifies each key
 * by window, and a missing file shows a message and changes nothing.
 */
#include "widgets/common/CargarIdioma.h"

#include "core/base/INI.h"
#include "core/base/IniFile.h"
#include "core/base/Lenguaje.h"
#include "platform/Fuentes.h"
#include "platform/MsgBox.h"
#include "widgets/common/Controles.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

// Looks a key up for one window. The main window's keys stand bare; a side window reads only the keys
// qualified by its name, so a control that shares a name with one of the main window's never takes its text.
class TextosVentana {
public:
    // The prefix is worked out once from the window's name and put before every key.
    TextosVentana(const IniFile& ini, const QString& ventana) : m_ini(ini), m_prefijo(PrefijoClaves(ventana)) {}

    QString leer(const QString& clave) const {
        // An absent key comes back as kVacio, which the apply helpers below treat as no change.
        return m_ini.valor(QStringLiteral("Strings"), m_prefijo + clave, kVacio);
    }

private:
    const IniFile& m_ini;
    QString m_prefijo;
};

enum class Clase { Boton, Casilla, OpcionConTexto, OpcionSinTexto, Etiqueta, Otro };

Clase claseDe(const QWidget* w) {
    if (qobject_cast<const QRadioButton*>(w)) {
        const QString n = w->objectName();
        // Only Option1 and Option2 take texts; every other radio button keeps its text and hint.
        return (n == QStringLiteral("Option1") || n == QStringLiteral("Option2")) ? Clase::OpcionConTexto
                                                                                  : Clase::OpcionSinTexto;
    }
    if (qobject_cast<const QCheckBox*>(w)) {
        return Clase::Casilla;
    }
    // Radio buttons and check boxes are buttons too, so they are tested before this.
    if (qobject_cast<const QAbstractButton*>(w)) {
        return Clase::Boton;
    }
    if (qobject_cast<const QLabel*>(w)) {
        return Clase::Etiqueta;
    }
    return Clase::Otro;
}

void aplicarTexto(QWidget* w, const QString& valor) {
    if (valor == kVacio) {
        return;
    }
    setCaptionControl(w, valor);
}

void aplicarTag(QWidget* w, const QString& valor) {
    if (valor != kVacio) {
        setTagControl(w, valor);
    }
}

void aplicarFuente(QWidget* w, Clase clase, bool aleman) {
    if (clase == Clase::Etiqueta) {
        QFont f = w->font();
        // The German file gets 7 points, every other file 8.
        f.setPointSize(aleman ? 7 : 8);
        w->setFont(f);
    } else if (clase == Clase::Boton || clase == Clase::OpcionConTexto || clase == Clase::OpcionSinTexto) {
        QFont f = w->font();
        setFamiliaPrograma(f, aleman ? QStringLiteral("Tahoma") : QStringLiteral("MS Sans Serif"));
        f.setPointSize(aleman ? 7 : 8);
        w->setFont(f);
    }
}

} // namespace

void CargarIdioma(QWidget* ventana, const QString& archivo) {
    if (!ventana) {
        return;
    }
    const QString ruta = RutaLenguaje(archivo);
    if (!QFileInfo(ruta).isFile()) {
        MsgBox(QStringLiteral("El archivo de lenguaje seleccionado no se encuentra disponible."), vbExclamation);
        return;
    }
    IniFile ini(ruta);
    ini.cargar();
    const TextosVentana textos(ini, ventana->objectName());
    // German is chosen by the exact file name only.
    const bool aleman = archivo == QStringLiteral("vqzDeu.ini");

    const auto widgets = ventana->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        const QString nombre = w->objectName();
        if (!esControlConNombre(w)) {
            continue;
        }
        const Clase clase = claseDe(w);
        // A member of a control array carries its index in its keys, as the options do.
        const int i = indiceControl(w);
        // A control at index 2 reads "Name(2)" and "NameTol(2)".
        const QString indice = i < 0 ? QString() : QStringLiteral("(%1)").arg(i);
        switch (clase) {
        case Clase::Boton:
        case Clase::Casilla:
            aplicarTexto(w, textos.leer(nombre + indice));
            aplicarTag(w, textos.leer(nombre + QStringLiteral("Tol") + indice));
            break;
        case Clase::OpcionConTexto:
            aplicarTexto(w, textos.leer(nombre + indice));
            aplicarTag(w, textos.leer(nombre + QStringLiteral("Tol") + indice));
            break;
        case Clase::OpcionSinTexto:
            break;
        case Clase::Etiqueta:
            aplicarTexto(w, textos.leer(nombre + indice));
            break;
        case Clase::Otro:
            // Other controls get a hint and, when the file has one, a caption as well.
            aplicarTag(w, textos.leer(nombre + QStringLiteral("Tol") + indice));
            aplicarTexto(w, textos.leer(nombre + indice));
            break;
        }
        aplicarFuente(w, clase, aleman);
    }
    const auto acciones = ventana->findChildren<QAction*>();
    for (QAction* a : acciones) {
        // Actions without a name are skipped, and their keys carry no index.
        if (!a->objectName().isEmpty()) {
            const QString v = textos.leer(a->objectName());
            if (v != kVacio) {
                a->setText(v);
            }
        }
    }
}
