/*
 * Watches a rhythm run of the main window for breaks of named rules. An application-wide event
 * filter records keys sent to hidden widgets of the window. antes snapshots, before each step, the
 * focus, the message count, the window's contents, the file a Finish would write with its expected
 * records, the table's selection, the clipboard and the preview's current row. Around each typed
 * character, antesDeCaracter takes a fresh snapshot and the allowed targets, and despuesDeCaracter
 * compares contents afterwards to report keys-elsewhere. Contents are a map from keys built by
 * clave or claveCelda to text.
 */
#include "pantalla/VigiaRitmo.h"

#include "app/paso4/PasoFinal.h"
#include "app/principal/frmMain.h"
#include "core/base/Lenguaje.h"
#include "core/base/Windows1252.h"
#include "pantalla/EntradaReal.h"
#include "platform/FinPrograma.h"
#include "platform/MsgBox.h"
#include "platform/QuillEditHost.h"
#include "support/CarpetaTemporal.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/McListBox/VentanaTextoCompleto.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <X11/keysym.h>

#include "pantalla/VigiaRitmoApoyo.h"

namespace {

using ApoyoVigia::dentro;
using ApoyoVigia::nombreDe;

QString clave(const char* tipo, const QObject* o) {
    // The "@" plus the object's address in hex keeps two controls with the same name apart;
    // despuesDeCaracter strips it from its report.
    return QString::fromLatin1(tipo) + QString::fromStdString(nombreDe(o)) +
           QStringLiteral("@%1").arg(reinterpret_cast<quintptr>(o), 0, 16);
}

QString claveCelda(int fila, int columna) {
    return QStringLiteral("table cell row %1 column %2").arg(fila).arg(columna);
}

// The typed character landed in the text: it is the whole new text, or the old one with it put in.
// An empty character stands for a deletion: one character of the old text is gone.
bool recibio(const QString& antes, const QString& ahora, const QString& caracter) {
    // Deletion: true when removing one character of the old text gives the new one, e.g. "abc" to
    // "ac" at index 1. An empty old text gives false.
    if (caracter.isEmpty()) {
        for (qsizetype i = 0; i < antes.size(); ++i) {
            if (antes.left(i) + antes.mid(i + 1) == ahora) {
                return true;
            }
        }
        return false;
    }
    // The character replaced the whole text, as when a selection is typed over.
    if (ahora == caracter) {
        return true;
    }
    if (ahora.size() != antes.size() + caracter.size()) {
        return false;
    }
    // i runs up to antes.size() so that appending at the end counts. For example, "ab" with "x"
    // becomes "axb": at i = 1 mid is "x" and the rest is "ab".
    for (qsizetype i = 0; i <= antes.size(); ++i) {
        if (ahora.mid(i, caracter.size()) == caracter && ahora.left(i) + ahora.mid(i + caracter.size()) == antes) {
            return true;
        }
    }
    return false;
}

} // namespace

VigiaRitmo::VigiaRitmo(frmMain& ventana, MsgBoxGuion& guion, FinProgramaGrabado& fin, QSet<QString> omitidas)
    : m_ventana(ventana), m_guion(guion), m_fin(fin), m_omitidas(std::move(omitidas)) {
    // Filtering on qApp sees events for every object, before they reach it; the destructor removes
    // the filter.
    qApp->installEventFilter(this);
}

VigiaRitmo::~VigiaRitmo() {
    qApp->removeEventFilter(this);
}

const QStringList& VigiaRitmo::reglas() {
    // Built once on first call.
    static const QStringList r = {"keys-elsewhere",   "key-to-hidden",  "focus-astray",         "focus-undrawn",
                                  "end-unasked",      "finish-records", "finish-silent",        "bare-error",
                                  "tab-leaves-table", "space-no-mark",  "tab-unchecked-option", "names-scrolled-away",
                                  "stray-window",     "copy-partial",   "paste-silent",         "question-to-cancel"};
    return r;
}

bool VigiaRitmo::activa(const char* regla) const {
    // A rule is on unless its exact name is among the omitted ones.
    return !m_omitidas.contains(QString::fromLatin1(regla));
}

