#pragma once

#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>

class QWidget;

// Input as a user gives it: every call goes through the X server (the XTest extension) on the private display
// that the real-display test main started, so the toolkit sees the platform's own event order, focus reasons
// and pointer crossings. Points are a widget's own coordinates or global ones (a screen at scale 1).
// Each call returns once the server has taken the input and the events that came back have been processed;
// use esperarHasta() for effects that take longer.
//
//   EntradaReal::dobleClicEn(lista, punto);
//   EXPECT_TRUE(EntradaReal::esperarHasta([&] { return caja->isEnabled(); }));
namespace EntradaReal {

// Pointer.
void moverA(QPoint global);
void moverA(const QWidget* widget, QPoint local);
void moverAlCentro(const QWidget* widget);
QPoint posicionPuntero();

// Buttons, at the pointer's place.
void pulsarBoton(Qt::MouseButton boton = Qt::LeftButton);
void soltarBoton(Qt::MouseButton boton = Qt::LeftButton);
void clic(Qt::MouseButton boton = Qt::LeftButton);
void dobleClic(Qt::MouseButton boton = Qt::LeftButton);
// Turns the wheel at the pointer's place, `pasos` notches towards the user (negative: away).
void rueda(int pasos);
// Moves to the point (the centre when none is given), then clicks.
void clicEn(const QWidget* widget, QPoint local = QPoint(-1, -1), Qt::MouseButton boton = Qt::LeftButton);
void dobleClicEn(const QWidget* widget, QPoint local = QPoint(-1, -1));

// Keyboard, to the window that has the X input focus. `keysym` as in <X11/keysymdef.h> (XK_Return, XK_a,
// XK_F4 ...); the modifiers are held around it (Qt::MetaModifier is the Super key).
void tecla(unsigned long keysym, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
// Types each character of the text; one that the keyboard map lacks is mapped for the moment onto a spare key.
void escribir(const QString& texto);

// Waits, processing the toolkit's events, until `condicion` holds (true) or the time is up (false).
bool esperarHasta(const std::function<bool()>& condicion, int milisegundos = 5000);
// Processes the toolkit's events for that long: for checks that something did NOT happen.
void procesar(int milisegundos);

// Shows the window if hidden and waits until the window manager has mapped and activated it and its place
// has settled. False when that did not happen in time.
bool mostrarActiva(QWidget* ventana, int milisegundos = 10000);

// Gives the X input focus to another client's window of its own (a plain X window created, mapped and
// activated through the window manager), as switching to another program does; then closes it again with
// cerrarOtraVentana(), which leaves the focus to whatever the window manager chooses.
bool activarOtraVentana(int milisegundos = 5000);
void cerrarOtraVentana();

// Closes this process's connection to the server; the test main calls it before ending the server.
void cerrarConexion();

} // namespace EntradaReal
