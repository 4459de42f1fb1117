/*
 * Sends input through XTest on one X connection, opened on first use and shared by every call.
 * After each input, asentar waits until the server has handled the requests and then processes Qt
 * events for a short time. A character that no key produces is mapped for the moment onto a free
 * keycode and unmapped afterwards. The waiting helpers poll Qt's event loop until a deadline. A
 * plain X window of its own is made once, kept in g_otra, and destroyed by cerrarOtraVentana or
 * cerrarConexion.
 */
#include "pantalla/EntradaReal.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cstdlib>
#include <vector>

namespace {

// Time the toolkit gets after each input to read and handle what came back.
constexpr int kAsentarMs = 30;

// Null until conexion() opens it; set back to null only by cerrarConexion().
Display* g_conexion = nullptr;
// Zero means no helper window exists at present.
Window g_otra = 0;

// Ends the process when there is no display or no XTest, so every input function can rely on both
// being there.
Display* conexion() {
    if (!g_conexion) {
        g_conexion = XOpenDisplay(nullptr);
        if (!g_conexion) {
            qFatal("EntradaReal: no X display (run under the real-display test main)");
        }
        int evento = 0;
        int error = 0;
        int mayor = 0;
        int menor = 0;
        if (!XTestQueryExtension(g_conexion, &evento, &error, &mayor, &menor)) {
            qFatal("EntradaReal: the X server has no XTest extension");
        }
    }
    return g_conexion;
}

// XSync flushes Xlib's buffer and waits until the server has handled the fake events; only then
// can the events they cause reach Qt while it processes events for 30 ms.
void asentar() {
    XSync(conexion(), False);
    EntradaReal::procesar(kAsentarMs);
}

// Gives the X button number; left and any other button go to 1.
unsigned int numeroBoton(Qt::MouseButton boton) {
    switch (boton) {
    case Qt::RightButton:
        return 3;
    case Qt::MiddleButton:
        return 2;
    default:
        return 1;
    }
}

// (-1, -1) is the header's default for "no point given" and means the centre, so that exact point
// can never be aimed at.
QPoint puntoLocal(const QWidget* widget, QPoint local) {
    return local == QPoint(-1, -1) ? widget->rect().center() : local;
}

// With CurrentTime the server handles the fake key at once, with no delay.
void teclaFisica(KeyCode codigo, bool abajo) {
    XTestFakeKeyEvent(conexion(), codigo, abajo ? True : False, CurrentTime);
}

// The modifier keys held for a key press, in press order.
std::vector<KeyCode> teclasModificadoras(Qt::KeyboardModifiers modificadores) {
    // Control, Alt, Super, Shift are pressed in that order; pulsarCon releases them in reverse.
    std::vector<KeyCode> teclas;
    const auto agregar = [&teclas](KeySym simbolo) { teclas.push_back(XKeysymToKeycode(conexion(), simbolo)); };
    if (modificadores & Qt::ControlModifier) {
        agregar(XK_Control_L);
    }
    if (modificadores & Qt::AltModifier) {
        agregar(XK_Alt_L);
    }
    if (modificadores & Qt::MetaModifier) {
        agregar(XK_Super_L);
    }
    if (modificadores & Qt::ShiftModifier) {
        agregar(XK_Shift_L);
    }
    return teclas;
}

void pulsarCon(KeyCode codigo, const std::vector<KeyCode>& modificadoras) {
    for (KeyCode m : modificadoras) {
        teclaFisica(m, true);
    }
    if (!modificadoras.empty()) {
        // A hand holds the modifier a moment before the key: the program sees it first (an Alt closes an
        // open menu and gives the keyboard back before the letter comes).
        asentar();
    }
    teclaFisica(codigo, true);
    teclaFisica(codigo, false);
    // Released in reverse of the press order, as a hand lets go.
    for (auto m = modificadoras.rbegin(); m != modificadoras.rend(); ++m) {
        teclaFisica(*m, false);
    }
}

// A keycode that the map leaves empty, for characters the map lacks.
KeyCode teclaLibre() {
    // Searches from the highest keycode down and takes the first one whose every level is
    // NoSymbol; 0 when there is none.
    Display* d = conexion();
    int menor = 0;
    int mayor = 0;
    XDisplayKeycodes(d, &menor, &mayor);
    int porTecla = 0;
    KeySym* mapa = XGetKeyboardMapping(d, static_cast<KeyCode>(menor), mayor - menor + 1, &porTecla);
    KeyCode libre = 0;
    for (int codigo = mayor; codigo >= menor && libre == 0; --codigo) {
        bool vacia = true;
        for (int i = 0; i < porTecla; ++i) {
            // The map holds porTecla symbols per keycode, starting at keycode menor.
            vacia = vacia && mapa[(codigo - menor) * porTecla + i] == NoSymbol;
        }
        if (vacia) {
            libre = static_cast<KeyCode>(codigo);
        }
    }
    XFree(mapa);
    return libre;
}

void escribirCaracter(char32_t c) {
    Display* d = conexion();
    // Latin-1 code points are their own keysyms and others use the Unicode keysym range: é
    // (U+00E9) is 0xE9, € (U+20AC) is 0x010020AC.
    const KeySym simbolo = c < 0x100 ? static_cast<KeySym>(c) : static_cast<KeySym>(0x01000000 + c);
    KeyCode codigo = XKeysymToKeycode(d, simbolo);
    if (codigo != 0) {
        // Level 2 of the key needs Shift.
        const bool conShift =
            XkbKeycodeToKeysym(d, codigo, 0, 0) != simbolo && XkbKeycodeToKeysym(d, codigo, 0, 1) == simbolo;
        pulsarCon(codigo, conShift ? teclasModificadoras(Qt::ShiftModifier) : std::vector<KeyCode>{});
        asentar();
        return;
    }
    codigo = teclaLibre();
    if (codigo == 0) {
        qWarning("EntradaReal: no spare key to type U+%04X", static_cast<unsigned>(c));
        return;
    }
    KeySym ambos[2] = {simbolo, simbolo};
    // Both levels get the symbol, so a held Shift does not change the character typed.
    XChangeKeyboardMapping(d, codigo, 2, ambos, 1);
    // The toolkit must take the new map before the key comes.
    asentar();
    // Extra time for Qt to read the mapping change; a key sent sooner could be read with the old,
    // empty map.
    EntradaReal::procesar(100);
    pulsarCon(codigo, {});
    asentar();
    KeySym nada[2] = {NoSymbol, NoSymbol};
    // The key is emptied again so that teclaLibre finds it free for the next character.
    XChangeKeyboardMapping(d, codigo, 2, nada, 1);
    asentar();
}

} // namespace

