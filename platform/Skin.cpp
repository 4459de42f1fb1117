#include "platform/Skin.h"

#include "platform/IconosSkin.h"

#include <QAbstractButton>
#include <QPalette>
#include <QWidget>

namespace {

Skin::Observador& observador() {
    static Skin::Observador o;
    return o;
}

void avisar(QWidget* ventana, const QString& elemento) {
    if (observador()) {
        observador()(ventana, elemento);
    }
}

// The program's blue look, the same three blues the windows paint their panels with.
const QColor kClaro(196, 224, 255);
const QColor kMedio(132, 182, 238);
const QColor kOscuro(18, 65, 113);

// The style sheet replaces the native frame and with it the focus mark: a button with the keyboard's focus
// gets a frame twice as thick, its padding one pixel less so the caption does not move. The desktop style's
// own focus mark is off (outline): it washes the face with a pale tint, and the focused button looked disabled.
QString estiloBoton(bool azul) {
    if (azul) {
        return QStringLiteral(
            "QAbstractButton { color: white; border: 1px solid #124171; border-radius: 3px; padding: 1px 2px; outline: "
            "none;"
            " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #84b6ee, stop:1 #2d5f96); }"
            "QAbstractButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a4cbf5,"
            " stop:1 #3a70aa); }"
            "QAbstractButton:pressed { background: #124171; }"
            "QAbstractButton:focus { border: 2px solid #ffffff; padding: 0px 1px; }"
            "QAbstractButton:disabled { color: #d0d0d0; border-color: #8aa0b8; background: #9fb3c8; }");
    }
    return QStringLiteral("QAbstractButton { color: #124171; border: 1px solid #124171; border-radius: 3px; padding: "
                          "2px 4px; outline: none;"
                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #c4e0ff); }"
                          "QAbstractButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff,"
                          " stop:1 #84b6ee); }"
                          "QAbstractButton:pressed { background: #84b6ee; }"
                          "QAbstractButton:focus { border: 2px solid #124171; padding: 1px 3px; }"
                          "QAbstractButton:disabled { color: #8c8c8c; border-color: #a8b8c8; background: #eef2f6; }");
}

} // namespace

const QStringList& Skin::elementos() {
    static const QStringList nombres = [] {
        QStringList n = IconosSkin::nombres();
        n << QStringLiteral("BotonAzul") << QStringLiteral("FreeForm");
        return n;
    }();
    return nombres;
}

bool Skin::tieneElemento(const QString& elemento) {
    return elementos().contains(elemento);
}

void Skin::ApplySkin(QWidget* ventana) {
    if (!ventana) {
        return;
    }
    QPalette paleta = ventana->palette();
    paleta.setColor(QPalette::Window, QColor(236, 244, 255));
    paleta.setColor(QPalette::Button, kClaro);
    paleta.setColor(QPalette::Highlight, kMedio);
    paleta.setColor(QPalette::HighlightedText, kOscuro);
    paleta.setColor(QPalette::Link, kOscuro);
    ventana->setPalette(paleta);
    ventana->setProperty("Skin", true);
    avisar(ventana, QString());
}

void Skin::ApplySkinByName(QWidget* ventana, const QString& elemento) {
    if (!ventana) {
        return;
    }
    avisar(ventana, elemento);
    if (!tieneElemento(elemento)) {
        return;
    }
    ventana->setProperty("SkinElemento", elemento);
    auto* boton = qobject_cast<QAbstractButton*>(ventana);
    if (!boton) {
        return;
    }
    const bool azul = elemento == QStringLiteral("BotonAzul");
    boton->setStyleSheet(estiloBoton(azul));
    if (azul) {
        return;
    }
    boton->setIcon(IconosSkin::icono(elemento));
    boton->setIconSize(QSize(IconosSkin::kLado, IconosSkin::kLado));
    // A picture button too narrow for picture and caption shows its picture only, as a skinned
    // picture button does.
    const int necesario = boton->fontMetrics().horizontalAdvance(boton->text()) + IconosSkin::kLado + 14;
    if (!boton->text().isEmpty() && necesario > boton->width()) {
        boton->setToolTip(boton->text());
        boton->setText(QString());
    }
}

void Skin::setObservador(Observador o) {
    observador() = std::move(o);
}
