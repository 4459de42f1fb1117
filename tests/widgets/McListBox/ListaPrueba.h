#pragma once

#include "widgets/McListBox/McListBox.h"

#include <QStringList>
#include <memory>

class QWidget;

// A shown list whose inner area is a whole number of 22-pixel rows, with helpers to click a row and
// to record the events it raises.
class ListaPrueba {
public:
    explicit ListaPrueba(int filas = 10, int ancho = 200);

    McListBox& lista() { return *m_lista; }
    McListBox* operator->() { return m_lista.get(); }
    QWidget* superficie() const;

    void llenar(int cuenta, const QString& prefijo = QStringLiteral("Item "));
    // Runs the queued repaint and the deferred refresh.
    static void procesar(int milisegundos = 0);
    void pulsarFila(int fila, Qt::KeyboardModifiers teclas = Qt::NoModifier, Qt::MouseButton boton = Qt::LeftButton);
    void tecla(Qt::Key tecla, Qt::KeyboardModifiers teclas = Qt::NoModifier);

    // Every event raised since the start, as "Name" or "MouseDown(999,0,4,0)".
    QStringList eventos;
    std::vector<int> seleccion() const;

private:
    std::unique_ptr<McListBox> m_lista;
};
