#pragma once

#include <QIcon>
#include <QStringList>

// The small pictures of the skin's button elements, drawn by the program itself in its blue look.
namespace IconosSkin {

constexpr int kLado = 16;

// The elements that carry a picture.
const QStringList& nombres();
// The picture of an element; a null icon for a name without one.
QIcon icono(const QString& elemento);
// The same picture as an image of kLado x kLado pixels (transparent background).
QImage imagen(const QString& elemento);

} // namespace IconosSkin