namespace EntradaReal {

void moverA(QPoint global) {
    // Screen -1 moves within the current screen; the coordinates are global.
    XTestFakeMotionEvent(conexion(), -1, global.x(), global.y(), CurrentTime);
    asentar();
}

void moverA(const QWidget* widget, QPoint local) {
    moverA(widget->mapToGlobal(local));
}

void moverAlCentro(const QWidget* widget) {
    moverA(widget, widget->rect().center());
}

QPoint posicionPuntero() {
    Display* d = conexion();
    Window raiz = 0;
    Window hijo = 0;
    int x = 0;
    int y = 0;
    int xv = 0;
    int yv = 0;
    unsigned int mascara = 0;
    // Coordinates relative to the root window, that is, global ones.
    XQueryPointer(d, DefaultRootWindow(d), &raiz, &hijo, &x, &y, &xv, &yv, &mascara);
    return QPoint(x, y);
}

void pulsarBoton(Qt::MouseButton boton) {
    XTestFakeButtonEvent(conexion(), numeroBoton(boton), True, CurrentTime);
    asentar();
}

void soltarBoton(Qt::MouseButton boton) {
    XTestFakeButtonEvent(conexion(), numeroBoton(boton), False, CurrentTime);
    asentar();
}

// Press and release go out together, followed by a single asentar.
void clic(Qt::MouseButton boton) {
    XTestFakeButtonEvent(conexion(), numeroBoton(boton), True, CurrentTime);
    XTestFakeButtonEvent(conexion(), numeroBoton(boton), False, CurrentTime);
    asentar();
}

void dobleClic(Qt::MouseButton boton) {
    // Both clicks in one go, well inside the double-click time.
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(conexion(), numeroBoton(boton), True, CurrentTime);
        XTestFakeButtonEvent(conexion(), numeroBoton(boton), False, CurrentTime);
    }
    asentar();
}

void rueda(int pasos) {
    // The server's buttons 4 and 5 are the wheel's notches away from and towards the user.
    const unsigned int boton = pasos < 0 ? 4 : 5;
    for (int i = 0; i < std::abs(pasos); ++i) {
        XTestFakeButtonEvent(conexion(), boton, True, CurrentTime);
        XTestFakeButtonEvent(conexion(), boton, False, CurrentTime);
    }
    asentar();
}

void clicEn(const QWidget* widget, QPoint local, Qt::MouseButton boton) {
    moverA(widget, puntoLocal(widget, local));
    clic(boton);
}

