/*
 * Holds one process-wide skin function; setting it replaces the previous one, and a call with no
 * function or a null window does nothing.
 */
#include "app/ventanas/Piel.h"

namespace {
std::function<void(QWidget*)>& aplicador() {
    static std::function<void(QWidget*)> a;
    return a;
}
} // namespace

void setAplicadorPiel(std::function<void(QWidget*)> a) {
    aplicador() = std::move(a);
}

void AplicarPiel(QWidget* ventana) {
    if (aplicador() && ventana) {
        aplicador()(ventana);
    }
}
