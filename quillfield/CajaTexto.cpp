/*
 * A QLineEdit that hands its keyboard, mouse, focus and context-menu events to the owning
 * QuillEdit's Text1_* handlers and keeps the colours, border, appearance and length limit the
 * control exposes. Positions reach the handlers in twips and keys as classic key and character
 * codes. A key press goes first to KeyDown, then to KeyPress with a code the handler may change: 0
 * drops the key, the same code lets QLineEdit type it, and another code is typed in its place.
 * Every handler may destroy the box, so a QPointer is checked after each call before the widget is
 * touched again. m_trasDobleClic keeps the release that ends a double click from also raising
 * Click.
 */
#include "quillfield/CajaTexto.h"
#include "platform/ColorQt.h"
#include "platform/FocoEntreControles.h"

#include "core/base/CodigosTecla.h"
#include "core/base/Windows1252.h"
#include "quillfield/QuillEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Mouse positions are multiplied by this before they reach the handlers, so a point 10 pixels in
// arrives as 150 twips.
constexpr int kTwipsPorPixel = 15;
// QLineEdit's own limit, which stands for "no limit".
constexpr int kSinLimite = 32767;

// Keeps only the three low bits of Qt's button mask (left 1, right 2, middle 4), so left and right
// held together give 3 and any other button is dropped.
int16_t botones(Qt::MouseButtons b) {
    return static_cast<int16_t>(b.toInt() & 7);
}

} // namespace

CajaTexto::CajaTexto(QuillEdit* control) : QLineEdit(control), m_control(control) {
    setMouseTracking(true);
    // Pushes the member defaults into the palette, so the box starts with the colours its getters
    // report.
    setColorFondo(m_colorFondo);
    setColorTexto(m_colorTexto);
}

void CajaTexto::setColorFondo(ColorWin color) {
    m_colorFondo = color;
    QPalette p = palette();
    p.setColor(QPalette::Base, aQColor(color));
    setPalette(p);
}

void CajaTexto::setColorTexto(ColorWin color) {
    m_colorTexto = color;
    QPalette p = palette();
    p.setColor(QPalette::Text, aQColor(color));
    setPalette(p);
}

void CajaTexto::setBorde(int borde) {
    m_borde = borde;
    aplicarMarco();
}

void CajaTexto::setApariencia(int apariencia) {
    m_apariencia = apariencia;
    aplicarMarco();
}

void CajaTexto::setLimite(int32_t limite) {
    m_limite = limite;
    // Both 0 and anything above 32767 become QLineEdit's 32767; m_limite keeps the raw value, so
    // after setLimite(50000) limite() still answers 50000.
    setMaxLength(limite == 0 || limite > kSinLimite ? kSinLimite : limite);
}

void CajaTexto::aplicarMarco() {
    // A sunken frame for the 3D look; the flat look draws a single line in paintEvent.
    setFrame(m_borde != 0 && m_apariencia != 0);
    update();
}

void CajaTexto::reemplazarTexto(const QString& texto) {
    const int cursor = cursorPosition();
    setText(texto);
    // Clamps the old cursor to the new length: a cursor at 8 over a new 5-character text lands at
    // 5.
    setCursorPosition(qMin(cursor, static_cast<int>(texto.size())));
}

int16_t CajaTexto::CodigoTecla(int tecla, Qt::KeyboardModifiers modificadores) {
    return static_cast<int16_t>(CodigoTeclaVirtual(tecla, modificadores));
}

int16_t CajaTexto::Mayusculas(Qt::KeyboardModifiers modificadores) {
    return static_cast<int16_t>(EstadoShiftClasico(modificadores));
}

// Ctrl without Alt maps letters to 1 to 26 (Ctrl+C gives 3) and types nothing else; Ctrl with Alt
// falls through to the ordinary text path. The text must be printable, neither below 32 nor 127,
// and its first character must encode to exactly one Windows-1252 byte, so characters outside that
// code page yield none.
std::optional<int16_t> CajaTexto::CodigoCaracter(const QKeyEvent& evento) {
    const int tecla = evento.key();
    const Qt::KeyboardModifiers mod = evento.modifiers();
    // Tab moves the focus; it types nothing.
    if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) {
        return std::nullopt;
    }
    if ((mod & Qt::ControlModifier) && !(mod & Qt::AltModifier)) {
        if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) {
            return static_cast<int16_t>(tecla - Qt::Key_A + 1);
        }
        return std::nullopt;
    }
    switch (tecla) {
    case Qt::Key_Backspace:
        return int16_t{8};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return int16_t{13};
    case Qt::Key_Escape:
        return int16_t{27};
    default:
        break;
    }
    const QString texto = evento.text();
    if (texto.isEmpty() || texto.at(0).unicode() < 32 || texto.at(0).unicode() == 127) {
        return std::nullopt;
    }
    const QByteArray b = codificarWindows1252(texto.left(1));
    if (b.size() != 1) {
        return std::nullopt;
    }
    return static_cast<int16_t>(static_cast<unsigned char>(b.at(0)));
}

