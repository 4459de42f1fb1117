/*
 * A fixture base that brings the real-display tests to a numeric job at step 2 or step 3 with
 * synthetic clicks and keys through EntradaReal, waiting after each input until the widget shows
 * it. hastaPasoTres builds on hastaPasoDos with one head and four pages, then numbers the head
 * through the series button. focoEnPaso reports where the focus sits as a gtest result, so a
 * failure names the focused widget.
 */
#pragma once

#include "pantalla/PasosReales.h"

#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/proyecto/Recientes.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <X11/keysym.h>

// A numeric job reached by real clicks and keys, up to step 2 or the preview.
class AlcanceReal : public PasosReales {
protected:
    // A new numeric job of `cabezas` heads and `paginas` pages at step 2, by real clicks and keys.
    void hastaPasoDos(int cabezas, int paginas) {
        QRadioButton* nuevo = c<QRadioButton>("Option1", 0);
        // The click lands 7 pixels in at mid height, on the radio mark itself.
        EntradaReal::clicEn(nuevo, QPoint(7, nuevo->height() / 2));
        ASSERT_TRUE(EntradaReal::esperarHasta([nuevo] { return nuevo->isChecked(); }));
        for (const auto& [caja, valor] :
             {std::pair{c<upDown>("upCabezas"), cabezas}, std::pair{c<upDown>("upPag"), paginas}}) {
            QLineEdit* texto = caja->tx();
            EntradaReal::clicEn(texto);
            ASSERT_TRUE(EntradaReal::esperarHasta([texto] { return texto->hasFocus(); }));
            // Ctrl+A selects the old text, so the typed number replaces it instead of being
            // appended.
            EntradaReal::tecla(XK_a, Qt::ControlModifier);
            EntradaReal::escribir(QString::number(valor));
        }
        EntradaReal::tecla(XK_Tab);
        // A fatal failure inside clicYEsperar is passed up by ASSERT_NO_FATAL_FAILURE, which stops
        // this helper when step 2 never appears.
        ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 2; }));
    }

    // On to the preview with the first head numbered by the series button.
    void hastaPasoTres() {
        ASSERT_NO_FATAL_FAILURE(hastaPasoDos(1, 4));
        QTabBar* tira = c<QTabBar>("TabStrip1");
        EntradaReal::clicEn(tira, tira->tabRect(0).center());
        ASSERT_TRUE(EntradaReal::esperarHasta([tira] { return tira->currentIndex() == 0; }));
        QLineEdit* inicio = c<upDown>("upMin")->tx();
        EntradaReal::clicEn(inicio);
        ASSERT_TRUE(EntradaReal::esperarHasta([inicio] { return inicio->hasFocus(); }));
        EntradaReal::tecla(XK_a, Qt::ControlModifier);
        EntradaReal::escribir(QStringLiteral("1"));
        // Waits for the series button to enable after the start is typed, then for Next to enable
        // after the series is applied.
        ASSERT_TRUE(EntradaReal::esperarHasta([this] { return c<QPushButton>("btSeries")->isEnabled(); }));
        ASSERT_NO_FATAL_FAILURE(
            clicYEsperar(c<QPushButton>("btSeries"), [this] { return c<ctAsitente>("ct")->btSiguienteEnabled(); }));
        ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 3; }));
    }

    ::testing::AssertionResult focoEnPaso(int n) {
        QWidget* w = foco();
        // Passes only for a visible, enabled widget inside step n's panel.
        if (w && c<PictureBox>("fr", n)->isAncestorOf(w) && w->isVisible() && w->isEnabled()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "step " << n << ": the focus is on " << nombre(w);
    }
};
