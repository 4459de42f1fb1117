/*
 * Switches the program language from the menu; each of the four entries selects a language file
 * name. Spanish and English ask whether to restart and store the choice. German and Portuguese
 * load and apply the language at once, store it and move the check mark. AplicarTextosIdioma sets
 * the wizard buttons, tabs and copy options from built-in Spanish/English pairs, and only when one
 * of those two is in force. ConectarIdiomas hooks the menu entries; its handler undoes Qt's own
 * check toggle, so only the handlers decide where the mark goes.
 */
#include "shell/look/Idiomas.h"

#include "common/AppFolders.h"
#include "common/INI.h"
#include "controls/common/CargarIdioma.h"
#include "controls/ctAsitente/ctAsitente.h"
#include "model/Lenguaje.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "shell/EnlaceApariencia.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {

// Language file names, compared with ArchivoLenguaje() and handed to setArchivoLenguaje.
const QString kEspanol = QStringLiteral("vqzEsp.ini");
const QString kIngles = QStringLiteral("vqzIng.ini");
const QString kAleman = QStringLiteral("vqzAle.ini");
const QString kPortugues = QStringLiteral("vqzPor.ini");

// A UTF-8 Spanish text and its English counterpart.
struct TextoIdioma {
    const char* espanol;
    const char* ingles;
};

// Existence is checked at the path RutaLenguaje gives for the name.
bool existeLenguaje(const QString& archivo) {
    return QFileInfo(RutaLenguaje(archivo)).isFile();
}

// Stores the language in force when its file exists (a failed write is reported); says whether it exists.
bool guardarEleccion() {
    // When the file is missing nothing is stored and, in cambioInmediato, the mark does not move.
    if (!existeLenguaje(ArchivoLenguaje())) {
        return false;
    }
    const QString config = RutaConfig();
    if (!EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), ArchivoLenguaje(), config)) {
        // The language in force stays for this run; only the next start does not know it.
        MsgBox((LenguajeIngles() ? QStringLiteral("The chosen language could not be stored in ")
                                 : QStringLiteral("No se pudo guardar el idioma elegido en ")) +
                   config,
               vbExclamation);
    }
    return true;
}

// Exactly the chosen entry is checked and null entries are skipped; a null choice unchecks all
// four.
void marcar(frmMain& ventana, QAction* elegida) {
    ControlesMain& c = ventana.controles();
    for (QAction* a : {c.mnuEsp, c.mnuIng, c.mnuAle, c.mnuPor}) {
        if (a) {
            a->setChecked(a == elegida);
        }
    }
}

void cambioInmediato(frmMain& ventana, const QString& archivo, QAction* entrada) {
    // Order: set the file, load it into the window, reapply the language texts and the button
    // skin, and only then store the choice.
    setArchivoLenguaje(archivo);
    CargarIdioma(&ventana, ArchivoLenguaje());
    AplicarTextosIdioma(ventana);
    AplicarSkinBotones(ventana);
    // A failed store still moves the mark, since guardarEleccion returns true after reporting the
    // failure.
    if (guardarEleccion()) {
        marcar(ventana, entrada);
    }
}

void cambioConReinicio(const QString& archivo, const QString& pregunta) {
    // The question comes before the change. The choice is stored whatever the answer, and only Yes
    // ends the program.
    const int respuesta = MsgBox(pregunta, vbYesNo | vbInformation);
    setArchivoLenguaje(archivo);
    guardarEleccion();
    if (respuesta == vbYes) {
        FinPrograma();
    }
}

// The menu marks its entries itself; the handlers decide where the mark goes.
void conectar(frmMain& ventana, QAction* entrada, void (*manejador)(frmMain&)) {
    if (!entrada) {
        return;
    }
    // marcada is the state after Qt's toggle, so setChecked(!marcada) restores the previous mark.
    // The window is the connection's context, so the lambda is dropped with it.
    QObject::connect(entrada, &QAction::triggered, &ventana, [&ventana, entrada, manejador](bool marcada) {
        if (entrada->isCheckable()) {
            entrada->setChecked(!marcada);
        }
        manejador(ventana);
    });
}

} // namespace

