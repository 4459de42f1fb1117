#include "widgets/common/NombresAccesibles.h"

#include "widgets/common/Controles.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QWidget>
#include <limits>

namespace {

// Marks a name this code gave, so that a later run may replace it while a name set elsewhere stays.
const char* const kNombrePuesto = "orvNombreAccesible";

bool tomaFoco(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

// The named control an inner widget belongs to.
QWidget* controlDe(QWidget* w) {
    while (w && !esControlConNombre(w)) {
        w = w->parentWidget();
    }
    return w;
}

// The widgets of a control that the user reaches: itself and its inner widgets that take the focus,
// except inner buttons, which carry their own captions.
QList<QWidget*> partesConFoco(QWidget* control) {
    QList<QWidget*> partes;
    for (QWidget* hijo : control->findChildren<QWidget*>()) {
        auto* boton = qobject_cast<QAbstractButton*>(hijo);
        if (!esControlConNombre(hijo) && tomaFoco(hijo) && controlDe(hijo->parentWidget()) == control &&
            !(boton && !boton->text().isEmpty())) {
            partes.append(hijo);
        }
    }
    // The control as a whole carries the name too, when it or a part of it takes input.
    if (!partes.isEmpty() || tomaFoco(control) || qobject_cast<QAbstractButton*>(control)) {
        partes.prepend(control);
    }
    return partes;
}

// A caption that a screen reader reads as it is drawn, without mnemonic marks.
QString sinMarcas(const QString& texto) {
    QString t;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'&' && i + 1 < texto.size()) {
            ++i;
        }
        t += texto[i];
    }
    return t;
}

// A widget that shows a caption and takes no input: a label or a title band.
bool esRotulo(const QWidget* w) {
    return !tomaFoco(w) && !qobject_cast<const QAbstractButton*>(w) && !w->isHidden() &&
           !TextoPlano(captionControl(w)).isEmpty() &&
           (qobject_cast<const QLabel*>(w) || w->metaObject()->indexOfProperty("Caption") >= 0);
}

// The caption beside the control on its left, on the same row, or else just above it.
QString rotuloVecino(const QWidget* control) {
    const QWidget* padre = control->parentWidget();
    if (!padre) {
        return QString();
    }
    const QRect c = control->geometry();
    QString mejor;
    int distancia = std::numeric_limits<int>::max();
    for (QWidget* w : padre->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == control || !esRotulo(w)) {
            continue;
        }
        const QRect r = w->geometry();
        int d = std::numeric_limits<int>::max();
        const bool mismaFila = r.top() <= c.center().y() && r.bottom() >= c.center().y();
        const bool mismaColumna = r.left() < c.right() && r.right() > c.left();
        if (mismaFila && r.right() <= c.left() + 2 && c.left() - r.right() < 200) {
            d = c.left() - r.right();
        } else if (mismaColumna && r.bottom() <= c.top() + 2 && c.top() - r.bottom() < 24) {
            // Above counts less than beside: a row label is the nearer naming.
            d = 1000 + c.top() - r.bottom();
        }
        if (d < distancia) {
            distancia = d;
            mejor = TextoPlano(captionControl(w));
        }
    }
    return mejor;
}

QString nombreDe(const QWidget* control) {
    QString nombre = TextoPlano(captionControl(control));
    if (nombre.isEmpty()) {
        nombre = rotuloVecino(control);
    }
    if (nombre.isEmpty()) {
        nombre = TextoPlano(TagControl(control));
    }
    return nombre;
}

void ponerNombre(QWidget* w, const QString& nombre) {
    const QString propio = w->property(kNombrePuesto).toString();
    if (!w->accessibleName().isEmpty() && w->accessibleName() != propio) {
        return; // named elsewhere
    }
    // A button whose caption already reads as its name keeps the live caption.
    auto* boton = qobject_cast<QAbstractButton*>(w);
    const QString dado = boton && nombre == sinMarcas(boton->text()) ? QString() : nombre;
    w->setAccessibleName(dado);
    w->setProperty(kNombrePuesto, dado);
}

void nombrarPestanas(QTabBar* pestanas) {
    for (int i = 0; i < pestanas->count(); ++i) {
        pestanas->setAccessibleTabName(i, TextoPlano(pestanas->tabText(i)));
    }
}

} // namespace

QString TextoPlano(const QString& caption) {
    static const QRegularExpression huecos(QStringLiteral("\\s{2,}"));
    static const QRegularExpression espacio(QStringLiteral("\\s"));
    const QStringList palabras = sinMarcas(caption).trimmed().split(huecos, Qt::SkipEmptyParts);
    QStringList limpias;
    for (const QString& p : palabras) {
        // Letters drawn apart by single spaces ("M A N U A L") are one word.
        const QStringList letras = p.split(espacio);
        const bool separada = letras.size() > 2 &&
                              std::all_of(letras.begin(), letras.end(), [](const QString& l) { return l.size() == 1; });
        limpias.append(separada ? letras.join(QString()) : p);
    }
    QString t = limpias.join(u' ');
    while (t.endsWith(u':') || t.endsWith(u' ')) {
        t.chop(1);
    }
    return t;
}

void PonerNombresAccesibles(QWidget* ventana) {
    if (!ventana) {
        return;
    }
    for (QWidget* control : ventana->findChildren<QWidget*>()) {
        if (!esControlConNombre(control)) {
            continue;
        }
        if (auto* pestanas = qobject_cast<QTabBar*>(control)) {
            nombrarPestanas(pestanas);
        }
        const QList<QWidget*> partes = partesConFoco(control);
        if (partes.isEmpty()) {
            continue;
        }
        const QString nombre = nombreDe(control);
        for (QWidget* w : partes) {
            ponerNombre(w, nombre);
        }
    }
}
