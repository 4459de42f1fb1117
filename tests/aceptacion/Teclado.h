#pragma once

#include "support/Usuario.h"

#include <QApplication>
#include <QString>
#include <QStringList>

// The keyboard alone, as a user who never touches the mouse drives the window.
class Teclado : public Usuario {
protected:
    static QWidget* foco() { return QApplication::focusWidget(); }

    // A key to whatever holds the focus, as the keyboard delivers it.
    void tecla(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier);

    // The widget's class and the name of its control, for failure reports.
    static QString nombre(const QWidget* w);

    // Seen by the user: the topmost widget at its centre, or for the tab strip at its current tab.
    static bool aLaVista(QWidget* w);

    // Tab walks through one whole round of the window's controls; every stop must be a control the
    // user sees and can use.
    void recorrerConTab(int vueltas);

    // A Tab landing under a panel moves on by a queued Tab, one control at a time: on a slow run one pass
    // of the event loop may end halfway, so the queue is emptied until the focus stays put.
    static void asentarFoco();

    // A stop of the keyboard by the control it belongs to ("Option1(0)"); the wizard bar's buttons go by
    // their captions ("ct:&Cancelar").
    QString parada(const QWidget* w);

    // The text table or its cell editor: one stop, which Tab walks from cell to cell before it leaves it.
    bool enTablaTexto(const QWidget* w) const;
    // Where the keyboard is: the widget, or the text table. A round ends when the keyboard has left its
    // start's place and comes back to it.
    QString lugar(const QWidget* w) const;

    // The controls Tab (or Shift+Tab) stops at, from the focus round to it again; each control must let the
    // key go on.
    void vueltaConTab(QStringList& paradas, bool atras = false);

    // Step 1 of a new numeric job with one head and one page, typed only.
    void pasoUnoNumerico();

    // Rows in the recent-files list of step 4, as earlier jobs leave them.
    void agregarRecientes(int cantidad);
};
