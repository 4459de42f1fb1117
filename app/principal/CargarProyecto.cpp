// Entering step 2 with an opened project: its settings, heads or table go into the window.
#include "app/principal/EnlaceProyecto.h"

#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso4/Paso4.h"
#include "app/principal/frmMain.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/Lenguaje.h"
#include "core/base/Seguir.h"
#include "core/proyecto/ProyectoAbierto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "widgets/common/CRaton.h"

namespace {

// A file of no known kind: nothing of it is used, the program ends.
void archivoDanado(frmMain& ventana) {
    EstadoTrabajo& e = ventana.estado();
    e.mMensaje =
        MensajeO(QStringLiteral("Msg069"), QStringLiteral("Archivo de configuración dañado. El sistema se cerrará"));
    MsgBox(e.mMensaje, vbCritical | vbOKOnly);
    FinPrograma();
}

// The heads and series settings as the reader gave them. A value the reader could not use stopped it
// quietly: the heads read before it are the job's, as an older or hand-made file may leave them.
void cargarCabezas(frmMain& ventana, const std::shared_ptr<const DescripcionTrabajo>& proyecto) {
    ventana.paso2().PonerAjustesSerie(proyecto->general);
    ventana.paso2().CargarCabezas(proyecto);
}

} // namespace

void CargarConfiguracion(frmMain& ventana, const QString& archivo) {
    CRaton raton;
    raton.setDefPuntero(11);
    EstadoTrabajo& e = ventana.estado();
    const std::shared_ptr<const DescripcionTrabajo> proyecto = ProyectoLeido(e, archivo);
    const DescripcionTrabajo& t = *proyecto;
    const bool existe = t.lectura.existe;
    seguir([&] { ventana.paso2().PonerSalto(existe ? t.general.salto : ConteoTrabajo(QString())); });
    seguir([&] { ventana.paso4().setComentario(existe ? t.general.comentario : QString()); });
    if (!existe) {
        return;
    }
    if (t.lectura.danado) {
        archivoDanado(ventana);
        return;
    }
    if (t.tipo == kTipoNumerico) {
        // The file's own kind is the job's, whatever its extension said.
        ventana.paso1().ElegirTipo(false);
        // The heads of the file replace whatever the window held, before the tab is chosen.
        e.mCabezas.clear();
        e.mCopias = CopiasTrabajo();
        seguir([&] { ventana.paso2().ElegirPestana(t.general.modoSerie ? 0 : 1); });
        e.mSentido = t.sentido;
        seguir([&] { cargarCabezas(ventana, proyecto); });
        ventana.paso2().ProyectoCargado();
        return;
    }
    ventana.paso1().ElegirTipo(true);
    int32_t cabezas = 0;
    int32_t paginas = 0;
    seguir([&] { cabezas = e.mConteoCabezas.valor(); });
    seguir([&] { paginas = e.mConteoPaginas.valor(); });
    QString ruta = archivo;
    seguir([&] { CargarGrilla(ventana, cabezas, paginas, ruta); });
    e.mSentido = t.sentido;
}

void CargarCabezas(frmMain& ventana) {
    EstadoTrabajo& e = ventana.estado();
    const std::shared_ptr<const DescripcionTrabajo> proyecto = ProyectoLeido(e, e.mArchivo);
    cargarCabezas(ventana, proyecto);
}

void CargarGrilla(frmMain& ventana, int32_t& cabezas, int32_t& paginas, const QString& archivo) {
    ventana.paso2().CargarGrilla(cabezas, paginas, archivo);
}
