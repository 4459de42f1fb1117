#pragma once

#include "pantalla/PantallaReal.h"

#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"

#include <QApplication>
#include <QStringList>
#include <X11/keysym.h>
#include <ostream>

// Failures show the cells' texts (found by argument lookup, so outside the unnamed namespace).
inline void PrintTo(const QStringList& textos, std::ostream* os) {
    *os << '"' << textos.join(QStringLiteral("\", \"")).toStdString() << '"';
}

// The text table of a new job (2 fields and 4 pages unless a test sets others before SetUp), typed into and
// clicked on through the X server.
class TablaReal : public PantallaReal {
protected:
    void SetUp() override {
        PantallaReal::SetUp();
        ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(campos, paginas));
        grid = c<GrillaTexto>("Grid1");
        editor = c<QuillEditHost>("txtEdit");
        ASSERT_TRUE(editor->valido());
    }

    QPoint centro(int fila, int columna) const {
        return grid->visualRect(grid->model()->index(fila, columna)).center();
    }
    void clicCelda(int fila, int columna) {
        EntradaReal::clicEn(grid->viewport(), centro(fila, columna));
        EntradaReal::procesar(50);
    }
    void escribir(const QString& texto) {
        EntradaReal::escribir(texto);
        EntradaReal::procesar(50);
    }
    void tecla(unsigned long keysym) {
        EntradaReal::tecla(keysym);
        EntradaReal::procesar(50);
    }
    // The editor is up over the cell, with the keyboard.
    bool editorEn(int fila, int columna) const {
        const QRect celda = grid->visualRect(grid->model()->index(fila, columna));
        QWidget* foco = QApplication::focusWidget();
        return editor->isVisible() && foco && (foco == editor || editor->isAncestorOf(foco)) &&
               editor->mapToGlobal(QPoint(0, 0)) == grid->viewport()->mapToGlobal(celda.topLeft());
    }
    // The data rows of a column, as the table shows them.
    QStringList columna(int c) const {
        QStringList r;
        for (int f = 1; f < grid->Rows(); ++f) {
            r << grid->TextMatrix(f, c);
        }
        return r;
    }

    int campos = 2;
    int paginas = 4;
    GrillaTexto* grid = nullptr;
    QuillEditHost* editor = nullptr;
};
