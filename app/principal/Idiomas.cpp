#include "app/principal/Idiomas.h"

#include "app/paso2/Paso2.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "app/principal/EnlaceApariencia.h"
#include "app/principal/frmMain.h"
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

#include <QFileInfo>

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

void cambioInmediato(frmMain& ventana, const QString& archivo) {
    setArchivoLenguaje(archivo);
    CargarIdioma(&ventana, ArchivoLenguaje());
    ventana.AplicarTextosIdioma();
    AplicarSkinBotones(ventana);
    // The frame captions are drawn into the panels, and the status line keeps the last text it was
    // given: both are redone in the new language.
    seguir([&] { ventana.AplicarSkin(); });
    ventana.MostrarAyudaEstado(
        nullptr, TextoIdioma(QStringLiteral("frTol"), QStringLiteral("listo..."), QStringLiteral("listo...")));
    PonerNombresAccesibles(&ventana);
    if (guardarEleccion()) {
        ventana.MarcarLenguaje(archivo);
    }
}

void cambioConReinicio(const QString& archivo, const QString& pregunta) {
    // The question speaks the chosen language, its buttons too. Yes ends the program and the job with it:
    // Enter answers No.
    AplicarIdiomaPlataforma(archivo);
    const int respuesta = MsgBox(pregunta, vbYesNo | vbInformation | vbDefaultButton2);
    setArchivoLenguaje(archivo);
    guardarEleccion();
    if (respuesta == vbYes) {
        FinPrograma();
    }
}

} // namespace

void frmMain::AplicarTextosIdioma() {
    // The language file names each text; a file without the key leaves the built-in text of the
    // Spanish or English column (for the other languages that is the Spanish one).
    auto texto = [](const QString& clave, const ParTextos& t) {
        return TextoIdioma(clave, QString::fromUtf8(t.espanol), QString::fromUtf8(t.ingles));
    };
    m_c.ct->setTextAnterior(texto("ctTextAnterior", {"<&Anterior", "<Back"}));
    m_c.ct->setTextCancelar(texto("ctTextCancelar", {"&Cancelar", "&Cancel"}));
    m_c.ct->setTextSiguiente(texto("ctTextSiguiente", {"&Siguiente>", "&Next>"}));
    m_c.ct->setTextFinal(texto("ctTextFinal", {"&Final", "&End"}));
    m_c.ct->setTextAyuda(texto("ctTextAyuda", {"&Ayuda", "&Help"}));
    m_paso2->AplicarTextosIdioma();
    m_paso3->AplicarTextosIdioma();
    m_paso4->AplicarTextosIdioma();
    AjustarBandasATitulos(*this);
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
    cambioInmediato(ventana, kAleman);
}

void mnuPor_Click(frmMain& ventana) {
    cambioInmediato(ventana, kPortugues);
}
