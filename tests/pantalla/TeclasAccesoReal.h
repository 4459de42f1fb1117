#pragma once

#include "pantalla/PasosReales.h"

#include <QMenu>
#include <QMenuBar>

// Access keys pressed through the X server, and what each press reached.
class TeclasAccesoReal : public PasosReales {
protected:
    static unsigned long simbolo(QChar letra) { return XK_a + (letra.toLower().unicode() - u'a'); }

    QMenu* menu(const char* nombre) { return c<QAction>(QString::fromLatin1(nombre))->menu(); }

    // What is shown after an access key: the menu of the bar that is open, else the focused widget.
    QObject* alcanzado() {
        for (QAction* a : ventana->menuBar()->actions()) {
            if (a->menu() && a->menu()->isVisible()) {
                return a;
            }
        }
        return foco();
    }

    // Nothing was pressed: no question, the same step, the program going on.
    ::testing::AssertionResult nadaPulsado(int pasoAntes) {
        if (!guion->mostrados().empty() || paso() != pasoAntes || fin->terminado()) {
            return ::testing::AssertionFailure()
                   << "a button was pressed: step " << paso() << ", messages: " << mensajes().toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    void cerrarMenus() {
        while (QApplication::activePopupWidget()) {
            EntradaReal::tecla(XK_Escape);
            EntradaReal::procesar(50);
        }
    }
};