bool VigiaRitmo::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && objeto->isWidgetType()) {
        const auto* w = static_cast<QWidget*>(objeto);
        // Only hidden widgets of the main window count; keys sent to other windows or to showing
        // widgets are ignored.
        if (!w->isVisible() && w->window() == &m_ventana) {
            const auto* k = static_cast<QKeyEvent*>(evento);
            m_teclasOcultas << QStringLiteral("key %1 \"%2\" to %3")
                                   .arg(k->key(), 0, 16)
                                   .arg(k->text(), QString::fromStdString(nombreDe(w)));
        }
    }
    // Returns false so every event still goes on to its target; the watcher only records.
    return false;
}

bool VigiaRitmo::terminado() const {
    // Also true once the window is hidden, even if no end was recorded.
    return m_fin.terminado() || !m_ventana.isVisible();
}

int VigiaRitmo::paso() const {
    return controlRequerido<ctAsitente>(&m_ventana, QStringLiteral("ct"))->pasoActual();
}

QWidget* VigiaRitmo::panelMostrado() const {
    // Panels are numbered 1 to kPaneles; the first visible one is returned.
    for (int i = 1; i <= frmMain::kPaneles; ++i) {
        auto* panel = controlRequerido<PictureBox>(&m_ventana, QStringLiteral("fr"), i);
        if (panel->isVisible()) {
            return panel;
        }
    }
    return nullptr;
}

GrillaTexto* VigiaRitmo::grillaMostrada() const {
    auto* g = buscarControl<GrillaTexto>(&m_ventana, QStringLiteral("Grid1"));
    return g && g->isVisible() ? g : nullptr;
}

ListaReporte* VigiaRitmo::previaMostrada() const {
    // LWPrevia is preferred when both are showing.
    for (const char* n : {"LWPrevia", "LWPrevia1"}) {
        auto* l = buscarControl<ListaReporte>(&m_ventana, QString::fromLatin1(n));
        if (l && l->isVisible()) {
            return l;
        }
    }
    return nullptr;
}

std::vector<QWidget*> VigiaRitmo::controlesMostrados() const {
    std::vector<QWidget*> r;
    auto* ct = controlRequerido<ctAsitente>(&m_ventana, QStringLiteral("ct"));
    // A missing panel is skipped; findChildren over the panel and then the bar gives the fixed
    // order the clicks pick from.
    for (QWidget* raiz : {panelMostrado(), static_cast<QWidget*>(ct)}) {
        if (!raiz) {
            continue;
        }
        for (QWidget* w : raiz->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || w == ct->btAyuda()) {
                continue;
            }
            // Item views count through their viewport, as that is where clicks land; the help
            // button is left out.
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QTabBar*>(w) || qobject_cast<QComboBox*>(w) ||
                                 (w->parentWidget() && qobject_cast<QAbstractItemView*>(w->parentWidget()) &&
                                  w == static_cast<QAbstractItemView*>(w->parentWidget())->viewport()) ||
                                 qobject_cast<McListBox*>(w);
            if (control) {
                r.push_back(w);
            }
        }
    }
    return r;
}

