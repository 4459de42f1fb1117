#include "app/look/Idiomas.h"

#include "app/EnlaceApariencia.h"
#include "app/frmMain.h"
#include "app/paso2/Paso2.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/base/Seguir.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/TraduccionesQt.h"
#include "widgets/common/CargarIdioma.h"
#include "widgets/common/NombresAccesibles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>

namespace {

const QString kEspanol = QStringLiteral("vqzEsp.ini");
const QString kIngles = QStringLiteral("vqzIng.ini");
const QString kAleman = QStringLiteral("vqzAle.ini");
const QString kPortugues = QStringLiteral("vqzPor.ini");

struct ParTextos {
    const char* espanol;
    const char* ingles;
};

bool existeLenguaje(const QString& archivo) {
    return QFileInfo(RutaLenguaje(archivo)).isFile();
}

// Stores the language in force when its file exists (a failed write is reported); says whether it exists.
bool guardarEleccion() {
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

void marcar(frmMain& ventana, QAction* elegida) {
    ControlesMain& c = ventana.controles();
    for (QAction* a : {c.mnuEsp, c.mnuIng, c.mnuAle, c.mnuPor}) {
        if (a) {
            a->setChecked(a == elegida);
        }
    }
}

void cambioInmediato(frmMain& ventana, const QString& archivo, QAction* entrada) {
    setArchivoLenguaje(archivo);
    CargarIdioma(&ventana, ArchivoLenguaje());
    AplicarTextosIdioma(ventana);
    AplicarSkinBotones(ventana);
    // The frame captions are drawn into the panels, and the status line keeps the last text it was
    // given: both are redone in the new language.
    seguir([&] { AplicarSkin(ventana); });
    ControlesMain& c = ventana.controles();
    if (c.lbEstado) {
        c.lbEstado->setText(
            TextoIdioma(QStringLiteral("frTol"), QStringLiteral("listo..."), QStringLiteral("listo...")));
    }
    PonerNombresAccesibles(&ventana);
    if (guardarEleccion()) {
        marcar(ventana, entrada);
    }
}

void cambioConReinicio(const QString& archivo, const QString& pregunta) {
    // The question speaks the chosen language, its buttons too.
    AplicarIdiomaPlataforma(archivo);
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
    QObject::connect(entrada, &QAction::triggered, &ventana, [&ventana, entrada, manejador](bool marcada) {
        if (entrada->isCheckable()) {
            entrada->setChecked(!marcada);
        }
        manejador(ventana);
    });
}

} // namespace

void AplicarTextosIdioma(frmMain& ventana) {
    // The language file names each text; a file without the key leaves the built-in text of the
    // Spanish or English column (for the other languages that is the Spanish one).
    auto texto = [](const QString& clave, const ParTextos& t) {
        return TextoIdioma(clave, QString::fromUtf8(t.espanol), QString::fromUtf8(t.ingles));
    };
    ControlesMain& c = ventana.controles();
    if (c.ct) {
        c.ct->setTextAnterior(texto("ctTextAnterior", {"<&Anterior", "<Back"}));
        c.ct->setTextCancelar(texto("ctTextCancelar", {"&Cancelar", "&Cancel"}));
        c.ct->setTextSiguiente(texto("ctTextSiguiente", {"&Siguiente>", "&Next>"}));
        c.ct->setTextFinal(texto("ctTextFinal", {"&Final", "&End"}));
        c.ct->setTextAyuda(texto("ctTextAyuda", {"&Ayuda", "&Help"}));
    }
    ventana.paso2().AplicarTextosIdioma();
    ventana.paso3().AplicarTextosIdioma();
    ventana.paso4().AplicarTextosIdioma();
    AjustarBandasATitulos(ventana);
}

void mnuEsp_Click(frmMain& ventana) {
    (void)ventana;
    cambioConReinicio(kEspanol, QStringLiteral("Para que los cambios del idioma surtan efecto deberá reiniciar el "
                                               "programa. ¿Desea hacerlo ahora?"));
}

void mnuIng_Click(frmMain& ventana) {
    (void)ventana;
    cambioConReinicio(kIngles, QStringLiteral("So that the changes of the language spurt effect will have to "
                                              "reinitiate the program. It wishes to do it now?"));
}

void mnuAle_Click(frmMain& ventana) {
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
