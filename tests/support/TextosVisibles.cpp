/*
 * Checks a window's laid-out controls in three ways. TextosVisibles walks every visible child,
 * measures its text with its font and the style's geometry for its kind, and records needed
 * against available pixels, which describir formats. TextosSuperpuestos reports pairs of sibling
 * text controls whose boxes overlap. MarcosCruzados checks panels that publish a frame rectangle:
 * the frame must sit within the panel's edges, and no frame line may run through a child's text.
 * nombreDe names each control in the reports.
 */
#include "support/TextosVisibles.h"

#include "widgets/bxTitulo/bxTitulo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <algorithm>

namespace {

// The text as drawn: "&x" shows "x", "&&" shows "&".
QString sinMarcas(const QString& t) {
    // "A&&B &Cd" becomes "A&B Cd"; a lone "&" at the end is dropped.
    QString r;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == u'&') {
            if (i + 1 < t.size() && t[i + 1] == u'&') {
                r += u'&';
                ++i;
            }
            continue;
        }
        r += t[i];
    }
    return r;
}

// The name is objectName plus "(Index)" when an Index property exists, e.g. "Option1(0)". Only a
// name that is still empty falls back to the class name behind its parent's name path, built
// recursively.
QString nombreDe(const QWidget* w) {
    QString n = w->objectName();
    const QVariant indice = w->property("Index");
    if (indice.isValid()) {
        n += QStringLiteral("(%1)").arg(indice.toInt());
    }
    if (n.isEmpty()) {
        n = QString::fromLatin1(w->metaObject()->className());
        if (w->parentWidget()) {
            n = nombreDe(w->parentWidget()) + u'/' + n;
        }
    }
    return n;
}

void agregar(std::vector<TextoVisible>& v, QWidget* w, const QString& parte, const QString& texto, int necesario,
             int disponible) {
    TextoVisible t;
    t.control = w;
    // The part follows after a space, e.g. "lbTitulo height".
    t.donde = nombreDe(w) + (parte.isEmpty() ? QString() : u' ' + parte);
    t.texto = texto;
    t.necesario = necesario;
    t.disponible = disponible;
    v.push_back(t);
}

void etiqueta(std::vector<TextoVisible>& v, QLabel* l) {
    // Labels showing a pixmap draw no text and are skipped.
    if (l->text().isEmpty() || !l->pixmap().isNull()) {
        return;
    }
    const QFontMetrics fm(l->font());
    // contentsRect already leaves out the frame; the margin is removed from each side as well.
    const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    // Mnemonic marks are only hidden when the label has a buddy; otherwise "&" is drawn as
    // written.
    const QString texto = l->buddy() ? sinMarcas(l->text()) : l->text();
    if (l->wordWrap()) {
        // The 100000-pixel height leaves the height unbounded, so the wrapped text's full height
        // at the label's width is measured.
        const QRect ocupado = fm.boundingRect(QRect(0, 0, r.width(), 100000), Qt::TextWordWrap, texto);
        agregar(v, l, QStringLiteral("height"), texto, ocupado.height(), r.height());
        return;
    }
    // A single line is checked twice, once for width and once for height.
    agregar(v, l, QString(), texto, fm.horizontalAdvance(texto), r.width());
    agregar(v, l, QStringLiteral("height"), texto, fm.height(), r.height());
}

