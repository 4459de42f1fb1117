#include "platform/MsgBox.h"

#include "core/base/AppFolders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

MsgBoxGuion* g_guion = nullptr;

// The last of the program's windows that had the focus.
QPointer<QWidget>& ultimaActiva() {
    static QPointer<QWidget> ventana;
    return ventana;
}

bool ventanaNormal(const QWidget* w) {
    if (!w || !w->isVisible()) {
        return false;
    }
    const Qt::WindowType tipo = w->windowType();
    return tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Sheet;
}

void seguirVentanaActiva() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) {
        return;
    }
    QObject::connect(app, &QApplication::focusChanged, app, [](QWidget*, QWidget* ahora) {
        if (ahora && ventanaNormal(ahora->window())) {
            ultimaActiva() = ahora->window();
        }
    });
}
Q_COREAPP_STARTUP_FUNCTION(seguirVentanaActiva)

// The window that asks: the active one. Right after a file dialog closes, or while another program has the
// focus, none is active: then the last one that was, or else the only one showing.
QWidget* ventanaQuePregunta() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* activa = QApplication::activeWindow(); ventanaNormal(activa)) {
        return activa;
    }
    if (ventanaNormal(ultimaActiva())) {
        return ultimaActiva();
    }
    QWidget* unica = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (ventanaNormal(w)) {
            if (unica) {
                return nullptr;
            }
            unica = w;
        }
    }
    return unica;
}

int primerBoton(int estilo) {
    switch (estilo & 7) {
    case vbAbortRetryIgnore:
        return vbAbort;
    case vbYesNoCancel:
    case vbYesNo:
        return vbYes;
    case vbRetryCancel:
        return vbRetry;
    default:
        return vbOK;
    }
}

struct Boton {
    QMessageBox::StandardButton qt;
    int respuesta;
};

// Sets the box up as it is shown; returns its buttons in order.
std::vector<Boton> preparar(QMessageBox& box, const QString& texto, int estilo, const QString& titulo) {
    box.setWindowTitle(titulo);
    box.setText(texto);
    switch (estilo & 0x70) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    std::vector<Boton> botones;
    switch (estilo & 7) {
    case vbOKCancel:
        botones = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbAbortRetryIgnore:
        botones = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        botones = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo:
        botones = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        break;
    case vbRetryCancel:
        botones = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        break;
    default:
        botones = {{QMessageBox::Ok, vbOK}};
        break;
    }
    QMessageBox::StandardButtons conjunto;
    for (const Boton& b : botones) {
        conjunto |= b.qt;
    }
    box.setStandardButtons(conjunto);
    const size_t porDefecto = (estilo & vbDefaultButton3) ? 2 : (estilo & vbDefaultButton2) ? 1 : 0;
    if (porDefecto < botones.size()) {
        box.setDefaultButton(botones[porDefecto].qt);
    }
    return botones;
}

int mostrarReal(const QString& texto, int estilo, const QString& titulo) {
    // Parented, the box is centred on the window that asks instead of on the screen.
    QMessageBox box(ventanaQuePregunta());
    const std::vector<Boton> botones = preparar(box, texto, estilo, titulo);
    const QMessageBox::StandardButtons conjunto = box.standardButtons();
    const auto pulsado = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const Boton& b : botones) {
        if (b.qt == pulsado) {
            return b.respuesta;
        }
    }
    // Closing the box counts as Cancel where there is one, else as its only button.
    return (conjunto & QMessageBox::Cancel) ? vbCancel : botones.back().respuesta;
}

} // namespace

int MsgBox(const QString& texto, int estilo, const QString& titulo) {
    const QString t = titulo.isEmpty() ? TituloPrograma() : titulo;
    if (g_guion) {
        return g_guion->mostrar(texto, estilo, t);
    }
    return mostrarReal(texto, estilo, t);
}

MsgBoxGuion::MsgBoxGuion() : m_anterior(g_guion) {
    g_guion = this;
}

MsgBoxGuion::~MsgBoxGuion() {
    g_guion = m_anterior;
}

int MsgBoxGuion::mostrar(const QString& texto, int estilo, const QString& titulo) {
    // The captions the buttons would show, in the toolkit's language of the moment.
    QMessageBox box;
    QStringList botones;
    int predeterminado = 0;
    for (const Boton& b : preparar(box, texto, estilo, titulo)) {
        botones << box.button(b.qt)->text();
        if (box.defaultButton() == box.button(b.qt)) {
            predeterminado = b.respuesta;
        }
    }
    m_mostrados.push_back({texto, estilo, titulo, botones, predeterminado});
    if (m_respuestas.empty()) {
        return m_regla ? m_regla(m_mostrados.back()) : primerBoton(estilo);
    }
    // Taken off the queue first: a box shown while this one is open answers from the rest.
    const std::function<int()> respuesta = std::move(m_respuestas.front());
    m_respuestas.pop_front();
    return respuesta();
}
