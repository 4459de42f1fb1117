#include "support/VentanaPrueba.h"

#include "core/base/INI.h"
#include "core/base/IniFile.h"
#include "core/base/Lenguaje.h"
#include "widgets/common/Controles.h"

#include "app/ventanas/frmAbout.h"
#include "app/ventanas/frmTuto.h"

#include <QAction>
#include <QRadioButton>
#include <set>

using TextosIdioma = VentanaPrueba;

namespace {

// The keys a window's controls can take from a language file: the caption by the control's name
// (with its index for the option arrays that take one) and the hint text by the name and "Tol".
struct Claves {
    std::set<QString> captions;
    std::set<QString> todas;
};

Claves clavesDe(QWidget& ventana) {
    Claves k;
    const QString prefijo = PrefijoClaves(ventana.objectName());
    for (QWidget* w : ventana.findChildren<QWidget*>()) {
        if (!esControlConNombre(w) || w == &ventana) {
            continue;
        }
        const QString n = prefijo + w->objectName();
        const int i = indiceControl(w);
        if (qobject_cast<QRadioButton*>(w) && n != QStringLiteral("Option1") && n != QStringLiteral("Option2")) {
            continue; // the copies and macro options keep the texts the code gives them
        }
        const QString indice = i < 0 ? QString() : QStringLiteral("(%1)").arg(i);
        k.todas.insert(n + indice);
        k.todas.insert(n + QStringLiteral("Tol") + indice);
        if (!captionControl(w).isEmpty()) {
            k.captions.insert(n + indice);
        }
    }
    for (QAction* a : ventana.findChildren<QAction*>()) {
        if (!a->objectName().isEmpty()) {
            k.todas.insert(prefijo + a->objectName());
            k.captions.insert(prefijo + a->objectName());
        }
    }
    return k;
}

IniFile lenguaje(const char* archivo) {
    IniFile ini(RutaLenguaje(QString::fromLatin1(archivo)));
    ini.cargar();
    return ini;
}

} // namespace

TEST_F(TextosIdioma, SpanishNamesEveryCaptionAndEveryLanguageNamesWhatSpanishNames) {
    // The design, before any language file puts its texts on it.
    ventana = std::make_unique<frmMain>();
    const Claves claves = clavesDe(*ventana);
    ASSERT_GT(claves.captions.size(), 50u);
    const IniFile espanol = lenguaje("vqzEsp.ini");
    // Labels that only ever show texts set while the program runs.
    const std::set<QString> sinTexto = {QStringLiteral("lbEstado"), QStringLiteral("lbEjemplo"),
                                        QStringLiteral("Text2")};
    for (const QString& clave : claves.captions) {
        if (!sinTexto.count(clave)) {
            EXPECT_TRUE(espanol.valor(QStringLiteral("Strings"), clave).has_value()) << clave.toStdString();
        }
    }
    for (const char* archivo : {"vqzIng.ini", "vqzAle.ini", "vqzPor.ini"}) {
        const IniFile otro = lenguaje(archivo);
        for (const QString& clave : claves.todas) {
            if (espanol.valor(QStringLiteral("Strings"), clave)) {
                const auto v = otro.valor(QStringLiteral("Strings"), clave);
                EXPECT_TRUE(v.has_value()) << archivo << " " << clave.toStdString();
                EXPECT_FALSE(v.value_or(QString()).trimmed().isEmpty()) << archivo << " " << clave.toStdString();
            }
        }
    }
}

TEST_F(TextosIdioma, EveryLanguageFileLoadsOntoTheWindowWithoutAMessage) {
    for (const char* archivo : {"vqzEsp.ini", "vqzIng.ini", "vqzAle.ini", "vqzPor.ini"}) {
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), QString::fromLatin1(archivo),
                    RutaConfig());
        abrir();
        EXPECT_TRUE(guion->mostrados().empty()) << archivo;
        const QString esperado = lenguaje(archivo).valor(QStringLiteral("Strings"), QStringLiteral("chPred")).value();
        EXPECT_EQ(c<QCheckBox>("chPred")->text(), esperado) << archivo;
        ventana.reset();
    }
}

TEST_F(TextosIdioma, TheSideWindowsCaptionsHaveTheirOwnKeysInSpanish) {
    const IniFile espanol = lenguaje("vqzEsp.ini");
    frmAbout acerca;
    frmTuto tutoriales;
    // Pictures, the version and the tutorial's hidden address labels show no language text.
    const std::set<QString> sinTexto = {QStringLiteral("frmAbout.lbAboutVersion"), QStringLiteral("frmTuto.Label2"),
                                        QStringLiteral("frmTuto.Label3")};
    for (QWidget* v : std::initializer_list<QWidget*>{&acerca, &tutoriales}) {
        const Claves claves = clavesDe(*v);
        ASSERT_FALSE(claves.captions.empty()) << v->objectName().toStdString();
        for (const QString& clave : claves.captions) {
            if (!sinTexto.count(clave)) {
                EXPECT_TRUE(espanol.valor(QStringLiteral("Strings"), clave).has_value()) << clave.toStdString();
            }
        }
    }
}

// Each text the program puts on its windows itself (frame captions, column headers, status texts, the
// side windows' titles) is named by every language file, not only by Spanish.
TEST_F(TextosIdioma, EveryLanguageNamesEveryTextSpanishNames) {
    const IniFile espanol = lenguaje("vqzEsp.ini");
    const QStringList claves = espanol.claves(QStringLiteral("Strings"));
    for (const char* archivo : {"vqzIng.ini", "vqzAle.ini", "vqzPor.ini"}) {
        const IniFile otro = lenguaje(archivo);
        for (const QString& clave : claves) {
            const auto v = otro.valor(QStringLiteral("Strings"), clave);
            EXPECT_TRUE(v.has_value()) << archivo << " " << clave.toStdString();
            EXPECT_FALSE(v.value_or(QString()).trimmed().isEmpty()) << archivo << " " << clave.toStdString();
        }
    }
}
