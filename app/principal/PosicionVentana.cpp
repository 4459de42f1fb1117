/*
 * Saves and restores the window's place in the program's "Settings", in twips at a fixed 15 per
 * pixel, under keys prefixed with the window's object name. GuardarPosicion writes left, top,
 * height and width; RestaurarPosicion reads back only left and top.
 */
#include "app/principal/PosicionVentana.h"

#include "core/base/AppFolders.h"
#include "core/base/Numeros.h"
#include "platform/Registro.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kTwipsPorPixel = 15;

int32_t leerTwips(const QString& clave) {
    const QString v = GetSetting(TituloPrograma(), QStringLiteral("Settings"), clave, QStringLiteral("1000"));
    try {
        return CLng(v);
    } catch (...) {
        return 1000; // a damaged value must not keep the window from opening
    }
}

} // namespace

void GuardarPosicion(QWidget* ventana) {
    const QString n = ventana->objectName();
    const QString app = TituloPrograma();
    const QString sec = QStringLiteral("Settings");
    const QRect g = ventana->frameGeometry();
    SaveSetting(app, sec, n + QStringLiteral("-MainLeft"), QString::number(g.x() * kTwipsPorPixel));
    SaveSetting(app, sec, n + QStringLiteral("-MainTop"), QString::number(g.y() * kTwipsPorPixel));
    SaveSetting(app, sec, n + QStringLiteral("-MainHeight"), QString::number(g.height() * kTwipsPorPixel));
    SaveSetting(app, sec, n + QStringLiteral("-MainWidth"), QString::number(g.width() * kTwipsPorPixel));
}

void RestaurarPosicion(QWidget* ventana) {
    const QString n = ventana->objectName();
    int32_t izquierda = leerTwips(n + QStringLiteral("-MainLeft"));
    int32_t arriba = leerTwips(n + QStringLiteral("-MainTop"));
    // Without a screen, a 1024 x 768 size is assumed.
    QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    const QSize tam = pantalla ? pantalla->geometry().size() : QSize(1024, 768);
    // A start past half the screen is reset to 0. On a 1920-pixel-wide screen, half is 1920*15/2 =
    // 14400 twips, so a saved left of 15000 becomes 0.
    if (tam.width() * kTwipsPorPixel / 2 < izquierda) {
        izquierda = 0;
    }
    if (tam.height() * kTwipsPorPixel / 2 < arriba) {
        arriba = 0;
    }
    // Integer division: the default 1000 twips becomes 66 pixels.
    ventana->move(izquierda / kTwipsPorPixel, arriba / kTwipsPorPixel);
}
