/*
 * Turns entry, entry failure and any other state change into a single completeChanged notice, so
 * the host asks isComplete and puedeTerminar again.
 */
#include "widgets/ctAsitente/PaginaAsistente.h"

PaginaAsistente::PaginaAsistente(QObject* parent) : QObject(parent) {}

void PaginaAsistente::EntrarPagina() {
    m_entradaFallida = false;
    EstadoCambiado();
}

void PaginaAsistente::EntradaFallida() {
    m_entradaFallida = true;
    EstadoCambiado();
}

void PaginaAsistente::EstadoCambiado() {
    emit completeChanged();
}
