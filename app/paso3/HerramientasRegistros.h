#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class ModeloReporte;
class ListaReporte;
class QLineEdit;
struct ListasPrevia;

// The record tools of the preview: they change check marks (the delete tool removes records), never
// numbers, colours or order. With `soloSeleccion` only the selected records are touched.

void MarcarTodos(ModeloReporte& lista, bool soloSeleccion);
void DesmarcarTodos(ModeloReporte& lista, bool soloSeleccion);
void InvertirMarcas(ModeloReporte& lista, bool soloSeleccion);
// By the parity of the record number, not of the position: all copies of an odd page are odd.
void MarcarImpares(ModeloReporte& lista, bool soloSeleccion);
void MarcarPares(ModeloReporte& lista, bool soloSeleccion);
// Clears the marks as DesmarcarTodos does, then checks runs of n records with g unchecked between them
// over the whole list. The box texts are corrected in place: empty or not a number above 0 → "1";
// a gap that is empty, not a number or negative counts as 0.
void MarcarCada(ModeloReporte& lista, bool soloSeleccion, QString& txCada, const QString& txCada1);
// a − ⌊a / b⌋ × b: the remainder with the sign of b.
double FPMod(double a, double b);
// Removes the selected records in one pass; returns how many went.
int64_t BorrarSeleccionados(ModeloReporte& lista);

// The tool buttons of the strip.
enum class HerramientaRegistros { Todos, Ninguno, Invertir, Pares, Impares, Cada };

// Runs a tool button on the shown list (LWPrevia while it is visible, else LWPrevia1) with the
// hourglass, and returns the status text the button leaves, if any.
std::optional<QString> EjecutarHerramienta(HerramientaRegistros herramienta, const ListasPrevia& listas,
                                           bool soloSeleccion, QString& txCada, const QString& txCada1);

// Asks, then removes the selected records of the shown list, which are then gone from both views.
// Returns true when the list is left empty, so the shell disables Next.
bool btDel_Click(const ListasPrevia& listas);
// Toggles the marks of the selected records of LWPrevia (the strip's hidden button).
void btMed_Click(ListaReporte& LWPrevia);
// Saves the "act on selection" option in config.ini ("si"/"no"); the option is never read back.
void chSeleccion_Click(bool marcado);
// The interval boxes swallow Enter and Tab.
void txCada_KeyPress(int16_t& KeyAscii);
void txCada1_KeyPress(int16_t& KeyAscii);
// An interval box that gets the focus selects its whole text, so that typing replaces it.
void txCada_GotFocus(QLineEdit* txCada);
void txCada1_GotFocus(QLineEdit* txCada1);
