#pragma once

#include <QWidget>

// The floating window that shows the whole text of a list row cut off at the control's right edge.
// It takes no focus and lets the mouse through to the list below. It is a window of its own, so it goes by
// itself when its list is hidden (a step change), its window is left, or another window opens over it
// (a menu, a message box).
class VentanaTextoCompleto : public QWidget {
    Q_OBJECT

public:
    explicit VentanaTextoCompleto(QWidget* parent = nullptr);

    void mostrarTexto(const QString& texto, int margenSuperior);
    QString texto() const { return m_texto; }

signals:
    // The popup went, by its list's doing or by itself.
    void oculta();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString m_texto;
    int m_margenSuperior = 0;
};