void boton(std::vector<TextoVisible>& v, QAbstractButton* b) {
    if (b->text().isEmpty()) {
        return;
    }
    QStyleOptionButton opcion;
    opcion.initFrom(b);
    opcion.text = b->text();
    opcion.icon = b->icon();
    opcion.iconSize = b->iconSize();
    // Push buttons use the general contents rect; check boxes and radio buttons have their own
    // sub-elements, which leave out the indicator.
    QStyle::SubElement parte = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(b)) {
        parte = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<QRadioButton*>(b)) {
        parte = QStyle::SE_RadioButtonContents;
    }
    QRect r = b->style()->subElementRect(parte, &opcion, b);
    if (!b->icon().isNull()) {
        // An icon takes its own width plus 4 pixels away from the room for text.
        r.setWidth(r.width() - b->iconSize().width() - 4);
    }
    const QString texto = sinMarcas(b->text());
    const QFontMetrics fm(b->font());
    if (b->property("wordWrap").toBool()) {
        // A caption that wraps: its lines must fit the box's height, and each word its width.
        const QRect ocupado = fm.boundingRect(QRect(0, 0, r.width(), 100000), Qt::TextWordWrap, texto);
        // The wrapped caption's height is measured against the whole button's height.
        agregar(v, b, QStringLiteral("height"), texto, ocupado.height(), b->height());
        int palabra = 0;
        for (const QString& p : texto.split(u' ', Qt::SkipEmptyParts)) {
            palabra = std::max(palabra, fm.horizontalAdvance(p));
        }
        agregar(v, b, QString(), texto, palabra, r.width());
        return;
    }
    // Width is capped by what is left of the button right of the contents' left edge, so a style
    // rect wider than the button gives no extra room.
    agregar(v, b, QString(), texto, fm.horizontalAdvance(texto), std::min(r.width(), b->width() - r.left()));
    agregar(v, b, QStringLiteral("height"), texto, fm.height(), std::min(r.height(), b->height()));
}

void marco(std::vector<TextoVisible>& v, QGroupBox* g) {
    if (g->title().isEmpty()) {
        return;
    }
    QStyleOptionGroupBox opcion;
    opcion.initFrom(g);
    opcion.text = g->title();
    // The option is filled as for painting, so the style returns the same label rect it would
    // draw.
    opcion.lineWidth = 1;
    opcion.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opcion.textAlignment = g->alignment();
    const QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &opcion, QStyle::SC_GroupBoxLabel, g);
    // Needed is the label's right edge plus one, the width from the box's left; available is the
    // box's width.
    agregar(v, g, QStringLiteral("title"), sinMarcas(g->title()), r.right() + 1, g->width());
}

void banda(std::vector<TextoVisible>& v, bxTitulo* b) {
    const QString texto = sinMarcas(b->textoEtiqueta());
    if (texto.isEmpty()) {
        return;
    }
    const QRectF caja = b->modelo().etiqueta.caja;
    // The model box is divided by 15: a box at left 150 and width 1500 gives izquierda 10 and at
    // most 100 pixels, less if the widget is narrower than 110.
    const int izquierda = int(caja.left() / 15.0);
    const int disponible = std::min(int(caja.width() / 15.0), b->width() - izquierda);
    agregar(v, b, QStringLiteral("caption"), texto, QFontMetrics(b->fuenteEtiqueta()).horizontalAdvance(texto),
            disponible);
}

// A caption drawn into a panel's frame line: it must end before the frame's rounded corner.
void marcoDibujado(std::vector<TextoVisible>& v, QWidget* panel) {
    // Called for every visible widget whatever its kind, so any widget with TextoMarco is checked.
    const QVariant texto = panel->property("TextoMarco");
    if (!texto.isValid() || texto.toString().isEmpty()) {
        return;
    }
    constexpr int kEsquina = 6;
    // Needed is the panel's AnchoMarco property; available is the panel's width less the 6-pixel
    // corner.
    agregar(v, panel, QStringLiteral("frame caption"), texto.toString(), panel->property("AnchoMarco").toInt(),
            panel->width() - kEsquina);
}

// The text shown in a combo box's field: its current entry, or its placeholder when none is chosen.
QString textoCombo(const QComboBox* c) {
    // A current index of -1 means nothing is chosen.
    return c->currentIndex() < 0 ? c->placeholderText() : c->currentText();
}

QRect campoCombo(QComboBox* c, const QString& texto) {
    QStyleOptionComboBox opcion;
    opcion.initFrom(c);
    opcion.editable = c->isEditable();
    opcion.frame = c->hasFrame();
    opcion.currentText = texto;
    return c->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, c);
}

void combo(std::vector<TextoVisible>& v, QComboBox* c) {
    const QString texto = textoCombo(c);
    if (texto.isEmpty()) {
        return;
    }
    // The style draws the text one pixel in from each side of the field.
    const QFontMetrics fm(c->font());
    // The room is the edit-field sub-control, computed with this text as the current one.
    agregar(v, c, QString(), texto, fm.horizontalAdvance(texto) + 2, campoCombo(c, texto).width());
}

