/*
 * Reads and writes the clipboard's plain text or, while a PortapapelesPrueba is installed, the
 * innermost one's text in memory and its count of writes.
 */
#include "platform/Portapapeles.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
PortapapelesPrueba* g_prueba = nullptr;
}

QString TextoPortapapeles() {
    if (g_prueba) {
        return g_prueba->texto();
    }
    QClipboard* c = QGuiApplication::clipboard();
    // A null clipboard reads as empty text.
    return c ? c->text() : QString();
}

void PonerTextoPortapapeles(const QString& texto) {
    if (g_prueba) {
        g_prueba->registrarEscritura(texto);
        return;
    }
    if (QClipboard* c = QGuiApplication::clipboard()) {
        c->clear();
        c->setText(texto);
    }
}

// The new object serves both functions until destroyed, which puts back the one it replaced.
PortapapelesPrueba::PortapapelesPrueba(QString texto) : m_texto(std::move(texto)), m_anterior(g_prueba) {
    g_prueba = this;
}

PortapapelesPrueba::~PortapapelesPrueba() {
    g_prueba = m_anterior;
}
