#pragma once

#include "widgets/common/ControlUsuario.h"

#include <QList>
#include <QPixmap>
#include <cstdint>

// An ordered store of pictures for other controls, numbered from 0. Its pictures come with the
// window's design; at run time it draws nothing. Several members are commands in the form of
// properties: their get gives a fixed neutral value and setting them acts.
class McImageList : public ControlUsuario {
    Q_OBJECT
    Q_PROPERTY(int32_t ImageCount READ ImageCount)
    Q_PROPERTY(int32_t CurrentImage READ CurrentImage WRITE setCurrentImage)
    Q_PROPERTY(QPixmap Image READ Image WRITE setImage)

public:
    explicit McImageList(QWidget* parent = nullptr);

    // The picture at a position; a null picture outside the list.
    QPixmap ListImages(int32_t indice) const;
    // Replaces the picture at a position; outside the list it raises "Subscript out of range".
    void setListImages(int32_t indice, const QPixmap& imagen);
    int32_t ImageCount() const { return static_cast<int32_t>(m_imagenes.size()); }

    QPixmap Image() const { return ListImages(m_actual); }
    void setImage(const QPixmap& imagen);
    int32_t CurrentImage() const { return m_actual; }
    // Clamped into the list: -1 on an empty list.
    void setCurrentImage(int32_t indice);

    QPixmap AddNewImage() const { return QPixmap(); }
    // Appends a picture; it becomes the current one.
    void setAddNewImage(const QPixmap& imagen);
    int32_t RemoveImage() const { return 0; }
    // Any value but 0 removes the current picture.
    void setRemoveImage(int32_t valor);
    int32_t MoveImageTo() const { return -1; }
    // Swaps the current picture with the one at the position (the last one when beyond the list).
    void setMoveImageTo(int32_t posicion);

    // Moves the current position one step with wrap-around and returns the new current picture.
    QPixmap CyclePic(bool blnUp);

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bolsa) override;
    void WriteProperties(PropertyBag& bolsa) const override;

    // The design view (pictures side by side, the current one framed) is drawn only in design mode.
    bool modoDiseno() const { return m_modoDiseno; }
    void setModoDiseno(bool diseno);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void redibujar();

    QList<QPixmap> m_imagenes;
    int32_t m_actual = 0;
    bool m_modoDiseno = false;
};