void pestanas(std::vector<TextoVisible>& v, QTabBar* t) {
    for (int i = 0; i < t->count(); ++i) {
        if (!t->isTabVisible(i)) {
            continue;
        }
        const QRect r = t->tabRect(i);
        // A tab scrolled off to the left always fails: left -30 and width 80 on a 200-wide bar
        // needs 280. Any other tab needs its right edge plus one.
        const int necesario = r.left() < 0 ? t->width() + r.width() : r.right() + 1;
        agregar(v, t, QStringLiteral("tab %1").arg(i + 1), sinMarcas(t->tabText(i)), necesario, t->width());
    }
}

void cabecera(std::vector<TextoVisible>& v, QHeaderView* h) {
    // Only horizontal headers backed by a model have section texts to check.
    if (h->orientation() != Qt::Horizontal || !h->model()) {
        return;
    }
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i)) {
            continue;
        }
        const QString texto = h->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (texto.isEmpty()) {
            continue;
        }
        // Reported on the view that holds the header, when there is one, so the location names
        // that view.
        agregar(v, h->parentWidget() ? h->parentWidget() : h, QStringLiteral("header %1").arg(i + 1), texto,
                h->sectionSizeHint(i), h->sectionSize(i));
    }
}

bool esControlDeTexto(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // Only controls with text count: labels without a pixmap and buttons with text; group
        // boxes and bxTitulo count whatever their title.
        return !l->text().isEmpty() && l->pixmap().isNull();
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        return !b->text().isEmpty();
    }
    return qobject_cast<QGroupBox*>(w) || qobject_cast<bxTitulo*>(w);
}

} // namespace

std::string TextoVisible::describir() const {
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4")
        .arg(donde, texto)
        .arg(necesario)
        .arg(disponible)
        .toStdString();
}

std::vector<TextoVisible> TextosVisibles(QWidget* ventana) {
    std::vector<TextoVisible> v;
    // findChildren is recursive; isVisible is false whenever any ancestor is hidden.
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!w->isVisible()) {
            continue;
        }
        // The first matching branch wins, so check boxes and radio buttons go to boton as buttons.
        if (auto* l = qobject_cast<QLabel*>(w)) {
            etiqueta(v, l);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            boton(v, b);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            marco(v, g);
        } else if (auto* bx = qobject_cast<bxTitulo*>(w)) {
            banda(v, bx);
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            pestanas(v, t);
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            cabecera(v, h);
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            combo(v, cb);
        }
        // Outside the chain, so a widget of any kind also gets its frame caption checked.
        marcoDibujado(v, w);
    }
    return v;
}

std::vector<std::string> TextosSuperpuestos(QWidget* ventana) {
    std::vector<std::string> pares;
    // The window and each descendant act in turn as a parent, and only its direct children are
    // compared, since geometry is in parent coordinates.
    std::vector<QWidget*> padres{ventana};
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        padres.push_back(w);
    }
    for (QWidget* padre : padres) {
        std::vector<QWidget*> hijos;
        for (QObject* o : padre->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->isVisible() && esControlDeTexto(w)) {
                hijos.push_back(w);
            }
        }
        for (size_t i = 0; i < hijos.size(); ++i) {
            for (size_t j = i + 1; j < hijos.size(); ++j) {
                // Each pair is listed once (j > i); boxes that only touch at an edge do not
                // intersect.
                if (hijos[i]->geometry().intersects(hijos[j]->geometry())) {
                    pares.push_back((nombreDe(hijos[i]) + QStringLiteral(" / ") + nombreDe(hijos[j])).toStdString());
                }
            }
        }
    }
    return pares;
}

