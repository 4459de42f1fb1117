/*
 * Works out the wizard bar's button rectangles, in twips, right to left from the Cancel button.
 * For a 9615 x 570 bar with style 1, the top is 570-375-100 = 95, and the left edges are Cancel
 * 8310, Finish 7055, Next 5800 and Back 4615. Help sits at 200.
 */
#include "widgets/ctAsitente/DisposicionBotones.h"

DisposicionBotones disponerBotones(double ancho, double alto, int estilo) {
    DisposicionBotones d;
    d.linea = QRectF(0, 0, ancho, kAltoLinea);
    const double arriba = alto - kAltoBoton - 100;
    d.cancelar = QRectF(ancho - kAnchoBoton - 150, arriba, kAnchoBoton, kAltoBoton);
    if (estilo == 0) {
        // With style 0, Next and Finish share 7055, so Back moves to 5870.
        d.siguiente = QRectF(d.cancelar.left() - kAnchoBoton - 100, arriba, kAnchoBoton, kAltoBoton);
        d.final = d.siguiente;
    } else {
        d.final = QRectF(d.cancelar.left() - kAnchoBoton - 100, arriba, kAnchoBoton, kAltoBoton);
        d.siguiente = QRectF(d.final.left() - kAnchoBoton - 100, arriba, kAnchoBoton, kAltoBoton);
    }
    d.anterior = QRectF(d.siguiente.left() - kAnchoBoton - 30, arriba, kAnchoBoton, kAltoBoton);
    d.ayuda = QRectF(200, arriba, kAnchoAyuda, kAltoBoton);
    return d;
}
