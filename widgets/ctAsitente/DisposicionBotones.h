#pragma once

#include <QRectF>

// Where the wizard bar puts its buttons, in twips, for an inner size and a button style. Next, Back,
// Finish and Cancel are 1155 x 375 and Help 2355 x 375; the separator line runs along the top.
struct DisposicionBotones {
    QRectF siguiente;
    QRectF cancelar;
    QRectF anterior;
    QRectF final;
    QRectF ayuda;
    QRectF linea;
};

constexpr double kAnchoBoton = 1155;
constexpr double kAnchoAyuda = 2355;
constexpr double kAltoBoton = 375;
constexpr double kAltoLinea = 30;

// Style 0 puts Finish and Next in one place (the one in front is seen); any other style puts Finish
// between Next and Cancel.
DisposicionBotones disponerBotones(double ancho, double alto, int estilo);