void dobleClicEn(const QWidget* widget, QPoint local) {
    moverA(widget, puntoLocal(widget, local));
    dobleClic();
}

void tecla(unsigned long keysym, Qt::KeyboardModifiers modificadores) {
    const KeyCode codigo = XKeysymToKeycode(conexion(), keysym);
    // A keysym the map has no key for is reported and nothing is sent.
    if (codigo == 0) {
        qWarning("EntradaReal: no key for keysym 0x%lx", keysym);
        return;
    }
    pulsarCon(codigo, teclasModificadoras(modificadores));
    asentar();
}

void escribir(const QString& texto) {
    // toUcs4 keeps a character outside the BMP whole, instead of sending its two surrogate halves.
    for (const char32_t c : texto.toUcs4()) {
        escribirCaracter(c);
    }
}

// Each round processes events for up to 5 ms and sleeps 2 ms; after the deadline the condition is
// checked once more, so a change made in the last round still counts.
bool esperarHasta(const std::function<bool()>& condicion, int milisegundos) {
    const QDeadlineTimer limite(milisegundos);
    while (!condicion()) {
        if (limite.hasExpired()) {
            return condicion();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

// A do-while: even 0 ms processes events for one round.
void procesar(int milisegundos) {
    const QDeadlineTimer limite(milisegundos);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    } while (!limite.hasExpired());
}

bool mostrarActiva(QWidget* ventana, int milisegundos) {
    if (ventana->isHidden()) {
        ventana->show();
    }
    const QDeadlineTimer limite(milisegundos);
    // The three waits below share the single deadline through restante.
    const auto restante = [&limite] { return static_cast<int>(std::max<qint64>(0, limite.remainingTime())); };
    if (!esperarHasta([ventana] { return ventana->windowHandle() && ventana->windowHandle()->isExposed(); },
                      restante())) {
        return false;
    }
    // Activation is first awaited for at most a second; only then are raise and activateWindow
    // asked for, and the rest of the time is waited.
    if (!esperarHasta([ventana] { return ventana->isActiveWindow(); }, std::min(1000, restante()))) {
        ventana->raise();
        ventana->activateWindow();
        if (!esperarHasta([ventana] { return ventana->isActiveWindow(); }, restante())) {
            return false;
        }
    }
    // The window manager may still move the frame: wait until the place holds for a while.
    QPoint antes = ventana->mapToGlobal(QPoint(0, 0));
    int quieta = 0;
    while (quieta < 5 && restante() > 0) {
        procesar(20);
        const QPoint ahora = ventana->mapToGlobal(QPoint(0, 0));
        // Counts consecutive 20 ms rounds without a move; five in a row, about 100 ms, count as
        // settled, and false is returned if time ends first.
        quieta = ahora == antes ? quieta + 1 : 0;
        antes = ahora;
    }
    return quieta >= 5;
}

bool activarOtraVentana(int milisegundos) {
    Display* d = conexion();
    if (g_otra == 0) {
        // Made once at 200×150 with a white background and kept for later calls.
        g_otra = XCreateSimpleWindow(d, DefaultRootWindow(d), 40, 40, 200, 150, 0, 0, 0xFFFFFF);
        XStoreName(d, g_otra, "otra");
        XMapRaised(d, g_otra);
        XSync(d, False);
    }
    const auto tieneFoco = [d] {
        Window foco = 0;
        int vuelta = 0;
        XGetInputFocus(d, &foco, &vuelta);
        return foco == g_otra;
    };
    const QDeadlineTimer limite(milisegundos);
    while (!limite.hasExpired()) {
        // Asked as a pager asks: the window manager activates it.
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = g_otra;
        e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = 2; // from a pager
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XSync(d, False);
        // Success needs both: the X focus is on the helper window and Qt sees none of its windows
        // active; otherwise the request is sent again every 200 ms until the deadline.
        if (esperarHasta([&] { return tieneFoco() && QApplication::activeWindow() == nullptr; }, 200)) {
            return true;
        }
    }
    return false;
}

void cerrarOtraVentana() {
    if (g_otra != 0) {
        XDestroyWindow(conexion(), g_otra);
        // Reset so that the next activarOtraVentana() makes a new window.
        g_otra = 0;
        asentar();
    }
}

void cerrarConexion() {
    if (g_conexion) {
        // The window is destroyed while the connection it belongs to is still open.
        if (g_otra != 0) {
            XDestroyWindow(g_conexion, g_otra);
            g_otra = 0;
        }
        XCloseDisplay(g_conexion);
        g_conexion = nullptr;
    }
}

} // namespace EntradaReal
