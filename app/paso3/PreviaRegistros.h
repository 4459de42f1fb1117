#pragma once

#include "core/fusion/EscritorFusion.h"
#include "core/numeracion/Numeracion.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

struct EstadoTrabajo;
enum class MarcaGuardada : uint8_t;
class ModeloGrilla;
class ListaReporte;

// The two preview lists of step 3: LWPrevia, the main list, and LWPrevia1, the reversed view. Both show one
// set of rows (records, marks, deletions); LWPrevia1 shows it from the last row up.
struct ListasPrevia {
    ListaReporte* LWPrevia = nullptr;
    ListaReporte* LWPrevia1 = nullptr;
};

// What the step-1 and step-2 editors say about the job being previewed; the shell fills it.
struct TrabajoPrevia {
    QStringList campos;         // the job's field names, in order
    bool proyectoTexto = false; // Option2(1): dynamic text
    OpcionesNumeracion numeracion;
    const ModeloGrilla* tabla = nullptr;   // the text table's cells
    std::span<const MarcaGuardada> marcas; // the check marks an opened project saved, none for a new job
};

// How a preview build ended. When it is not whole the shell shows Msg090 and the description, in a
// message and in the status line, and keeps Next disabled.
struct ResultadoPrevia {
    bool completo = true;
    QString descripcionError;
    int registros = 0;
};

// The text the shell shows for a build that stopped: Msg090 followed by the error's description.
QString TextoFalloPrevia(const ResultadoPrevia& resultado);

// Rebuilds LWPrevia from the job, makes it the current list (LWPrevia1 is emptied and hidden) and
// restores the saved check marks of the job. A build that stops on an error keeps
// the records before it and logs the error in error.sys under frmMain/LlenarLWPRevia.
ResultadoPrevia LlenarLWPRevia(EstadoTrabajo& estado, const ListasPrevia& listas, const TrabajoPrevia& trabajo);

// The width in twips of the "Registros" column: the largest record number whole, and its header.
double AnchoColumnaRegistros(const ListaReporte& lista, const QString& titulo);

// The title of the records column in the language in force.
QString TituloColumnaRegistros();

// Empties a preview list and gives it its display settings and columns ("Registros" and one per
// field). For a dynamic-text job it also names each head after its field.
void PrepararListaPrevia(ListaReporte& lista, EstadoTrabajo& estado, const QStringList& campos, bool proyectoTexto);

// Switches between the main list and its rows shown from the last up in LWPrevia1, and inverts mSentido.
// Nothing is copied: what is marked or deleted in either view is so in both. A switch clears the selection.
void btVol_Click(EstadoTrabajo& estado, const ListasPrevia& listas, const QStringList& campos, bool proyectoTexto);

// Applies the saved check marks (mark i for record i of the list as built) to the records of a list,
// wherever they stand: "N" unchecks, any other mark checks, records without a saved mark keep theirs.
void AplicarMarcasGuardadas(ListaReporte& lista, std::span<const MarcaGuardada> marcas);

// Restores the marks of LWPrevia from the saved ones: "S" checks, anything else unchecks.
void RestaurarMarcasPrevia(std::span<const MarcaGuardada> marcas, ListaReporte& LWPrevia);

// The check marks to save in the project file: one per record of the build, taken from the current
// list, "N" for a record that was deleted, in the order of the list that reopening the file builds (from
// the last page when a numeric job is saved reversed); empty when the list came from no build.
QString CadenaMarcasPrevia(const EstadoTrabajo& estado, const ListasPrevia& listas, bool proyectoTexto = false);

// The preview as the writers take it, from the current list.
PreviaFusion DatosPrevia(const EstadoTrabajo& estado, const ListasPrevia& listas);

// The list the writers use: LWPrevia when mPreviaPrincipal is set, else LWPrevia1.
ListaReporte* ListaActual(const EstadoTrabajo& estado, const ListasPrevia& listas);
// The list the record tools use: LWPrevia while it is shown, else LWPrevia1.
ListaReporte* ListaMostrada(const ListasPrevia& listas);

// Interleaves the three backslash-separated lists of one row of a table, each element followed by "|".
// A row outside the table raises ErrorEjecucion 9; a shorter list gives empty elements.
QString AlinearOrdenar(const std::vector<std::vector<QString>>& tabla, int fila);