namespace {

// Where a control's text is drawn, in its parent's coordinates; the whole control for push buttons and
// combo boxes, whose own frames hold the text. Empty for a control that shows no text.
QRect rectanguloTexto(QWidget* w) {
    QRect r;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) {
            return QRect();
        }
        const QFontMetrics fm(l->font());
        const QRect dentro = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QString texto = l->buddy() ? sinMarcas(l->text()) : l->text();
        // Wrapped text uses its bounding rect inside the label's area with its alignment; a single
        // line uses the style's aligned item rect.
        r = l->wordWrap() ? fm.boundingRect(dentro, int(l->alignment()) | Qt::TextWordWrap, texto)
                          : l->style()->itemTextRect(fm, dentro, int(l->alignment()), l->isEnabled(), texto);
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        if (b->text().isEmpty()) {
            return QRect();
        }
        QStyleOptionButton opcion;
        opcion.initFrom(b);
        opcion.text = b->text();
        const QStyle::SubElement parte =
            qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        const QRect contenido = b->style()->subElementRect(parte, &opcion, b);
        const QFontMetrics fm(b->font());
        const QString texto = sinMarcas(b->text());
        if (b->property("wordWrap").toBool()) {
            r = fm.boundingRect(contenido, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, texto);
        } else {
            // A single line starts at the contents' left edge and is centred vertically at the
            // font's height.
            r = QRect(contenido.left(), contenido.center().y() - fm.height() / 2, fm.horizontalAdvance(texto),
                      fm.height());
        }
    } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w)) {
        // Push buttons and combo boxes cover the whole control, since their frames hold the text.
        r = w->rect();
    }
    // Moved into the parent's coordinates, where the panel's frame rectangle lies; an empty rect
    // stays empty.
    return r.translated(w->pos());
}

} // namespace

std::vector<std::string> MarcosCruzados(QWidget* ventana) {
    std::vector<std::string> fallas;
    for (QWidget* panel : ventana->findChildren<QWidget*>()) {
        const QVariant contorno = panel->property("ContornoMarco");
        // Only visible panels that publish ContornoMarco are checked.
        if (!panel->isVisible() || !contorno.isValid()) {
            continue;
        }
        const QRect m = contorno.toRect();
        const QString nombre = nombreDe(panel);
        // Drawn for the panel's size: every edge inside it and at most a pixel or two from its sides.
        const QRect dentro = panel->rect();
        // For a 200x100 panel, rect().right() is 199; a frame ending at x 196 leaves 3 pixels and
        // is reported.
        if (!dentro.contains(m) || dentro.right() - m.right() > 2 || dentro.bottom() - m.bottom() > 2) {
            fallas.push_back(QStringLiteral("%1: frame drawn to (%2, %3), the panel is %4 x %5")
                                 .arg(nombre)
                                 .arg(m.right())
                                 .arg(m.bottom())
                                 .arg(panel->width())
                                 .arg(panel->height())
                                 .toStdString());
            continue;
        }
        // A missing HuecoMarco reads as 0, which leaves no gap in the top line.
        const int hueco = panel->property("HuecoMarco").toInt();
        // Four one-pixel lines: top, bottom, left and right, each spanning the frame.
        const QRect lineas[] = {QRect(m.left(), m.top(), m.width(), 1), QRect(m.left(), m.bottom(), m.width(), 1),
                                QRect(m.left(), m.top(), 1, m.height()), QRect(m.right(), m.top(), 1, m.height())};
        for (QObject* o : panel->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || !w->isVisible()) {
                continue;
            }
            const QRect texto = rectanguloTexto(w);
            if (texto.isEmpty()) {
                continue;
            }
            for (const QRect& linea : lineas) {
                QRect cruce = texto.intersected(linea);
                // The caption's stretch of the top line is not drawn.
                if (!cruce.isEmpty() && linea.height() == 1 && linea.top() == m.top() && cruce.left() >= 17 &&
                    cruce.right() < hueco) {
                    // With hueco 120, text crossing the top line from x 20 to 90 is let through;
                    // text starting at x 10 is not.
                    cruce = QRect();
                }
                if (!cruce.isEmpty()) {
                    fallas.push_back(QStringLiteral("%1: the frame line of %2 runs through it at (%3, %4)")
                                         .arg(nombreDe(w), nombre)
                                         .arg(cruce.left())
                                         .arg(cruce.top())
                                         .toStdString());
                    // One report per child: the first line it crosses is enough.
                    break;
                }
            }
        }
    }
    return fallas;
}