void AplicarTextosIdioma(frmMain& ventana) {
    // For any other file the function returns, leaving the texts as CargarIdioma set them.
    const bool ingles = ArchivoLenguaje() == kIngles;
    if (!ingles && ArchivoLenguaje() != kEspanol) {
        return;
    }
    auto texto = [ingles](const TextoIdioma& t) { return QString::fromUtf8(ingles ? t.ingles : t.espanol); };
    ControlesMain& c = ventana.controles();
    if (c.ct) {
        c.ct->setTextAnterior(texto({"<&Anterior", "<Back"}));
        c.ct->setTextCancelar(texto({"&Cancelar", "&Cancel"}));
        c.ct->setTextSiguiente(texto({"&Siguiente>", "&Next>"}));
        c.ct->setTextFinal(texto({"&Final", "&End"}));
    }
    const TextoIdioma aplicar{"&Aplicar", "&Apply"};
    // Command1 and btSeries get the same "Aplicar" text as btAplicar.
    const std::pair<QPushButton*, TextoIdioma> botones[] = {
        {c.btAplicar, aplicar},
        {c.Command1, aplicar},
        {c.btLimpiar, {"&Limpiar", "&Clean"}},
        {c.btSeries, aplicar},
        {c.btMas, {"&Mostrar más Opciones", "&Show more Options"}},
        {c.Command3, {"&Eliminar Actual", "&Delete selected"}},
        {c.Command4, {"&Ver Archivo", "&View File"}},
        {c.Command5, {"Eliminar &Todo", "Delete &All"}},
    };
    for (const auto& [boton, t] : botones) {
        boton->setText(texto(t));
    }
    c.lbFrame8->setText(texto({"LISTA DE CABEZALES", "LIST OF HEADS"}));
    // Tab titles keep their padding spaces.
    c.TabStrip1->setTabText(0, texto({"    A U T O M A T I C O   ", "    A U T O M A T I C     "}));
    c.TabStrip1->setTabText(1, texto({"     M A N U A L    ", "     M A N U A L    "}));
    const TextoIdioma copias[] = {
        {"ORIGINAL", "ORIGINAL"},           {"DUPLICADO", "DUPLIC0ATE"},
        {"TRIPLICADO", "TRIPLICATE"},       {"CUADRUPLICADO", "QUADRUPLICATED"},
        {"QUINTUPLICADO", "QUINTUPLICADO"}, {"SECTUPLICADO", "SECTUPLICADO"},
        {"SEPTUPLICADO", "SEPTUPLICADO"},   {"OCTUPLICADO", "OCTUPLICADO"},
        {"NANOPLICADO", "NANOPLICADO"},     {"DECUPLICADO", "DECUPLICADO"},
    };
    // The i-th option gets the i-th copy name, so Option4 must hold at most ten buttons.
    for (size_t i = 0; i < c.Option4.size(); ++i) {
        c.Option4[i]->setText(texto(copias[i]));
    }
}

// The window is unused and kept only for the handler signature conectar expects. This question is
// always in Spanish.
void mnuEsp_Click(frmMain& ventana) {
    (void)ventana;
    cambioConReinicio(kEspanol, QStringLiteral("Para que los cambios del idioma surtan efecto deberá reiniciar el "
                                               "programa. ¿Desea hacerlo ahora?"));
}

void mnuIng_Click(frmMain& ventana) {
    (void)ventana;
    // Unlike the Spanish handler, this question is always in English.
    cambioConReinicio(kIngles, QStringLiteral("So that the changes of the language spurt effect will have to "
                                              "reinitiate the program. It wishes to do it now?"));
}

void mnuAle_Click(frmMain& ventana) {
    // German and Portuguese switch without a restart.
    cambioInmediato(ventana, kAleman, ventana.controles().mnuAle);
}

void mnuPor_Click(frmMain& ventana) {
    cambioInmediato(ventana, kPortugues, ventana.controles().mnuPor);
}

void ConectarIdiomas(frmMain& ventana) {
    ControlesMain& c = ventana.controles();
    conectar(ventana, c.mnuEsp, mnuEsp_Click);
    conectar(ventana, c.mnuIng, mnuIng_Click);
    conectar(ventana, c.mnuAle, mnuAle_Click);
    conectar(ventana, c.mnuPor, mnuPor_Click);
}
