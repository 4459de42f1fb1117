#pragma once

#include "pantalla/PantallaReal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <X11/keysym.h>
#include <algorithm>

// The steps of a numeric job reached by the mouse alone, as a user who never touches Tab gets there: the
// focus then arrives only as the program puts it (a step change, a closed box), never by the keyboard.
class PasosReales : public PantallaReal {
protected:
    static QWidget* foco() { return QApplication::focusWidget(); }

    static std::string nombre(const QWidget* w) {
        QString n;
        for (const QWidget* p = w; p && n.isEmpty(); p = p->parentWidget()) {
            n = p->objectName();
        }
        if (const auto* boton = qobject_cast<const QAbstractButton*>(w)) {
            n += QStringLiteral(" \"") + boton->text() + u'"';
        }
        return w ? n.toStdString() : std::string("(none)");
    }

    void clicYEsperar(QWidget* w, const std::function<bool()>& hecho) {
        EntradaReal::clicEn(w);
        ASSERT_TRUE(EntradaReal::esperarHasta(hecho)) << nombre(w);
    }

    // Types a count into a spin box's text, by a click into it and the keys.
    void teclear(upDown* caja, int valor) {
        QLineEdit* texto = caja->tx();
        EntradaReal::clicEn(texto);
        ASSERT_TRUE(EntradaReal::esperarHasta([texto] { return texto->hasFocus(); }));
        EntradaReal::tecla(XK_a, Qt::ControlModifier);
        EntradaReal::escribir(QString::number(valor));
    }

    // A new numeric job at step 2, by clicks.
    void pasoDosConRaton(int cabezas, int paginas) {
        QRadioButton* nuevo = c<QRadioButton>("Option1", 0);
        EntradaReal::clicEn(nuevo, QPoint(7, nuevo->height() / 2));
        ASSERT_TRUE(EntradaReal::esperarHasta([nuevo] { return nuevo->isChecked(); }));
        ASSERT_NO_FATAL_FAILURE(teclear(c<upDown>("upCabezas"), cabezas));
        ASSERT_NO_FATAL_FAILURE(teclear(c<upDown>("upPag"), paginas));
        // A click elsewhere ends the typing, as leaving the box does.
        EntradaReal::clicEn(c<upDown>("upCabezas")->tx());
        ASSERT_TRUE(EntradaReal::esperarHasta([this] { return c<ctAsitente>("ct")->btSiguienteEnabled(); }));
        ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 2; }));
    }

    // Step 2's automatic tab, chosen by a click.
    void pestanaAutomatica() {
        QTabBar* tira = c<QTabBar>("TabStrip1");
        EntradaReal::clicEn(tira, tira->tabRect(0).center());
        ASSERT_TRUE(EntradaReal::esperarHasta([tira] { return tira->currentIndex() == 0; }));
    }

    // On to the preview, the heads numbered from 1 by the series button.
    void pasoTresConRaton(int cabezas, int paginas) {
        ASSERT_NO_FATAL_FAILURE(pasoDosConRaton(cabezas, paginas));
        ASSERT_NO_FATAL_FAILURE(pestanaAutomatica());
        ASSERT_NO_FATAL_FAILURE(teclear(c<upDown>("upMin"), 1));
        ASSERT_TRUE(EntradaReal::esperarHasta([this] { return c<QPushButton>("btSeries")->isEnabled(); }));
        ASSERT_NO_FATAL_FAILURE(
            clicYEsperar(c<QPushButton>("btSeries"), [this] { return c<ctAsitente>("ct")->btSiguienteEnabled(); }));
        ASSERT_NO_FATAL_FAILURE(clicYEsperar(c<ctAsitente>("ct")->btSiguiente(), [this] { return paso() == 3; }));
    }

    // The largest step of colour (0 to 255, on any channel) between the widget drawn with the focus and
    // without it: a ring the eye sees, not a tint. It keeps the focus.
    static int contrasteFoco(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        EntradaReal::esperarHasta([w] { return w->hasFocus(); });
        EntradaReal::procesar(50);
        const QImage conFoco = w->grab().toImage();
        w->clearFocus();
        EntradaReal::esperarHasta([w] { return !w->hasFocus(); });
        EntradaReal::procesar(50);
        const QImage sinFoco = w->grab().toImage();
        w->setFocus(Qt::OtherFocusReason);
        EntradaReal::esperarHasta([w] { return w->hasFocus(); });
        int mayor = 0;
        for (int y = 0; y < std::min(conFoco.height(), sinFoco.height()); ++y) {
            for (int x = 0; x < std::min(conFoco.width(), sinFoco.width()); ++x) {
                const QColor a = conFoco.pixelColor(x, y);
                const QColor b = sinFoco.pixelColor(x, y);
                mayor = std::max({mayor, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
            }
        }
        return mayor;
    }

    // The widget holds the focus and looks different than it does without it.
    ::testing::AssertionResult muestraFoco(QWidget* w) {
        if (!w || !w->hasFocus()) {
            return ::testing::AssertionFailure() << nombre(w) << " has no focus; it is on " << nombre(foco());
        }
        EntradaReal::procesar(50);
        const QImage conFoco = w->grab().toImage();
        w->clearFocus();
        EntradaReal::procesar(50);
        const QImage sinFoco = w->grab().toImage();
        w->setFocus(Qt::OtherFocusReason);
        EntradaReal::procesar(50);
        if (conFoco == sinFoco) {
            return ::testing::AssertionFailure() << nombre(w) << " looks the same with and without the focus";
        }
        return ::testing::AssertionSuccess();
    }
};