VigiaRitmo::Contenido VigiaRitmo::contenido() const {
    Contenido c;
    c.insert(QStringLiteral("step"), QString::number(paso()));
    // Boxes, check marks and choices of the whole window are taken, but only while showing.
    for (QLineEdit* e : m_ventana.findChildren<QLineEdit*>()) {
        if (e->isVisible()) {
            c.insert(clave("box ", e), e->text());
        }
    }
    for (QAbstractButton* b : m_ventana.findChildren<QAbstractButton*>()) {
        if (b->isVisible() && b->isCheckable()) {
            c.insert(clave("mark ", b), b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    for (QComboBox* b : m_ventana.findChildren<QComboBox*>()) {
        if (b->isVisible()) {
            c.insert(clave("choice ", b), QString::number(b->currentIndex()));
        }
    }
    if (GrillaTexto* g = grillaMostrada()) {
        for (int f = 0; f < g->Rows(); ++f) {
            for (int k = 0; k < g->Cols(); ++k) {
                c.insert(claveCelda(f, k), g->TextMatrix(f, k));
            }
        }
    }
    if (ListaReporte* l = previaMostrada()) {
        // Preview rows are numbered from 1, and at most 300 are recorded.
        for (int i = 1; i <= std::min(l->cantidad(), 300); ++i) {
            c.insert(QStringLiteral("preview mark of row %1").arg(i), l->marcado(i) ? "1" : "0");
        }
    }
    return c;
}

// The cell or box that shows the caret, and the cell editor's own boxes when the table takes the key.
QSet<QString> VigiaRitmo::permitidosAlEscribir() const {
    QSet<QString> r;
    QWidget* foco = QApplication::focusWidget();
    if (auto* e = qobject_cast<QLineEdit*>(foco)) {
        r.insert(clave("box ", e));
    }
    if (auto* b = qobject_cast<QComboBox*>(foco)) {
        r.insert(clave("choice ", b));
    }
    GrillaTexto* g = grillaMostrada();
    auto* editor = buscarControl<QuillEditHost>(&m_ventana, QStringLiteral("txtEdit"));
    // Without both the grid and the editor, only the focused box or choice is allowed.
    if (!g || !editor) {
        return r;
    }
    const bool enEditor = editor->isVisible() && dentro(foco, editor);
    const bool enTabla = dentro(foco, g);
    if (!enEditor && !enTabla) {
        return r;
    }
    for (QLineEdit* e : editor->findChildren<QLineEdit*>()) {
        r.insert(clave("box ", e));
    }
    if (enEditor) {
        // The cell under the editor is found by mapping the editor's point (2, 2) into the grid's
        // viewport.
        const QModelIndex i = g->indexAt(g->viewport()->mapFromGlobal(editor->mapToGlobal(QPoint(2, 2))));
        if (i.isValid()) {
            r.insert(claveCelda(i.row(), i.column()));
        }
    } else {
        // Without the editor, the cell drawn as current: the current one, when it is drawn selected or no
        // other cell is.
        const QModelIndex actual = g->model()->index(g->Row(), g->Col());
        const QItemSelectionModel* s = g->selectionModel();
        // The current cell is allowed only when it is selected or nothing is selected.
        if (s->isSelected(actual) || !s->hasSelection()) {
            r.insert(claveCelda(g->Row(), g->Col()));
        }
        // A current cell on the field names (a fresh table's) takes no text: the keys start at a first cell.
        if (g->Row() == 0) {
            r.insert(claveCelda(1, 0));
            r.insert(claveCelda(1, g->Col()));
        }
    }
    return r;
}

void VigiaRitmo::antes() {
    if (m_foco != QApplication::focusWidget()) {
        m_foco = QApplication::focusWidget();
        m_focoElegido = false;
    }
    // The count of messages shown so far, so that later messages can be told apart.
    m_mensajes = m_guion.mostrados().size();
    m_teclasOcultas.clear();
    m_contenido = contenido();
    if (ListaReporte* l = previaMostrada()) {
        m_previaVista = l;
    }
    // The destination a Finish would write.
    m_destino.clear();
    m_esperadas.clear();
    // Only step 4 has a destination; an empty path leaves it, and the expected records, empty.
    if (this->paso() == 4) {
        auto* ruta = controlRequerido<QLineEdit>(&m_ventana, QStringLiteral("txPath"));
        auto* guardar = controlRequerido<QCheckBox>(&m_ventana, QStringLiteral("Check3"));
        if (!ruta->text().isEmpty()) {
            m_destino = CompletarDestino(ruta->text(), guardar->isChecked());
            // Whether the file existed and its bytes before the step are kept in m_existia and
            // m_archivo.
            m_existia = QFileInfo::exists(m_destino);
            m_archivo = leerArchivo(m_destino);
            // m_previaVista keeps the last preview seen in any earlier step and becomes null if
            // that list is deleted.
            ListaReporte* vista = m_previaVista;
            if (!vista) {
                // Reached before this watch began: the list the job says is current.
                vista = controlRequerido<ListaReporte>(&m_ventana, m_ventana.estado().mPreviaPrincipal
                                                                       ? QStringLiteral("LWPrevia")
                                                                       : QStringLiteral("LWPrevia1"));
            }
            // The expected records are the checked rows of that preview, in its order.
            m_esperadas = filasMarcadas(vista);
        }
    }
    // The table and the preview with the keyboard.
    GrillaTexto* g = grillaMostrada();
    auto* editor = buscarControl<QuillEditHost>(&m_ventana, QStringLiteral("txtEdit"));
    QWidget* foco = QApplication::focusWidget();
    m_tablaConFoco = g && (dentro(foco, g) || (editor && editor->isVisible() && dentro(foco, editor)));
    m_ultimaCelda = m_primeraCelda = false;
    m_celdasBloque = m_filasBloque = m_columnasBloque = 0;
    if (m_tablaConFoco) {
        int fila = g->Row();
        int columna = g->Col();
        if (editor->isVisible() && dentro(foco, editor)) {
            const QModelIndex i = g->indexAt(g->viewport()->mapFromGlobal(editor->mapToGlobal(QPoint(2, 2))));
            fila = i.row();
            columna = i.column();
        }
        // With 5 rows and 3 columns, cell (4, 2) is the last. Row 0 or 1 in column 0 counts as the
        // first, as row 0 holds the field names.
        m_ultimaCelda = fila == g->Rows() - 1 && columna == g->Cols() - 1;
        m_primeraCelda = fila <= 1 && columna == 0;
        // A block of 2 rows by 3 columns gives 6 cells, 2 rows and 3 columns.
        const QModelIndexList celdas = g->selectionModel()->selectedIndexes();
        QSet<int> filas;
        QSet<int> columnas;
        for (const QModelIndex& i : celdas) {
            filas.insert(i.row());
            columnas.insert(i.column());
        }
        m_celdasBloque = static_cast<int>(celdas.size());
        m_filasBloque = static_cast<int>(filas.size());
        m_columnasBloque = static_cast<int>(columnas.size());
    }
    m_portapapeles = QApplication::clipboard()->text();
    m_filaPrevia = 0;
    // Preview rows are numbered from 1, so 0 means no row is selected.
    if (auto* l = previaMostrada(); l && dentro(foco, l) && l->itemSeleccionado() > 0) {
        m_filaPrevia = l->itemSeleccionado();
        m_marcaPrevia = l->marcado(m_filaPrevia);
    }
}

void VigiaRitmo::antesDeCaracter() {
    // Taken afresh for each character, so earlier characters' changes are not blamed on this one.
    m_contenido = contenido();
    m_permitidos = permitidosAlEscribir();
}

std::optional<VigiaRitmo::Falla> VigiaRitmo::despuesDeCaracter(const QString& caracter) {
    if (!activa("keys-elsewhere") || terminado()) {
        return std::nullopt;
    }
    // Waits 60 ms times kLentitud for the character's effects to land.
    EntradaReal::procesar(60 * ApoyoVigia::kLentitud);
    const Contenido ahora = contenido();
    QStringList cambios;
    for (auto i = ahora.cbegin(); i != ahora.cend(); ++i) {
        const auto antes = m_contenido.constFind(i.key());
        // A key that appeared only after the character, an unchanged value, or an allowed target
        // is not counted.
        if (antes == m_contenido.cend() || antes.value() == i.value() || m_permitidos.contains(i.key())) {
            continue;
        }
        // A box or cell the program fills from another (a series' end, its digits) may change; the key's
        // own character may not land there.
        const bool texto = i.key().startsWith(QStringLiteral("box ")) || i.key().startsWith(QStringLiteral("table"));
        // Marks, choices and the step count on any change; text counts only if this character
        // landed in it.
        if (!texto || recibio(antes.value(), i.value(), caracter)) {
            cambios << QStringLiteral("%1: \"%2\" became \"%3\"").arg(i.key(), antes.value(), i.value());
        }
    }
    if (cambios.isEmpty()) {
        return std::nullopt;
    }
    QStringList permitidos(m_permitidos.begin(), m_permitidos.end());
    return Falla{"keys-elsewhere",
                 QStringLiteral("typing \"%1\" (allowed: %2) changed %3")
                     .arg(caracter, permitidos.join(QStringLiteral(", ")), cambios.join(QStringLiteral("; ")))
                     .remove(QRegularExpression(QStringLiteral("@[0-9a-f]+")))
                     .toStdString()};
}

// Rows and columns start at 1; column 0 is left out and the other columns are joined with '|'. A
// null list gives no records.
QStringList VigiaRitmo::filasMarcadas(ListaReporte* lista) const {
    QStringList r;
    if (!lista) {
        return r;
    }
    for (int i = 1; i <= lista->cantidad(); ++i) {
        if (!lista->marcado(i)) {
            continue;
        }
        QStringList valores;
        for (int j = 1; j < lista->cantidadColumnas(); ++j) {
            valores << lista->subItem(i, j);
        }
        r << valores.join(u'|');
    }
    return r;
}
