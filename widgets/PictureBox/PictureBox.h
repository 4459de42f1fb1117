#pragma once

#include "core/base/Look.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

class QPainter;

// A drawing panel with a persistent image: what is drawn stays until the back colour changes, which
// clears the image to that colour and the background picture. Its drawing calls follow the Windows
// rules the look code relies on: a line leaves out its end point, a rectangle's outline leaves out its
// right and bottom edge, and the pen, brush and text colour always follow the panel's settings.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)

public:
    enum class Escala { Twips = 1, Pixeles = 3 };
    static constexpr int kTwipsPorPixel = 15;

    explicit PictureBox(QWidget* parent = nullptr);

    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    ColorWin BackColor() const { return m_backColor; }
    void setBackColor(ColorWin color);
    ColorWin ForeColor() const { return m_foreColor; }
    void setForeColor(ColorWin color) { m_foreColor = color; }
    ColorWin FillColor() const { return m_fillColor; }
    void setFillColor(ColorWin color) { m_fillColor = color; }
    // Brush mode: hollow draws outlines only, solid fills with FillColor.
    bool FillHueco() const { return m_fillHueco; }
    void setFillHueco(bool hueco) { m_fillHueco = hueco; }

    Escala ScaleMode() const { return m_escala; }
    void setScaleMode(Escala escala) { m_escala = escala; }
    // Inner size in the current scale unit.
    double ScaleWidth() const;
    double ScaleHeight() const;

    const QImage& Picture() const { return m_picture; }
    void setPicture(const QImage& picture);

    // The persistent image (the panel's device context surface), at the screen's pixel ratio.
    const QImage& imagen() const;
    // The colour at a point in the panel's own pixels.
    QColor pixel(int x, int y) const;
    // Screen pixels per panel pixel, the ratio the image is kept at.
    qreal escalaPantalla() const;

    // Device-context drawing in pixels.
    void MoveToEx(int x, int y) { m_posicion = QPoint(x, y); }
    // A line from the current position in the given pen colour; the end point is not drawn and
    // becomes the current position.
    void LineTo(int x, int y, ColorWin pen);
    // In the panel's fore colour.
    void LineTo(int x, int y) { LineTo(x, y, m_foreColor); }
    // RoundRect in the fore colour pen and the panel's brush; covers left..right-1, top..bottom-1.
    void RoundRect(int left, int top, int right, int bottom, int anchoElipse, int altoElipse);
    // Single-line text, vertically centred in the rectangle, in the fore colour, no background box.
    void DrawText(const QString& texto, const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void limpiar() const;
    // A hidden widget gets its resize event only when shown: the image follows the size at every use.
    void ajustarImagen() const;

    QString m_tag;
    ColorWin m_backColor;
    ColorWin m_foreColor = 0;
    ColorWin m_fillColor = 0;
    bool m_fillHueco = true;
    Escala m_escala = Escala::Pixeles;
    mutable QImage m_imagen;
    QImage m_picture;
    QPoint m_posicion;
};
