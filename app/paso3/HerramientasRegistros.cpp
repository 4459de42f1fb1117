/*
 * Carries out the step-3 record tools on the preview list shown at the time. Each tool is a pass
 * of ModeloReporte::cambiarMarcas, whose lambda edits a row's marcas byte: one bit is the check
 * mark the tools set, another is the row's selection. When soloSeleccion is on, rows without the
 * selection bit are left alone. EjecutarHerramienta runs a tool and returns its status text. The
 * handlers at the end confirm deletion, store the selection-only setting and handle keys and focus
 * in the interval boxes.
 */
#include "app/paso3/HerramientasRegistros.h"

#include "app/paso3/PreviaRegistros.h"
#include "core/base/AppFolders.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/base/Numeros.h"
#include "platform/MsgBox.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ListaReporte/ModeloReporte.h"
#include "widgets/common/CRaton.h"
#include "widgets/common/SeleccionarTodo.h"

#include <QLineEdit>
#include <cmath>

namespace {

using Fila = ModeloReporte::Fila;
constexpr uint8_t kMarcado = ModeloReporte::Marcado;

// A tool's status text, as the language file names it.
QString estado(const char* clave, const char* espanol, const char* ingles) {
    return TextoIdioma(QString::fromLatin1(clave), QString::fromUtf8(espanol), QString::fromUtf8(ingles));
}

bool EnAlcance(const Fila& f, bool soloSeleccion) {
    return !soloSeleccion || (f.marcas & ModeloReporte::Seleccionado);
}

void Poner(Fila& f, bool marcado) {
    // The | and ~ operators give an int, hence the cast back to a byte. Only the check bit
    // changes, so the selection bit survives.
    f.marcas = marcado ? uint8_t(f.marcas | kMarcado) : uint8_t(f.marcas & ~kMarcado);
}

// The parity of a record number; nullopt when its text is not a number (the record is passed over).
std::optional<bool> EsImpar(const FuenteRegistros& fuente, int32_t registro) {
    try {
        // The source's own number is used first, and column 0's text is converted only when there
        // is none. A conversion error gives nullopt, and the row keeps its mark.
        std::optional<double> valor = fuente.numeroRegistro(registro);
        if (!valor) {
            valor = CDbl(fuente.texto(registro, 0));
        }
        // FPMod floors, so negative numbers land in [0,2): -3 gives -3 - (-2)*2 = 1 and counts as
        // odd, while 4 gives 0.
        return CInt(FPMod(*valor, 2)) != 0;
    } catch (const ErrorEjecucion&) {
        return std::nullopt;
    }
}

void MarcarParidad(ModeloReporte& lista, bool soloSeleccion, bool impares) {
    const FuenteRegistros& fuente = *lista.fuente();
    lista.cambiarMarcas([&](Fila& f) {
        if (!EnAlcance(f, soloSeleccion)) {
            return;
        }
        if (const auto impar = EsImpar(fuente, f.registro)) {
            // Rows of the other parity are unmarked rather than left as they were: Pares marks 2
            // and 4 and clears 1 and 3.
            Poner(f, *impar == impares);
        }
    });
}

// A box text as a 16-bit number; nullopt when empty, not a number or out of range.
std::optional<int16_t> Entero16(const QString& texto) {
    try {
        return CInt(texto);
    } catch (const ErrorEjecucion&) {
        return std::nullopt;
    }
}

} // namespace

double FPMod(double a, double b) {
    // The result takes the sign of b: FPMod(-1, 2) is 1, where fmod gives -1.
    return a - std::floor(a / b) * b;
}

void MarcarTodos(ModeloReporte& lista, bool soloSeleccion) {
    lista.cambiarMarcas([&](Fila& f) {
        if (EnAlcance(f, soloSeleccion)) {
            Poner(f, true);
        }
    });
}

void DesmarcarTodos(ModeloReporte& lista, bool soloSeleccion) {
    lista.cambiarMarcas([&](Fila& f) {
        if (EnAlcance(f, soloSeleccion)) {
            Poner(f, false);
        }
    });
}

void InvertirMarcas(ModeloReporte& lista, bool soloSeleccion) {
    lista.cambiarMarcas([&](Fila& f) {
        if (EnAlcance(f, soloSeleccion)) {
            // XOR flips only the check bit.
            f.marcas ^= kMarcado;
        }
    });
}

void MarcarImpares(ModeloReporte& lista, bool soloSeleccion) {
    MarcarParidad(lista, soloSeleccion, true);
}

void MarcarPares(ModeloReporte& lista, bool soloSeleccion) {
    MarcarParidad(lista, soloSeleccion, false);
}

