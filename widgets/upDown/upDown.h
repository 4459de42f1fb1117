#pragma once

#include "core/base/Look.h"
#include "widgets/common/ControlUsuario.h"

#include <cstdint>

class FlechaUpDown;
class QLineEdit;
class QTimer;

// A spin box for a whole number: a text box holding the number as text, with an up and a down
// arrow at its right edge. Whatever is typed is turned back into a number at once; a number outside
// the range of min and max wraps round to the other end. The value is kept as a number, read from
// the text each time the text changes.
// Not a QSpinBox: its rules (wrap-around, text kept as typed when beyond 32 bits, events) differ.
class upDown : public ControlUsuario {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(int SelStart READ SelStart WRITE setSelStart)
    Q_PROPERTY(int SelLength READ SelLength WRITE setSelLength)
    Q_PROPERTY(int32_t Value READ Value WRITE setValue)
    Q_PROPERTY(int32_t min READ min WRITE setMin)
    Q_PROPERTY(int32_t max READ max WRITE setMax)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)

public:
    explicit upDown(QWidget* parent = nullptr);

    ColorWin BackColor() const { return m_backColor; }
    void setBackColor(ColorWin color);
    ColorWin ForeColor() const { return m_foreColor; }
    void setForeColor(ColorWin color);

    // The control's own enabled flag. Setting it also colours the text box: white with the host's last
    // text colour when enabled, light grey with grey text when disabled. Hides QWidget::setEnabled on
    // purpose so hosts that hold an upDown get the colours; a box disabled through its container is
    // drawn grey too.
    bool Enabled() const;
    void setEnabled(bool habilitado);

    QFont Font() const;
    void setFont(const QFont& fuente);
    // 0 flat, 1 three-dimensional.
    int16_t Appearance() const { return m_appearance; }
    void setAppearance(int16_t apariencia);
    // 0 none (the outline in ColorBorde and flat arrows), 1 single (raised arrows); larger values
    // are ignored.
    int16_t BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int16_t estilo);
    void Refresh();
    // 0 transparent, 1 opaque.
    int16_t BackStyle() const { return m_backStyle; }
    void setBackStyle(int16_t estilo);

    QString Text() const;
    void setText(const QString& texto);
    int SelStart() const;
    void setSelStart(int inicio);
    int SelLength() const;
    void setSelLength(int largo);

    // 0 left, 1 right, 2 centre.
    int16_t Alignment() const { return m_alignment; }
    void setAlignment(int16_t alineacion);

    // One end of the range each; a value above 9999999 is ignored. The text is not touched.
    int32_t min() const { return m_min; }
    void setMin(int32_t valor);
    int32_t max() const { return m_max; }
    void setMax(int32_t valor);

    // The text as a number; 0 when it is not one or is above 9999999.
    int32_t Value() const { return m_valor; }
    // Wraps round into the range, then writes the number as text.
    void setValue(int32_t valor);
    // The value the box shows for `valor`: beyond one end of its range it wraps to the other.
    int32_t ValorAdmitido(int32_t valor) const;

    ColorWin ColorBorde() const { return m_colorBorde; }
    void setColorBorde(ColorWin color);

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bolsa) override;
    void WriteProperties(PropertyBag& bolsa) const override;

    static constexpr int32_t kLimite = 9999999;

    // The constituents, for tests.
    QLineEdit* tx() const { return m_tx; }
    FlechaUpDown* imgSup() const { return m_imgSup; }
    FlechaUpDown* imgInf() const { return m_imgInf; }
    QTimer* tarriba() const { return m_tarriba; }
    QTimer* tabajo() const { return m_tabajo; }

signals:
    void Change();
    void Click();
    void DblClick();
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    void MouseDown(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    // The container's LostFocus: the focus left the text box.
    void LostFocus();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    void tx_Change();
    static int32_t valorDe(const QString& texto);
    void paso(int64_t delta);
    void flechaPresionada(FlechaUpDown* flecha, QTimer* timer);
    void flechaSoltada(FlechaUpDown* flecha, QTimer* timer);
    void timerTick(QTimer* timer, int delta);
    bool teclaEnTexto(QKeyEvent* evento);
    bool ratonEnTexto(QMouseEvent* evento);
    void eventoRaton(QMouseEvent* evento, const QWidget* origen);
    void imagenesFlechas();
    void aplicarAlineacion();
    void colorearTexto();
    void acomodar();
    int bordePixeles() const { return m_borderStyle == 0 ? 0 : 1; }

    QLineEdit* m_tx;
    FlechaUpDown* m_imgSup;
    FlechaUpDown* m_imgInf;
    QTimer* m_tarriba;
    QTimer* m_tabajo;

    int32_t m_valor = 0;
    int32_t m_min = 0;
    int32_t m_max = kLimite;
    ColorWin m_backColor = 0x8000000Fu;
    ColorWin m_foreColor = 0x80000008u;
    ColorWin m_foreColorHabilitado = 0x80000008u; // the host's text colour, shown again on enabling
    ColorWin m_colorBorde = 0x80000003u;
    int16_t m_appearance = 0;
    int16_t m_borderStyle = 1;
    int16_t m_backStyle = 1;
    int16_t m_alignment = 0;
    bool m_clicTexto = false;
    bool m_clicSuperficie = false;
    bool m_ajustando = false;
};
