#pragma once

#include "support/Usuario.h"

#include "core/base/INI.h"
#include "core/base/IniFile.h"
#include "core/base/Lenguaje.h"
#include "support/TextosVisibles.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <set>

// The texts a language file gives, as shown (mnemonic marks removed).
inline std::set<QString> textosDelArchivo(const QString& archivo) {
    IniFile ini(RutaLenguaje(archivo));
    ini.cargar();
    std::set<QString> textos;
    for (const QString& seccion : {QStringLiteral("Strings"), QStringLiteral("MsgBox")}) {
        for (const QString& clave : ini.claves(seccion)) {
            QString v = ini.valor(seccion, clave).value_or(QString());
            textos.insert(v.remove(u'&').trimmed());
        }
    }
    return textos;
}

// Measures every visible text of the window: each fits its control, no two text controls overlap, no
// frame line runs through one, and each comes from the language file in force.
class MedidorTextos : public Usuario {
protected:
    // Starts a new run in the language of `nuevo`.
    void abrirEn(const char* nuevo) {
        usarIdioma(nuevo);
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), archivo, RutaConfig());
        reiniciar();
    }
    // The language file the texts are checked against from now on.
    void usarIdioma(const char* nuevo) {
        idioma = nuevo;
        archivo = QString::fromLatin1(nuevo);
        textos = textosDelArchivo(archivo);
    }

    // A text the user's job gives (field names, record numbers), not the program.
    static bool esDatoDelTrabajo(const TextoVisible& t) {
        static const QRegularExpression numeros(QStringLiteral("^[0-9 .,:/()#-]*$"));
        // The preview's columns after the first, and the text table's headings, are the job's field names.
        const bool campo =
            (t.donde.startsWith(QStringLiteral("LWPrevia")) && !t.donde.endsWith(QStringLiteral("header 1"))) ||
            t.donde.startsWith(QStringLiteral("Grid1 header"));
        // A combo box shows one of its entries, or the design's placeholder: the user's choice.
        const bool eleccion = qobject_cast<QComboBox*>(t.control) != nullptr;
        return campo || eleccion || numeros.match(t.texto).hasMatch() || t.texto == QStringLiteral("...");
    }

    bool nombrado(const QString& texto) const {
        const QString t = QString(texto).remove(u'&').trimmed();
        if (textos.count(t)) {
            return true;
        }
        // A status text joins the file's text and a number ("Total ...: 8").
        for (const QString& v : textos) {
            if (v.size() >= 4 && t.startsWith(v)) {
                return true;
            }
        }
        return false;
    }

    void medir(const char* paso) {
        for (const TextoVisible& t : TextosVisibles(ventana.get())) {
            EXPECT_TRUE(t.cabe()) << idioma << ", " << paso << ": " << t.describir();
            if (!esDatoDelTrabajo(t)) {
                EXPECT_TRUE(nombrado(t.texto))
                    << idioma << ", " << paso << ": not in the language file: " << t.describir();
            }
        }
        for (const std::string& par : TextosSuperpuestos(ventana.get())) {
            ADD_FAILURE() << idioma << ", " << paso << ": overlapping texts " << par;
        }
        for (const std::string& falla : MarcosCruzados(ventana.get())) {
            ADD_FAILURE() << idioma << ", " << paso << ": " << falla;
        }
    }

    void estadoNombrado(const char* donde) {
        EXPECT_TRUE(nombrado(c<QLabel>("lbEstado")->text()))
            << idioma << ", " << donde << ": status \"" << c<QLabel>("lbEstado")->text().toStdString() << "\"";
    }

    const char* idioma = "";
    QString archivo;
    std::set<QString> textos;
};
