// Next through the assembled window: each step's page says whether the job may go on from it, and the wizard
// bar's Next shows exactly that answer, whatever the user did last on the page.
#include "support/Usuario.h"

#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

// Helpers reach each page only through user actions inherited from Usuario, so the page's
// completeness reacts as it would to a real user.
class SiguientePorPaso : public Usuario {
protected:
    // Picks a new job, types the head count, optionally ticks chEspecial, then types the page
    // count; the box is ticked before the pages are typed.
    void nuevoNumerico(int cabezas, int paginas, bool especial = false) {
        pulsar(c<QRadioButton>("Option1", 0));
        escribir(c<upDown>("upCabezas"), QString::number(cabezas));
        if (especial) {
            pulsar(c<QCheckBox>("chEspecial"));
        }
        escribir(c<upDown>("upPag"), QString::number(paginas));
    }
    // The ASSERT only leaves this helper, so a case that misses step 2 still runs its later checks
    // and reports the step it actually reached.
    void hastaPaso2(int cabezas, int paginas, bool especial = false) {
        nuevoNumerico(cabezas, paginas, especial);
        siguiente();
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    }
    // The automatic tab numbers every head from the first one's start value.
    void serie() { ASSERT_NO_FATAL_FAILURE(numerarPrimeraCabeza()); }
    // Picks the last row of lista2, chooses the second Option4 button and presses Command1; the
    // special-job cases stay incomplete until this runs.
    void copias() {
        McListBox* lista = c<McListBox>("lista2");
        ASSERT_NO_FATAL_FAILURE(pulsarFila(lista, lista->ListCount() - 1));
        pulsar(c<QRadioButton>("Option4", 1));
        pulsar(c<QPushButton>("Command1"));
    }
    // Copies the numeric project test data into the temporary folder as abierto.vqz; what
    // carpeta->escribir returns is then used as that file's path.
    QString proyectoNumerico() {
        return carpeta->escribir("abierto.vqz", leerArchivo(rutaDatosPrueba(QStringLiteral("e2e/numerico.vqz"))));
    }
};

TEST_F(SiguientePorPaso, NextShowsWhetherTheCurrentPageIsComplete) {
    // One row of the table: a label for SCOPED_TRACE, the actions that build the state, the step
    // paso() must report, and whether Next must be enabled.
    struct Caso {
        const char* estado;
        std::function<void()> pasos;
        int paso;
        bool siguiente;
    };
    // Cases that never press Next expect paso() to be 0 on step 1, yet "back from step 2" expects
    // 1.
    const std::vector<Caso> casos = {
        {"a fresh window", [] {}, 0, false},
        {"a new job with heads", [this] { nuevoNumerico(2, 5); }, 0, true},
        {"a new job counted back to no heads",
         [this] {
             nuevoNumerico(2, 5);
             // Counting back to zero heads must disable Next again, even though a page count is
             // still typed.
             escribir(c<upDown>("upCabezas"), "0");
         },
         0, false},
        {"a field of the list picked",
         [this] {
             nuevoNumerico(2, 5);
             pulsarFila(c<McListBox>("lista"), 1);
         },
         0, true},
        {"an existing source naming no file",
         [this] {
             pulsar(c<QRadioButton>("Option1", 1));
             // Names a path in the folder where nothing was written, so the existing source points
             // at no file.
             escribirCarpeta(carpeta->ruta("no.vqz"));
         },
         0, false},
        {"an existing source naming a project file",
         [this] {
             pulsar(c<QRadioButton>("Option1", 1));
             escribirCarpeta(proyectoNumerico());
         },
         0, true},
        {"the File menu's new job, heads counted",
         [this] {
             nuevoNumerico(2, 5);
             // The menu's new job runs after the counts are typed, and the case expects the page
             // to stay complete.
             c<QAction>("mnuNum")->trigger();
             procesar();
         },
         0, true},
        {"step 2 of a new numeric job", [this] { hastaPaso2(2, 5); }, 2, false},
        {"every head numbered by the series",
         [this] {
             hastaPaso2(2, 5);
             serie();
         },
         2, true},
        {"one head of two given its range",
         [this] {
             hastaPaso2(2, 5);
             // Only the first of two heads gets a range, so numbering is partial; the second call
             // in the next case completes it.
             rangoManual(0, 1, 5);
         },
         2, false},
        {"both heads given their ranges",
         [this] {
             hastaPaso2(2, 5);
             rangoManual(0, 1, 5);
             rangoManual(1, 6, 10);
         },
         2, true},
        {"heads numbered, copies not yet set",
         [this] {
             // A special job (chEspecial ticked) needs copies set as well as heads numbered; the
             // one-page variant shows one page does not lift that rule.
             hastaPaso2(1, 5, true);
             serie();
         },
         2, false},
        {"one page: heads numbered, copies not yet set",
         [this] {
             hastaPaso2(1, 1, true);
             serie();
         },
         2, false},
        {"heads numbered and copies set",
         [this] {
             hastaPaso2(1, 5, true);
             serie();
             copias();
         },
         2, true},
        {"the numbers cleared",
         [this] {
             hastaPaso2(2, 5);
             serie();
             // Pre-answers Yes to the confirmation that the clear button raises.
             guion->responder(vbYes);
             pulsar(c<QPushButton>("btLimpiar"));
         },
         2, false},
        {"the table of a dynamic-text job", [this] { hastaTablaTexto(2, 2); }, 2, true},
        {"step 2 of an opened project",
         [this] {
             dialogos->elegir(proyectoNumerico());
             c<QAction>("mnuAbrir")->trigger();
             procesar();
             siguiente();
             procesar(150); // the loaded heads are confirmed by a timer
         },
         2, true},
        {"a complete preview", [this] { hastaPreviaNumerica(1, 4); }, 3, true},
        {"every record of the preview deleted",
         [this] {
             hastaPreviaNumerica(1, 4);
             // Marks items 1 to 4, which is every record of the preview that
             // hastaPreviaNumerica(1, 4) built.
             for (int i = 1; i <= 4; ++i) {
                 c<ListaReporte>("LWPrevia")->setSeleccionado(i, true);
             }
             // Yes confirms the deletion prompt; with no records left, step 3 must refuse Next.
             guion->responder(vbYes);
             pulsar(c<QPushButton>("btDel"));
         },
         3, false},
        {"back from the preview",
         [this] {
             hastaPreviaNumerica(1, 4);
             pulsar(c<ctAsitente>("ct")->btAnterior());
         },
         2, true},
        {"back from step 2",
         [this] {
             hastaPaso2(2, 5);
             pulsar(c<ctAsitente>("ct")->btAnterior());
         },
         1, true},
        {"the destination step",
         [this] {
             hastaPreviaNumerica(1, 4);
             siguiente();
         },
         4, false},
    };
    // reiniciar gives each case a fresh window; procesar drains pending events before checks; the
    // page's isComplete and the bar's button are both checked, so they must agree.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.estado);
        reiniciar();
        caso.pasos();
        procesar();
        ASSERT_EQ(paso(), caso.paso) << mensajes().toStdString();
        EXPECT_EQ(pagina().isComplete(), caso.siguiente);
        EXPECT_EQ(c<ctAsitente>("ct")->btSiguienteEnabled(), caso.siguiente);
        // Clears the scripted answers between cases, so one case's answers are not carried into
        // the next.
        guion->limpiar();
    }
}

} // namespace
