/*
 * Drives the window by keys alone: each key goes through QTest to the focused widget, and the
 * event loop is drained before anything is inspected. vueltaConTab presses Tab or Shift+Tab, lets
 * asentarFoco settle the focus, names each stop by its control with parada, and ends once lugar
 * shows the keyboard has left its start's place and come back. aLaVista checks a widget is
 * actually on top at its visible point.
 */
#include "aceptacion/Teclado.h"

#include "core/proyecto/Recientes.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

// Asserting on a missing focus stops the key before QTest is handed a null widget.
void Teclado::tecla(Qt::Key k, Qt::KeyboardModifiers mods) {
    QWidget* w = foco();
    ASSERT_TRUE(w) << "no control holds the focus";
    QTest::keyClick(w, k, mods);
    procesar();
}

QString Teclado::nombre(const QWidget* w) {
    if (!w) {
        return QStringLiteral("(none)");
    }
    QString n;
    // Climbs to the nearest ancestor with an object name, so an unnamed inner widget still reports
    // where it sits; the class name stays the focused widget's own.
    for (const QWidget* p = w; p && n.isEmpty(); p = p->parentWidget()) {
        n = p->objectName();
    }
    return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" in ") + n;
}

bool Teclado::aLaVista(QWidget* w) {
    auto* pestanas = qobject_cast<QTabBar*>(w);
    const QPoint p = pestanas ? pestanas->tabRect(pestanas->currentIndex()).center() : w->rect().center();
    // childAt returns the topmost widget at that point; anything other than w or one of its
    // children means another widget covers it.
    const QWidget* arriba = w->window()->childAt(w->mapTo(w->window(), p));
    return arriba && (arriba == w || w->isAncestorOf(arriba));
}

bool Teclado::enTablaTexto(const QWidget* w) const {
    const auto* editor = ventana->findChild<QWidget*>(QStringLiteral("txtEdit"));
    const auto* grid = ventana->findChild<GrillaTexto*>(QStringLiteral("Grid1"));
    return w && ((editor && (w == editor || editor->isAncestorOf(w))) || w == grid);
}

QString Teclado::lugar(const QWidget* w) const {
    // Every table widget maps to one shared string; any other widget maps to its own address in
    // hex, so two distinct widgets never share a place.
    return enTablaTexto(w) ? QStringLiteral("the text table") : QString::number(quintptr(w), 16);
}

void Teclado::recorrerConTab(int vueltas) {
    for (int i = 0; i < vueltas; ++i) {
        ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Tab));
        QWidget* w = foco();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible()) << nombre(w).toStdString();
        EXPECT_TRUE(w->isEnabled()) << nombre(w).toStdString();
        EXPECT_TRUE(aLaVista(w)) << nombre(w).toStdString() << " is covered";
    }
}

void Teclado::asentarFoco() {
    // At most 200 passes; it returns on the first pass that leaves the focus unchanged, and
    // returns silently if the focus is still moving after the last.
    for (int i = 0; i < 200; ++i) {
        const QWidget* antes = foco();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (foco() == antes) {
            return;
        }
    }
}

QString Teclado::parada(const QWidget* w) {
    const QWidget* control = w;
    // An inner part, such as a spin box's line edit, reports the key of its named control; with no
    // named ancestor, nombre is used instead.
    while (control && !esControlConNombre(control)) {
        control = control->parentWidget();
    }
    QString p = control ? claveControl(control) : nombre(w);
    // Only buttons belonging to the wizard bar get their caption appended, giving stops such as
    // "ct:&Cancelar".
    if (const auto* boton = qobject_cast<const QAbstractButton*>(w); boton && control == c<ctAsitente>("ct")) {
        p += QStringLiteral(":") + boton->text();
    }
    return p;
}

void Teclado::vueltaConTab(QStringList& paradas, bool atras) {
    paradas.clear();
    QWidget* inicio = foco();
    ASSERT_TRUE(inicio);
    const QString lugarInicio = lugar(inicio);
    // Set once a key moves off the start's place; without it, a round started in the table would
    // end at its first cell-to-cell step.
    bool fuera = false;
    for (int i = 0; i < 100; ++i) {
        if (atras) {
            ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Backtab, Qt::ShiftModifier));
        } else {
            ASSERT_NO_FATAL_FAILURE(tecla(Qt::Key_Tab));
        }
        asentarFoco();
        const bool aqui = lugar(foco()) == lugarInicio;
        if (aqui && fuera) {
            // Returning to the exact start widget is not recorded, but landing on another widget
            // of the same place is recorded as the last stop.
            if (foco() != inicio) {
                paradas << parada(foco());
            }
            return;
        }
        fuera = fuera || !aqui;
        paradas << parada(foco());
    }
    FAIL() << (atras ? "Shift+Tab" : "Tab") << " never came back to " << nombre(inicio).toStdString() << " after "
           << paradas.join(u' ').toStdString();
}

void Teclado::pasoUnoNumerico() {
    pulsar(c<QRadioButton>("Option1", 0));
    pulsar(c<QRadioButton>("Option2", 0));
    escribir(c<upDown>("upCabezas"), "1");
    escribir(c<upDown>("upPag"), "1");
}

void Teclado::agregarRecientes(int cantidad) {
    // Entries are named trabajo1.txt up to trabajoN.txt in the test folder; the ASSERT stops at
    // the first entry that AgregarReciente refuses.
    for (int i = 1; i <= cantidad; ++i) {
        ASSERT_TRUE(AgregarReciente(EntradaReciente{QStringLiteral("trabajo%1.txt").arg(i), QStringLiteral("14/12/26"),
                                                    QStringLiteral("nota"), carpeta->ruta() + u'/'}));
    }
}
