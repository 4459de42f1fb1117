#include "platform/TeclasAcceso.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>

namespace {

const char* const kDestructivo = "orvDestructivo";

// The menu that the Alt of this very press closed (an open menu closes on Alt): the letter goes on from it.
QPointer<QAction>& cerradoPorAlt() {
    static QPointer<QAction> menu;
    return menu;
}

// The key of an access-key press (Alt and a letter or digit), or 0.
int teclaAcceso(const QKeyEvent* e) {
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) {
        return 0;
    }
    const int k = e->key();
    const bool letra = (k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) ||
                       (k >= Qt::Key_Agrave && k <= Qt::Key_ydiaeresis);
    return letra ? k : 0;
}

bool llevaTecla(const QString& texto, int tecla) {
    const QKeySequence marca = QKeySequence::mnemonic(texto);
    return !marca.isEmpty() && marca[0].key() == Qt::Key(tecla);
}

// The window whose keys these are: for a menu open over it, the window that opened it.
QWidget* ventanaDe(QWidget* w) {
    QWidget* ventana = w->window();
    while (ventana->windowType() == Qt::Popup && ventana->parentWidget()) {
        ventana = ventana->parentWidget()->window();
    }
    return ventana;
}

// Seen by the user: the topmost widget at its centre (a button under a panel has no access key).
bool aLaVista(QWidget* w) {
    QWidget* ventana = w->window();
    const QWidget* arriba = ventana->childAt(w->mapTo(ventana, w->rect().center()));
    return arriba && (arriba == w || w->isAncestorOf(arriba));
}

// Where an access key can go: a menu of the bar or a button.
struct Destino {
    QAction* menu = nullptr;
    QAbstractButton* boton = nullptr;

    bool actual() const { return menu ? menu->menu()->isVisible() : boton->hasFocus(); }
};

// The menus first, then the buttons in reading order, those that destroy work last.
QList<Destino> destinos(QWidget* ventana, int tecla) {
    QList<Destino> lista;
    for (QMenuBar* barra : ventana->findChildren<QMenuBar*>()) {
        if (barra->window() != ventana || !barra->isVisible()) {
            continue;
        }
        for (QAction* a : barra->actions()) {
            if (a->menu() && a->isVisible() && a->isEnabled() && llevaTecla(a->text(), tecla)) {
                lista.append({a, nullptr});
            }
        }
    }
    QList<QAbstractButton*> botones;
    for (QAbstractButton* boton : ventana->findChildren<QAbstractButton*>()) {
        if (boton->window() == ventana && boton->isVisible() && boton->isEnabled() &&
            llevaTecla(boton->text(), tecla) && aLaVista(boton)) {
            botones.append(boton);
        }
    }
    // As the user reads the window: from the top, and from the left along a row.
    std::stable_sort(botones.begin(), botones.end(), [](const QAbstractButton* a, const QAbstractButton* b) {
        const QPoint pa = a->mapToGlobal(QPoint(0, 0));
        const QPoint pb = b->mapToGlobal(QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    std::stable_partition(botones.begin(), botones.end(),
                          [](const QAbstractButton* b) { return !TeclasAcceso::destructivo(b); });
    for (QAbstractButton* boton : botones) {
        lista.append({nullptr, boton});
    }
    return lista;
}

void cerrarMenus() {
    while (QWidget* abierto = QApplication::activePopupWidget()) {
        abierto->close();
    }
}

void abrirMenu(QAction* accion) {
    cerrarMenus();
    QMenuBar* barra = nullptr;
    for (QObject* o : accion->associatedObjects()) {
        if (auto* b = qobject_cast<QMenuBar*>(o)) {
            barra = b;
        }
    }
    if (!barra) {
        return;
    }
    barra->setActiveAction(accion);
    // As the menu bar's own access key does: the first entry is chosen, so arrows and Enter go on from it.
    QMenu* menu = accion->menu();
    for (QAction* entrada : menu->actions()) {
        if (!entrada->isSeparator() && entrada->isVisible() && entrada->isEnabled()) {
            menu->setActiveAction(entrada);
            break;
        }
    }
}

void enfocar(QAbstractButton* boton) {
    cerrarMenus();
    boton->setFocus(Qt::ShortcutFocusReason);
    boton->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

void actuar(const QList<Destino>& lista) {
    qsizetype actual = -1;
    for (qsizetype i = 0; i < lista.size() && actual < 0; ++i) {
        actual = lista[i].actual() || (lista[i].menu && lista[i].menu == cerradoPorAlt()) ? i : -1;
    }
    cerradoPorAlt() = nullptr;
    const Destino& d = lista[(actual + 1) % lista.size()];
    if (d.menu) {
        abrirMenu(d.menu);
    } else if (lista.size() == 1 && !TeclasAcceso::destructivo(d.boton)) {
        // The button's own key: pressed, as the toolkit does.
        cerrarMenus();
        d.boton->animateClick();
    } else {
        enfocar(d.boton);
    }
}

} // namespace

void TeclasAcceso::marcarDestructivo(QAbstractButton* boton) {
    boton->setProperty(kDestructivo, true);
}

bool TeclasAcceso::destructivo(const QAbstractButton* boton) {
    return boton->property(kDestructivo).toBool();
}

bool TeclasAcceso::atender(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) {
        return false;
    }
    if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Alt) {
        auto* menu = qobject_cast<QMenu*>(objeto);
        if (tipo == QEvent::KeyPress && menu && menu->isVisible()) {
            cerradoPorAlt() = menu->menuAction();
        } else if (tipo == QEvent::KeyRelease) {
            cerradoPorAlt() = nullptr;
        }
        return false;
    }
    if (tipo == QEvent::KeyRelease) {
        return false;
    }
    // A key reaches the window first and then its focused widget: it is taken at the widget, once.
    auto* w = qobject_cast<QWidget*>(objeto);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const int k = w ? teclaAcceso(tecla) : 0;
    if (!k) {
        return false;
    }
    const QList<Destino> lista = destinos(ventanaDe(w), k);
    if (lista.isEmpty()) {
        return false;
    }
    if (evento->type() == QEvent::ShortcutOverride) {
        // Taken from the toolkit's shortcuts, which would cycle menus and buttons in an order of their own.
        tecla->accept();
        return true;
    }
    if (!tecla->isAutoRepeat()) {
        actuar(lista);
    }
    return true;
}