void MarcarCada(ModeloReporte& lista, bool soloSeleccion, QString& txCada, const QString& txCada1) {
    // An empty box is first read as 0, and the next check turns that into 1 in the box itself,
    // since txCada is the caller's text.
    if (txCada.isEmpty()) {
        txCada = QStringLiteral("0");
    }
    const std::optional<int16_t> leido = Entero16(txCada);
    if (!leido || *leido < 1) {
        // Smaller runs never end the walk below.
        txCada = QStringLiteral("1");
    }
    // n rows are marked, then g rows are skipped, over and over: n=2 and g=3 mark positions 0, 1,
    // 5, 6, 10 and 11. A gap box that is empty, not a number or negative counts as 0, which marks
    // every row.
    const int64_t n = std::max<int16_t>(1, Entero16(txCada).value_or(1));
    const int64_t g = std::max<int16_t>(0, Entero16(txCada1).value_or(0));
    // Clearing first means that, after the walk, only the pattern's rows stay checked.
    DesmarcarTodos(lista, soloSeleccion);
    // posicion counts every row that cambiarMarcas hands to the lambda, starting from 0 on each
    // call.
    lista.cambiarMarcas([&, posicion = int64_t(0)](Fila& f) mutable {
        if (posicion % (n + g) < n) {
            Poner(f, true);
        }
        ++posicion;
    });
}

int64_t BorrarSeleccionados(ModeloReporte& lista) {
    const int64_t antes = lista.cantidad();
    // Rows are removed by their selection bit, not their check mark; the count returned is the
    // drop in cantidad.
    lista.quitarSi([](const Fila& f) { return (f.marcas & ModeloReporte::Seleccionado) != 0; });
    return antes - lista.cantidad();
}

std::optional<QString> EjecutarHerramienta(HerramientaRegistros herramienta, const ListasPrevia& listas,
                                           bool soloSeleccion, QString& txCada, const QString& txCada1) {
    CRaton raton;
    raton.setDefPuntero(11);
    // Every tool works on the list that ListaMostrada picks from listas, taken once here.
    ModeloReporte& lista = ListaMostrada(listas)->modelo();
    switch (herramienta) {
    case HerramientaRegistros::Todos:
        MarcarTodos(lista, soloSeleccion);
        return estado("lbEstadoTodos", "Seleccionando todos los registros...", "Seleccionando todos los registros...");
    case HerramientaRegistros::Ninguno:
        DesmarcarTodos(lista, soloSeleccion);
        return estado("lbEstadoNinguno", "Quitando selección a registros...", "Removing selectión ...");
    case HerramientaRegistros::Invertir:
        InvertirMarcas(lista, soloSeleccion);
        // Inverting shows no status text, so it returns nullopt.
        return std::nullopt;
    case HerramientaRegistros::Pares:
        MarcarPares(lista, soloSeleccion);
        return estado("lbEstadoPares", "Seleccionando registros pares...", "Seleccionando registros pares...");
    case HerramientaRegistros::Impares:
        MarcarImpares(lista, soloSeleccion);
        return estado("lbEstadoImpares", "Seleccionando registros impares...", "Seleccionando registros impares...");
    case HerramientaRegistros::Cada:
        MarcarCada(lista, soloSeleccion, txCada, txCada1);
        return estado("lbEstadoCada", "Seleccionando registros a intervalos...",
                      "Seleccionando registros a intervalos...");
    }
    // Reached only for a value that is none of the enumerators.
    return std::nullopt;
}

bool btDel_Click(const ListasPrevia& listas) {
    ListaReporte* lista = ListaMostrada(listas);
    // Nothing is removed unless the answer is Yes.
    if (MsgBox(QStringLiteral("Está seguro de querer eliminar los registros seleccionados"), vbYesNo | vbInformation) ==
        vbYes) {
        BorrarSeleccionados(lista->modelo());
    }
    // The result tells whether the list is now empty, whatever the answer was.
    return lista->cantidad() == 0;
}

void btMed_Click(ListaReporte& LWPrevia) {
    LWPrevia.modelo().cambiarMarcas([](Fila& f) {
        // Flips the check on selected rows whatever the selection-only box says.
        if (f.marcas & ModeloReporte::Seleccionado) {
            f.marcas ^= kMarcado;
        }
    });
}

void chSeleccion_Click(bool marcado) {
    // Stored as "si" or "no" under [Configuración] Seleccion in the config file.
    EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Seleccion"),
                marcado ? QStringLiteral("si") : QStringLiteral("no"), RutaConfig());
}

void txCada_KeyPress(int16_t& KeyAscii) {
    // Enter (13) and Tab (9) are set to 0; every other key passes unchanged.
    if (KeyAscii == 13 || KeyAscii == 9) {
        KeyAscii = 0;
    }
}

void txCada1_KeyPress(int16_t& KeyAscii) {
    txCada_KeyPress(KeyAscii);
}

void txCada_GotFocus(QLineEdit* txCada) {
    // Selecting all the text on focus lets a newly typed number replace the old one.
    SeleccionarTodo(txCada);
}

void txCada1_GotFocus(QLineEdit* txCada1) {
    SeleccionarTodo(txCada1);
}