void CajaTexto::keyPressEvent(QKeyEvent* evento) {
    // Any handler called below may destroy this box; vivo turns null if it does.
    QPointer<CajaTexto> vivo(this);
    const int16_t codigo = CodigoTecla(evento->key(), evento->modifiers());
    // Keys without a classic code raise no KeyDown but may still type.
    if (codigo != 0) {
        m_control->Text1_KeyDown(codigo, Mayusculas(evento->modifiers()));
        if (!vivo) {
            return;
        }
    }
    const std::optional<int16_t> caracter = CodigoCaracter(*evento);
    if (!caracter) {
        // Keys that type nothing, such as arrows, get QLineEdit's ordinary handling.
        QLineEdit::keyPressEvent(evento);
        return;
    }
    int16_t KeyAscii = *caracter;
    m_control->Text1_KeyPress(KeyAscii);
    if (!vivo) {
        return;
    }
    // Accepted before the checks below, so a dropped key does not travel on to the parent.
    evento->accept();
    if (KeyAscii == 0) {
        return;
    }
    if (KeyAscii == *caracter) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    // The host or a filter changed the key: type the new character instead.
    if (KeyAscii == 8) {
        if (!isReadOnly()) {
            backspace();
        }
        return;
    }
    // Other control codes produced by a handler are swallowed.
    if (KeyAscii < 32) {
        return;
    }
    // A synthetic event carrying only the new text makes QLineEdit insert it: a handler that turns
    // 97 into 65 types "A" instead of "a".
    const QString texto = decodificarWindows1252(QByteArray(1, static_cast<char>(KeyAscii & 0xFF)));
    QKeyEvent cambiado(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, texto);
    QLineEdit::keyPressEvent(&cambiado);
}

void CajaTexto::keyReleaseEvent(QKeyEvent* evento) {
    const int16_t codigo = CodigoTecla(evento->key(), evento->modifiers());
    if (codigo != 0) {
        QPointer<CajaTexto> vivo(this);
        m_control->Text1_KeyUp(codigo, Mayusculas(evento->modifiers()));
        if (!vivo) {
            return;
        }
    }
    QLineEdit::keyReleaseEvent(evento);
}

void CajaTexto::mousePressEvent(QMouseEvent* evento) {
    QPointer<CajaTexto> vivo(this);
    const QPointF p = evento->position() * kTwipsPorPixel;
    // Cleared on every press, so the flag only ever covers the release that follows a double
    // click.
    m_trasDobleClic = false;
    m_control->Text1_MouseDown(botones(evento->button()), Mayusculas(evento->modifiers()), static_cast<float>(p.x()),
                               static_cast<float>(p.y()));
    if (vivo) {
        QLineEdit::mousePressEvent(evento);
    }
}

void CajaTexto::mouseMoveEvent(QMouseEvent* evento) {
    QPointer<CajaTexto> vivo(this);
    const QPointF p = evento->position() * kTwipsPorPixel;
    m_control->Text1_MouseMove(botones(evento->buttons()), Mayusculas(evento->modifiers()), static_cast<float>(p.x()),
                               static_cast<float>(p.y()));
    if (vivo) {
        QLineEdit::mouseMoveEvent(evento);
    }
}

void CajaTexto::mouseReleaseEvent(QMouseEvent* evento) {
    QPointer<CajaTexto> vivo(this);
    // The release is handled by QLineEdit before MouseUp and Click are raised.
    QLineEdit::mouseReleaseEvent(evento);
    const QPointF p = evento->position() * kTwipsPorPixel;
    m_control->Text1_MouseUp(botones(evento->button()), Mayusculas(evento->modifiers()), static_cast<float>(p.x()),
                             static_cast<float>(p.y()));
    if (!vivo) {
        return;
    }
    // A click is a left press and release over the box; the release that ends a double click is none.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()) && !m_trasDobleClic) {
        m_control->Text1_Click();
    }
    // Checked again because Text1_Click may also destroy the box.
    if (vivo) {
        m_trasDobleClic = false;
    }
}

void CajaTexto::mouseDoubleClickEvent(QMouseEvent* evento) {
    QLineEdit::mouseDoubleClickEvent(evento);
    if (evento->button() == Qt::LeftButton) {
        // Set before DblClick is raised, so the release that follows raises no Click.
        m_trasDobleClic = true;
        m_control->Text1_DblClick();
    }
}

void CajaTexto::focusInEvent(QFocusEvent* evento) {
    QLineEdit::focusInEvent(evento);
    // GotFocus and LostFocus are raised only for the focus reasons FocoEntreControles accepts.
    if (FocoEntreControles(evento->reason())) {
        m_control->Text1_GotFocus();
    }
}

void CajaTexto::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
    if (FocoEntreControles(evento->reason())) {
        m_control->Text1_LostFocus();
    }
}

void CajaTexto::contextMenuEvent(QContextMenuEvent* evento) {
    // The control's handler runs before QLineEdit shows its own menu.
    m_control->Text1_MenuContextual();
    QLineEdit::contextMenuEvent(evento);
}

void CajaTexto::paintEvent(QPaintEvent* evento) {
    QLineEdit::paintEvent(evento);
    // The one-pixel rectangle is shrunk by one on the right and bottom so those edges fall inside
    // the widget.
    if (m_borde != 0 && m_apariencia == 0) {
        QPainter p(this);
        p.setPen(aQColor(0x80000006));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
