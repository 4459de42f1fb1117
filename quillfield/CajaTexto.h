#pragma once

#include "core/base/Look.h"

#include <QLineEdit>
#include <cstdint>
#include <optional>

class QuillEdit;
class QKeyEvent;

// Text1, the edited text of QuillEdit. It hands every key, mouse and focus event to the control first,
// and keeps the values of the text box that Qt has no property for (colours, border style, appearance).
class CajaTexto final : public QLineEdit {
public:
    explicit CajaTexto(QuillEdit* control);

    ColorWin colorFondo() const { return m_colorFondo; }
    void setColorFondo(ColorWin color);
    ColorWin colorTexto() const { return m_colorTexto; }
    void setColorTexto(ColorWin color);
    int borde() const { return m_borde; }
    void setBorde(int borde);
    int apariencia() const { return m_apariencia; }
    void setApariencia(int apariencia);
    // 0 means no limit of our own.
    int32_t limite() const { return m_limite; }
    void setLimite(int32_t limite);
    // Replaces the text keeping the cursor where it was, as far as the new text allows.
    void reemplazarTexto(const QString& texto);

    // The classic key code of a Qt key (0 when it has none), the Shift/Ctrl/Alt mask, and the
    // character code a key types (none for keys that type nothing).
    static int16_t CodigoTecla(int tecla, Qt::KeyboardModifiers modificadores);
    static int16_t Mayusculas(Qt::KeyboardModifiers modificadores);
    static std::optional<int16_t> CodigoCaracter(const QKeyEvent& evento);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void aplicarMarco();

    QuillEdit* m_control;
    ColorWin m_colorFondo = 0x00FFFFFF;
    ColorWin m_colorTexto = 0x80000008;
    int m_borde = 1;
    int m_apariencia = 1;
    int32_t m_limite = 0;
    bool m_trasDobleClic = false;
};
