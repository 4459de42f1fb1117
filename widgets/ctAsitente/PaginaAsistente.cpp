#include "widgets/ctAsitente/PaginaAsistente.h"

PaginaAsistente::PaginaAsistente(QObject* parent) : QObject(parent) {}

void PaginaAsistente::EntrarPagina() {
    setPuedeTerminar(false);
    setCompleta(true);
}

void PaginaAsistente::EntradaFallida() {
    setCompleta(false);
}

void PaginaAsistente::setCompleta(bool completa) {
    m_completa = completa;
    emit completeChanged();
}

void PaginaAsistente::setPuedeTerminar(bool puede) {
    m_terminar = puede;
    emit puedeTerminarChanged();
}
