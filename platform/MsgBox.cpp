#include "platform/MsgBox.h"

#include "core/base/AppFolders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace {

MsgBoxGuion* g_guion = nullptr;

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
    QMessageBox box(QApplication::activeWindow());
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
    for (const Boton& b : preparar(box, texto, estilo, titulo)) {
        botones << box.button(b.qt)->text();
    }
    m_mostrados.push_back({texto, estilo, titulo, botones});
    if (m_respuestas.empty()) {
        return primerBoton(estilo);
    }
    const int r = m_respuestas.front();
    m_respuestas.pop_front();
    return r;
}
