// Finish through the assembled window: the page of the shown step says whether the job can be finished from
// it, and the wizard bar's Finish shows exactly that answer, whatever the user did last.
#include "support/Usuario.h"

#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "core/base/Lenguaje.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <functional>

namespace {

// Extends `Usuario` with three helpers that take a job to step 4, press Finish and check the last
// message, or trigger a menu action.
class FinalPorPaso : public Usuario {
protected:
    // Each case writes to a name of its own: the folder outlives the window.
    // A numeric job of one head taken to step 4, the destination typed and the project file asked for or not.
    void hastaDestino(int paginas, const QString& destino, bool guardarProyecto = false) {
        // Wrapped so that a fatal failure inside the numeric-job setup returns from this helper;
        // the caller's own step check then reports it.
        ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, paginas));
        siguiente();
        ASSERT_EQ(paso(), 4) << mensajes().toStdString();
        escribir(c<QLineEdit>("txPath"), destino);
        // `pulsar` flips the box, so it is pressed only when the box differs from the wanted
        // state; for example, a checked box with `guardarProyecto` false gets one press, which
        // unchecks it.
        if (c<QCheckBox>("Check3")->isChecked() != guardarProyecto) {
            pulsar(c<QCheckBox>("Check3"));
        }
        // Clears what has been shown so far, so `finalizarHasta` and the loop judge only the
        // messages that come after the destination is set.
        guion->limpiar();
    }
    // Finish pressed; the last message shown is the one of `clave`.
    void finalizarHasta(const char* clave) {
        finalizar();
        // Checked first because calling `back()` on an empty list is undefined.
        ASSERT_FALSE(guion->mostrados().empty());
        // `startsWith` lets the text shown carry more after the key's text.
        EXPECT_TRUE(guion->mostrados().back().texto.startsWith(Mensaje(QString::fromLatin1(clave)))) << clave;
    }
    void menu(const char* nombre) {
        c<QAction>(nombre)->trigger();
        // Lets the queued events of the action run before the step and the Finish button are read.
        procesar();
    }
};

TEST_F(FinalPorPaso, FinishShowsWhetherTheShownPageCanFinishTheJob) {
    // Each case has a label for the trace, the user's actions, the step they should end on, and
    // whether the job can be finished from there.
    struct Caso {
        const char* estado;
        std::function<void()> pasos;
        int paso;
        bool final;
    };
    const std::vector<Caso> casos = {
        {"a fresh window", [] {}, 0, false},
        {"step 2 of a new numeric job",
         [this] {
             hastaPreviaNumerica(1, 4);
             pulsar(c<ctAsitente>("ct")->btAnterior());
         },
         2, false},
        {"a complete preview", [this] { hastaPreviaNumerica(1, 4); }, 3, false},
        {"the destination step of a new job",
         [this] {
             hastaPreviaNumerica(1, 4);
             siguiente();
         },
         4, false},
        {"the destination typed", [this] { hastaDestino(4, carpeta->ruta("salida.txt")); }, 4, true},
        {"the destination emptied",
         [this] {
             hastaDestino(4, carpeta->ruta("salida.txt"));
             escribir(c<QLineEdit>("txPath"), QString());
         },
         4, false},
        {"back from the destination step",
         [this] {
             hastaDestino(4, carpeta->ruta("salida.txt"));
             pulsar(c<ctAsitente>("ct")->btAnterior());
         },
         3, false},
        {"back at the destination step",
         [this] {
             hastaDestino(4, carpeta->ruta("salida.txt"));
             pulsar(c<ctAsitente>("ct")->btAnterior());
             siguiente();
         },
         4, true},
        {"a new numeric job from the menu at the destination step",
         [this] {
             hastaDestino(4, carpeta->ruta("salida.txt"));
             menu("mnuNum");
         },
         0, false},
        {"a new dynamic-text job from the menu at the destination step",
         [this] {
             hastaDestino(4, carpeta->ruta("salida.txt"));
             menu("mnuTexto");
         },
         0, false},
        {"the job written, the program not closed",
         [this] {
             hastaDestino(4, carpeta->ruta("escrito.txt"));
             // The No is queued before Finish; it answers the question about closing the program,
             // which only comes after the job is written.
             guion->responder(vbNo);
             finalizarHasta("Msg007");
         },
         4, false},
        {"the merge file not written",
         [this] {
             // A folder that is not there.
             hastaDestino(4, carpeta->ruta("falta/escrito.txt"));
             // A failed write leaves the destination step able to finish, so the user can press
             // Finish again.
             finalizarHasta("Msg010");
         },
         4, true},
        {"the project file not replaced",
         [this] {
             // A project file already present makes Finish ask whether to replace it; that
             // question is answered No below.
             carpeta->escribir("proyecto.vqz", "proyecto anterior");
             hastaDestino(4, carpeta->ruta("proyecto.txt"), true);
             guion->responder(vbNo);
             finalizarHasta("Msg009");
         },
         4, true},
        {"more than 10,000 records declined",
         [this] {
             // 10001 pages is one above the 10,000-record threshold, which triggers the question
             // that is then declined.
             hastaDestino(10001, carpeta->ruta("muchos.txt"));
             guion->responder(vbNo);
             finalizarHasta("Msg004");
         },
         4, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.estado);
        // Each case starts from a fresh window, so nothing from an earlier case carries over.
        reiniciar();
        caso.pasos();
        // Runs any pending events before the checks, since some cases end on a press or a menu
        // action.
        procesar();
        const std::string vistos = mensajes().toStdString();
        ASSERT_EQ(paso(), caso.paso) << vistos;
        // The page's own answer and the wizard bar's Finish button are both checked, so any
        // difference between them fails the case.
        EXPECT_EQ(pagina().puedeTerminar(), caso.final) << vistos;
        EXPECT_EQ(c<ctAsitente>("ct")->btFinalEnabled(), caso.final) << vistos;
        // Clears what this case showed, so the next case's failure output and message checks start
        // empty.
        guion->limpiar();
    }
}

} // namespace
