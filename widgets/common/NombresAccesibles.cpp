#include "widgets/common/NombresAccesibles.h"

#include "widgets/common/Controles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QWidget>
#include <vector>

namespace {

// Marks a name this code gave, so that a later run may replace it while a name set elsewhere stays.
const char* const kNombrePuesto = "orvNombreAccesible";
// The object that keeps a window's names up to date, one per window.
const char* const kSeguidor = "orvSeguidorNombres";
// The label that names a control, as its design pairs them.
const char* const kRotulo = "orvRotulo";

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

// The widgets of each control that the user reaches: its inner widgets that take the focus, except inner
// buttons, which carry their own captions; each belongs to the nearest named control above it. Worked out
// for the whole window in one pass, in the window's order.
QHash<QWidget*, QList<QWidget*>> partesInternas(const QList<QWidget*>& widgets) {
    QHash<QWidget*, QList<QWidget*>> partes;
    for (QWidget* w : widgets) {
        if (esControlConNombre(w) || !tomaFoco(w)) {
            continue;
        }
        const auto* boton = qobject_cast<QAbstractButton*>(w);
        if (boton && !boton->text().isEmpty()) {
            continue;
        }
        if (QWidget* control = controlDe(w->parentWidget())) {
            partes[control].append(w);
        }
    }
    return partes;
}

// The control as a whole carries the name too, when it or a part of it takes input.
QList<QWidget*> partesConFoco(QWidget* control, QList<QWidget*> partes) {
    if (!partes.isEmpty() || tomaFoco(control) || qobject_cast<QAbstractButton*>(control)) {
        partes.prepend(control);
    }
    return partes;
}

// A blank as a pattern's \s reads it: space, tab, line feed, vertical tab, form feed, carriage return.
bool esBlanco(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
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

// Words a screen reader can read: a caption of marks alone ("...", "#") names nothing.
bool dice(const QString& texto) {
    return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The caption of the label the control's design pairs with it, as words; empty without one.
QString rotuloDe(const QWidget* control) {
    const auto rotulo = control->property(kRotulo).value<QPointer<QObject>>();
    return rotulo ? TextoPlano(captionControl(rotulo)) : QString();
}

// A button is named by the caption it shows; one that shows a picture or marks alone by its hint (else by the
// caption the skin moved to its tip). A box, list or spin box by the label its design pairs with it, else by
// its hint.
QString nombreDe(const QWidget* control) {
    QString nombre = TextoPlano(captionControl(control));
    const auto* boton = qobject_cast<const QAbstractButton*>(control);
    if (!boton && !dice(nombre)) {
        nombre = rotuloDe(control);
    }
    if (!dice(nombre)) {
        nombre = TextoPlano(TagControl(control));
    }
    if (boton && !dice(nombre)) {
        nombre = TextoPlano(boton->toolTip());
    }
    return dice(nombre) ? nombre : QString();
}

void ponerNombre(QWidget* w, const QString& nombre) {
    const QString propio = w->property(kNombrePuesto).toString();
    if (!w->accessibleName().isEmpty() && w->accessibleName() != propio) {
        return; // named elsewhere
    }
    // A button whose caption already reads as its name keeps the live caption.
    auto* boton = qobject_cast<QAbstractButton*>(w);
    const QString dado = boton && nombre == sinMarcas(boton->text()) ? QString() : nombre;
    // The window is named again after every step and tab switch: a name that stays tells a screen reader
    // nothing new.
    if (w->accessibleName() != dado) {
        w->setAccessibleName(dado);
    }
    if (propio != dado) {
        w->setProperty(kNombrePuesto, dado);
    }
}

void nombrarPestanas(QTabBar* pestanas) {
    for (int i = 0; i < pestanas->count(); ++i) {
        pestanas->setAccessibleTabName(i, TextoPlano(pestanas->tabText(i)));
    }
}

void nombrar(QWidget* ventana) {
    const QList<QWidget*> widgets = ventana->findChildren<QWidget*>();
    const QHash<QWidget*, QList<QWidget*>> internas = partesInternas(widgets);
    for (QWidget* control : widgets) {
        if (!esControlConNombre(control)) {
            continue;
        }
        if (auto* pestanas = qobject_cast<QTabBar*>(control)) {
            nombrarPestanas(pestanas);
        }
        const QList<QWidget*> partes = partesConFoco(control, internas.value(control));
        if (partes.isEmpty()) {
            continue;
        }
        const QString nombre = nombreDe(control);
        for (QWidget* w : partes) {
            ponerNombre(w, nombre);
        }
    }
}

// Names are for assistive technology: while none listens, working them out is time the user waits for
// nothing. The toolkit tells when one starts listening; the windows are named then, at once, and followed from
// there on.
class OyenteAccesibilidad : public QAccessible::ActivationObserver {
public:
    // Never destroyed: the toolkit keeps the observer until the program ends.
    static OyenteAccesibilidad& instancia() {
        static auto* oyente = new OyenteAccesibilidad;
        return *oyente;
    }

    bool activa() const { return m_activa || QAccessible::isActive(); }

    void agregar(QObject* seguidor) { m_seguidores.push_back(seguidor); }
    void quitar(QObject* seguidor) { std::erase(m_seguidores, seguidor); }

    void accessibilityActiveChanged(bool activa) override;

private:
    OyenteAccesibilidad() { QAccessible::installActivationObserver(this); }

    bool m_activa = false;
    std::vector<QObject*> m_seguidores;
};

// Names follow what is shown: a hint or a label's text set while its step was hidden is read when it shows. A
// show or a hide of a named control or a label names the window again, once per round of events.
class SeguidorNombres : public QObject {
public:
    explicit SeguidorNombres(QWidget* ventana) : QObject(ventana), m_ventana(ventana) {
        setObjectName(QString::fromLatin1(kSeguidor));
        OyenteAccesibilidad::instancia().agregar(this);
    }
    ~SeguidorNombres() override { OyenteAccesibilidad::instancia().quitar(this); }
    SeguidorNombres(const SeguidorNombres&) = delete;
    SeguidorNombres& operator=(const SeguidorNombres&) = delete;

    // Names the window now and follows it, those controls made since the last call too; nothing while no
    // assistive technology listens.
    void seguir() {
        if (!OyenteAccesibilidad::instancia().activa()) {
            return;
        }
        nombrar(m_ventana);
        vigilar();
    }

    // Watches the window's controls and labels, those made since the last call too.
    void vigilar() {
        for (QWidget* w : m_ventana->findChildren<QWidget*>()) {
            if (esControlConNombre(w) || qobject_cast<QLabel*>(w)) {
                w->removeEventFilter(this);
                w->installEventFilter(this);
            }
        }
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            pedir();
            break;
        default:
            break;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    void pedir() {
        if (m_pedido || !OyenteAccesibilidad::instancia().activa()) {
            return;
        }
        m_pedido = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_pedido = false;
                nombrar(m_ventana);
            },
            Qt::QueuedConnection);
    }

    QWidget* m_ventana;
    bool m_pedido = false;
};

// Listening from the program's start, before any window: a reader may start before the first one is built.
[[maybe_unused]] const bool kOyenteInstalado = (OyenteAccesibilidad::instancia(), true);

void OyenteAccesibilidad::accessibilityActiveChanged(bool activa) {
    m_activa = activa;
    if (!activa) {
        return;
    }
    // A copy: naming a window may make or drop none, but the list must not move under the loop.
    const std::vector<QObject*> seguidores = m_seguidores;
    for (QObject* seguidor : seguidores) {
        static_cast<SeguidorNombres*>(seguidor)->seguir();
    }
}

} // namespace

QString TextoPlano(const QString& caption) {
    // Every label of the window goes through here each time the window is named again, so the words are
    // found in one pass instead of by patterns: runs of two or more blanks part words, a single blank
    // parts letters, and a word of three or more single letters is written without its blanks.
    const QString texto = sinMarcas(caption).trimmed();
    QString t;
    t.reserve(texto.size());
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n) {
        while (i < n && esBlanco(texto[i])) {
            ++i;
        }
        if (i == n) {
            break;
        }
        // A word: up to a run of two blanks or the end.
        const qsizetype inicio = i;
        qsizetype fin = i;
        bool soloLetras = true;
        int piezas = 1;
        qsizetype largoPieza = 0;
        while (fin < n) {
            if (esBlanco(texto[fin])) {
                if (fin + 1 >= n || esBlanco(texto[fin + 1])) {
                    break;
                }
                soloLetras = soloLetras && largoPieza == 1;
                largoPieza = 0;
                ++piezas;
            } else {
                ++largoPieza;
            }
            ++fin;
        }
        soloLetras = soloLetras && largoPieza == 1;
        if (!t.isEmpty()) {
            t += u' ';
        }
        if (piezas > 2 && soloLetras) {
            for (qsizetype k = inicio; k < fin; ++k) {
                if (!esBlanco(texto[k])) {
                    t += texto[k];
                }
            }
        } else {
            t += QStringView(texto).sliced(inicio, fin - inicio);
        }
        i = fin;
    }
    while (t.endsWith(u':') || t.endsWith(u' ')) {
        t.chop(1);
    }
    return t;
}

void NombrarConRotulo(QWidget* control, QObject* rotulo) {
    control->setProperty(kRotulo, QVariant::fromValue(QPointer<QObject>(rotulo)));
}

void PonerNombresAccesibles(QWidget* ventana) {
    if (!ventana) {
        return;
    }
    auto* seguidor = static_cast<SeguidorNombres*>(
        ventana->findChild<QObject*>(QString::fromLatin1(kSeguidor), Qt::FindDirectChildrenOnly));
    if (!seguidor) {
        seguidor = new SeguidorNombres(ventana);
    }
    seguidor->seguir();
}
