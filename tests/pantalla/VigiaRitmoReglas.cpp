/*
 * Checks a set of named rules after each VigiaRitmo step and returns the first one broken as a
 * Falla holding the rule's name and a report. despues lets pending events run and records whether
 * a change of focus came from the user (Tab, an arrow, or a click on or inside the clicked widget)
 * or from the program. It then calls the comprobar methods in a fixed order and stops at the first
 * failure. Each rule runs only where activa passes its name. The rules compare state the watch
 * kept from before the step, such as m_foco, the message count m_mensajes, the table block and the
 * preview row, with what the window shows now.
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

// The rules checked after each step.

namespace {

using ApoyoVigia::dentro;
using ApoyoVigia::nombreDe;

// Maps a key step to its entry in kTeclas. n is taken modulo the table's size, so any n lands in
// range, negative ones too after the cast; with 10 keys, n = 13 picks entry 3. Any other kind of
// step gives nullptr.
const TeclaRitmo* teclaDe(const PasoRitmo& p) {
    return p.tipo == PasoRitmo::Tipo::Tecla ? &kTeclas[static_cast<size_t>(p.n) % kTeclas.size()] : nullptr;
}

// True only for a key step whose key and modifiers both match exactly, so Shift+Tab does not count
// as a plain Tab here.
bool esTecla(const PasoRitmo& p, unsigned long keysym, int modificadores) {
    const TeclaRitmo* t = teclaDe(p);
    return t && t->keysym == keysym && t->modificadores == modificadores;
}

// The widget with and without the focus, drawn: different when the focus is seen.
bool focoSeVe(QWidget* w) {
    // Each grab follows 40 ms of event processing so the repaint after the focus change is drawn.
    // The focus is put back at the end, so the caller's focus widget is the same afterwards, but
    // it does receive a focus-out and a focus-in.
    EntradaReal::procesar(40);
    const QImage con = w->grab().toImage();
    w->clearFocus();
    EntradaReal::procesar(40);
    const QImage sin = w->grab().toImage();
    w->setFocus(Qt::OtherFocusReason);
    EntradaReal::procesar(40);
    return con != sin;
}

// The rows of a merge file as field values, the copies' column left out; empty when it cannot be read.
std::optional<QStringList> filasArchivo(const QByteArray& bytes) {
    QString texto;
    // After a UTF-16 little-endian mark the text starts past its two bytes. An odd last byte is
    // dropped by the halving.
    if (bytes.startsWith("\xFF\xFE")) {
        texto = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        // A UTF-8 mark is skipped. Text with neither mark is read as Windows-1252.
        texto = QString::fromUtf8(bytes.mid(3));
    } else {
        texto = decodificarWindows1252(bytes);
    }
    QStringList lineas = texto.split(QStringLiteral("\r\n"));
    // A file ending in CRLF leaves one empty piece after the split. It is dropped so that it does
    // not count as a row.
    if (!lineas.isEmpty() && lineas.last().isEmpty()) {
        lineas.removeLast();
    }
    // The first line comes before the header, which is the second line, so rows can only follow
    // both. A file with fewer lines counts as unreadable.
    if (lineas.size() < 2) {
        return std::nullopt;
    }
    // One backslash is stripped from each end and the rest is split on a doubled backslash. A line
    // written as backslash, x, two backslashes, y, backslash gives the fields x and y, later
    // joined as x|y. A field holding only a no-break space counts as empty.
    const auto campos = [](QString linea) {
        if (linea.startsWith(u'\\')) {
            linea.remove(0, 1);
        }
        if (linea.endsWith(u'\\')) {
            linea.chop(1);
        }
        QStringList r = linea.split(QStringLiteral("\\\\"));
        for (QString& c : r) {
            if (c == QChar(0xA0)) {
                c.clear();
            }
        }
        return r;
    };
    const QStringList cabecera = campos(lineas[1]);
    // A last header field of <ESPECIAL> marks the copies' column, and every row then loses its
    // last field.
    const bool copias = !cabecera.isEmpty() && cabecera.last() == QStringLiteral("<ESPECIAL>");
    QStringList filas;
    for (int i = 2; i < lineas.size(); ++i) {
        QStringList f = campos(lineas[i]);
        if (copias && !f.isEmpty()) {
            f.removeLast();
        }
        filas << f.join(u'|');
    }
    return filas;
}

} // namespace

// Returns the first failure after one step, or nullopt when every active rule holds. key-to-hidden
// is checked before anything else. Once terminado() is true, only comprobarFin runs.
std::optional<VigiaRitmo::Falla> VigiaRitmo::despues(const PasoRitmo& paso, QWidget* clicado) {
    // Long enough for the window's 50 ms timer, which carries some changes out.
    EntradaReal::procesar(120 * ApoyoVigia::kLentitud);
    QWidget* foco = QApplication::focusWidget();
    // m_foco and m_focoElegido change only when the focus moved. A focus the user chose therefore
    // stays marked as chosen through later steps that leave it in place.
    if (foco != m_foco) {
        // Who put the focus there: the user, by Tab, an arrow or a click on it, or the program.
        const TeclaRitmo* t = teclaDe(paso);
        // Any modifiers count here, so Shift+Tab is a user move too. A click counts when the new
        // focus is the clicked widget or lies inside it.
        const bool porTecla = t && (t->keysym == XK_Tab || t->keysym == XK_Up || t->keysym == XK_Down ||
                                    t->keysym == XK_Left || t->keysym == XK_Right);
        m_focoElegido = porTecla || (clicado && dentro(foco, clicado));
        m_foco = foco;
    }
    if (activa("key-to-hidden") && !m_teclasOcultas.isEmpty()) {
        return Falla{"key-to-hidden", m_teclasOcultas.join(QStringLiteral("; ")).toStdString()};
    }
    if (terminado()) {
        return comprobarFin(paso, clicado);
    }
    if (auto f = comprobarMensajes(paso)) {
        return f;
    }
    if (auto f = comprobarFinal()) {
        return f;
    }
    if (auto f = comprobarFoco()) {
        return f;
    }
    if (auto f = comprobarTabla(paso)) {
        return f;
    }
    if (auto f = comprobarPrevia(paso)) {
        return f;
    }
    return comprobarVentanas();
}

// The program may end only on a close step, a click on ct's btCancelar, Return or Space with no
// modifiers on a btCancelar the user focused, or a Yes to the closing question shown during this
// step. Any other ending is reported with the focus, who put it there, and the step's messages.
std::optional<VigiaRitmo::Falla> VigiaRitmo::comprobarFin(const PasoRitmo& paso, QWidget* clicado) {
    if (!activa("end-unasked")) {
        return std::nullopt;
    }
    auto* ct = controlRequerido<ctAsitente>(&m_ventana, QStringLiteral("ct"));
    if (paso.tipo == PasoRitmo::Tipo::Cierre || (clicado && clicado == ct->btCancelar())) {
        return std::nullopt;
    }
    const bool teclaQuePulsa = esTecla(paso, XK_Return, Qt::NoModifier) || esTecla(paso, XK_space, Qt::NoModifier);
    if (teclaQuePulsa && m_foco == ct->btCancelar() && m_focoElegido) {
        return std::nullopt;
    }
    // A Yes to the closing question.
    const QString cierre = Mensaje(QStringLiteral("Msg008"));
    const auto& mostrados = m_guion.mostrados();
    for (std::size_t i = m_mensajes; i < mostrados.size(); ++i) {
        // The empty check matters because QString::contains of an empty string is true for any
        // text. An even respuesta is taken as the Yes.
        if (!cierre.isEmpty() && mostrados[i].texto.contains(cierre) && paso.respuesta % 2 == 0) {
            return std::nullopt;
        }
    }
    QStringList vistos;
    for (std::size_t i = m_mensajes; i < mostrados.size(); ++i) {
        vistos << mostrados[i].texto;
    }
    return Falla{"end-unasked", QStringLiteral("the program ended; the focus was on %1 (%2), messages: [%3]")
                                    .arg(QString::fromStdString(nombreDe(m_foco)),
                                         m_focoElegido ? QStringLiteral("put there by the user")
                                                       : QStringLiteral("put there by the program"),
                                         vistos.join(QStringLiteral("] [")))
                                    .toStdString()};
}

// Looks at the messages shown since m_mensajes. Because endsWith is used, a message fails whatever
// text comes before the listed error text.
std::optional<VigiaRitmo::Falla> VigiaRitmo::comprobarMensajes(const PasoRitmo& paso) {
    (void)paso;
    if (!activa("bare-error")) {
        return std::nullopt;
    }
    static const char* const desnudos[] = {"Overflow", "Type mismatch", "Subscript out of range",
                                           "Invalid procedure call or argument", "Invalid property value"};
    const auto& mostrados = m_guion.mostrados();
    for (std::size_t i = m_mensajes; i < mostrados.size(); ++i) {
        const QString t = mostrados[i].texto.trimmed();
        for (const char* d : desnudos) {
            if (t.endsWith(QLatin1StringView(d))) {
                return Falla{"bare-error", QStringLiteral("message \"%1\"").arg(t).toStdString()};
            }
        }
    }
    return std::nullopt;
}

// Only a destination file that is new, or that existed with other bytes before the step, is
// judged. A missing file or unchanged bytes pass.
std::optional<VigiaRitmo::Falla> VigiaRitmo::comprobarFinal() {
    if (m_destino.isEmpty()) {
        return std::nullopt;
    }
    const bool existe = QFileInfo(m_destino).isFile();
    const QByteArray ahora = existe ? leerArchivo(m_destino) : QByteArray();
    if (!existe || (m_existia && ahora == m_archivo)) {
        return std::nullopt;
    }
    // finish-silent fails when the file was written but no message was shown during the step.
    if (activa("finish-silent") && m_guion.mostrados().size() == m_mensajes) {
        return Falla{
            "finish-silent",
            QStringLiteral("Final wrote %1 and said nothing").arg(QFileInfo(m_destino).fileName()).toStdString()};
    }
    if (!activa("finish-records")) {
        return std::nullopt;
    }
    const std::optional<QStringList> escritas = filasArchivo(ahora);
    const qsizetype marcadas = m_esperadas.size();
    // The file may repeat each checked row. With checked rows A and B, file rows A, A, B, B give
    // copias 2, and indexes 0 to 3 map through i / 2 to rows 0, 0, 1, 1. Three file rows fail the
    // modulo test, and an unreadable file fails as well.
    bool iguales = escritas.has_value() && marcadas > 0 && escritas->size() % marcadas == 0;
    if (iguales) {
        // Each record as many times in a row as it has copies.
        const qsizetype copias = escritas->size() / marcadas;
        for (qsizetype i = 0; i < escritas->size() && iguales; ++i) {
            iguales = (*escritas)[i] == m_esperadas[i / copias];
        }
    } else if (escritas && marcadas == 0) {
        iguales = escritas->isEmpty();
    }
    if (iguales) {
        return std::nullopt;
    }
    return Falla{"finish-records",
                 QStringLiteral("the preview's checked rows, in the order shown: [%1]; the file's rows: [%2]")
                     .arg(m_esperadas.join(QStringLiteral("] [")),
                          escritas ? escritas->join(QStringLiteral("] [")) : QStringLiteral("(unreadable)"))
                     .toStdString()};
}

std::optional<VigiaRitmo::Falla> VigiaRitmo::comprobarFoco() {
    // Skipped while a popup is open or another window is active, since the main window's focus
    // rules do not apply then.
    if (QApplication::activePopupWidget() || QApplication::activeWindow() != &m_ventana) {
        return std::nullopt; // a menu is open, or another window has the keyboard
    }
    QWidget* foco = QApplication::focusWidget();
    auto* ct = controlRequerido<ctAsitente>(&m_ventana, QStringLiteral("ct"));
    if (activa("focus-astray")) {
        // The focus must be on a visible, enabled widget inside the shown panel, the ct bar or the
        // menu bar. Having no focus widget at all fails too.
        const bool lugar = dentro(foco, panelMostrado()) || dentro(foco, ct) || dentro(foco, m_ventana.menuBar());
        if (!foco || !foco->isVisible() || !foco->isEnabled() || !lugar) {
            return Falla{"focus-astray", QStringLiteral("the focus is on %1 (%2, %3) at step %4")
                                             .arg(QString::fromStdString(nombreDe(foco)),
                                                  foco && foco->isVisible() ? "showing" : "not showing",
                                                  foco && foco->isEnabled() ? "enabled" : "disabled")
                                             .arg(paso())
                                             .toStdString()};
        }
    }
    // Only buttons and tab bars are tested for a drawn focus. A widget that passed once is kept in
    // m_focoDibujado so its grab-and-toggle is not repeated. One that fails is not stored and is
    // tested again at the next step.
    const bool dibujable = qobject_cast<QAbstractButton*>(foco) || qobject_cast<QTabBar*>(foco);
    if (activa("focus-undrawn") && dibujable && !m_focoDibujado.contains(foco)) {
        if (!focoSeVe(foco)) {
            return Falla{"focus-undrawn", QStringLiteral("%1 holds the focus and looks the same without it")
                                              .arg(QString::fromStdString(nombreDe(foco)))
                                              .toStdString()};
        }
        m_focoDibujado.insert(foco);
    }
    // Fails when messages were shown during the step and the focus is now on btCancelar while
    // m_foco is not.
    if (activa("question-to-cancel") && m_guion.mostrados().size() > m_mensajes && foco == ct->btCancelar() &&
        m_foco != ct->btCancelar()) {
        return Falla{"question-to-cancel", "after the question the focus is on Cancelar"};
    }
    return std::nullopt;
}

// Runs only while a GrillaTexto is shown. The focus counts as on the table when it is in the grid,
// or in the txtEdit editor while that editor is visible.
std::optional<VigiaRitmo::Falla> VigiaRitmo::comprobarTabla(const PasoRitmo& paso) {
    GrillaTexto* g = grillaMostrada();
    if (!g) {
        return std::nullopt;
    }
    auto* editor = buscarControl<QuillEditHost>(&m_ventana, QStringLiteral("txtEdit"));
    QWidget* foco = QApplication::focusWidget();
    const bool conFoco = dentro(foco, g) || (editor && editor->isVisible() && dentro(foco, editor));
    // Tab may leave a table that had the focus only from its last cell, and Shift+Tab only from
    // its first. The check is skipped while a popup is open. teclaDe is not null here because
    // esTecla matched.
    if (activa("tab-leaves-table") && m_tablaConFoco && !conFoco && !QApplication::activePopupWidget()) {
        if ((esTecla(paso, XK_Tab, Qt::NoModifier) && !m_ultimaCelda) ||
            (esTecla(paso, XK_Tab, Qt::ShiftModifier) && !m_primeraCelda)) {
            return Falla{"tab-leaves-table",
                         QStringLiteral("%1 left the table for %2")
                             .arg(QString::fromLatin1(teclaDe(paso)->nombre), QString::fromStdString(nombreDe(foco)))
                             .toStdString()};
        }
    }
    // sinEditor holds when the table had the focus and the focus before the step was not inside
    // the editor.
    const bool sinEditor = m_tablaConFoco && !(editor && dentro(m_foco, editor));
    // Ctrl+C over a block of more than one cell, with no message shown, must copy the whole block.
    if (activa("copy-partial") && sinEditor && esTecla(paso, XK_c, Qt::ControlModifier) && m_celdasBloque > 1 &&
        m_guion.mostrados().size() == m_mensajes) {
        QString texto = QApplication::clipboard()->text();
        // After CRLF is normalized and one final newline is dropped, the clipboard must hold
        // m_filasBloque lines of m_columnasBloque - 1 tabs each. For a 2 x 3 block,
        // a\tb\tc\nd\te\tf\n gives 2 lines of 2 tabs each and passes.
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (texto.endsWith(u'\n')) {
            texto.chop(1);
        }
        const QStringList lineas = texto.split(u'\n');
        bool forma = lineas.size() == m_filasBloque;
        for (const QString& l : lineas) {
            forma = forma && l.count(u'\t') == m_columnasBloque - 1;
        }
        if (!forma) {
            return Falla{"copy-partial", QStringLiteral("Ctrl+C over %1 x %2 cells put \"%3\" on the clipboard")
                                             .arg(m_filasBloque)
                                             .arg(m_columnasBloque)
                                             .arg(QApplication::clipboard()->text())
                                             .toStdString()};
        }
    }
    // Ctrl+V with recorded clipboard text fails only if no message was shown and contenido() still
    // equals m_contenido from before the step.
    if (activa("paste-silent") && sinEditor && esTecla(paso, XK_v, Qt::ControlModifier) && !m_portapapeles.isEmpty() &&
        m_guion.mostrados().size() == m_mensajes && contenido() == m_contenido) {
        return Falla{"paste-silent", QStringLiteral("Ctrl+V on the table with \"%1\" on the clipboard did nothing")
                                         .arg(m_portapapeles)
                                         .toStdString()};
    }
    // Row 0 holds the field names. Its rectangle must lie within the viewport's height, checked
    // only when the grid has more than one row.
    if (activa("names-scrolled-away") && g->Rows() > 1) {
        const QRect nombres = g->visualRect(g->model()->index(0, 0));
        if (nombres.top() < 0 || nombres.bottom() > g->viewport()->height()) {
            return Falla{"names-scrolled-away", "the table's field names (row 0) are out of view"};
        }
    }
    return std::nullopt;
}

std::optional<VigiaRitmo::Falla> VigiaRitmo::comprobarPrevia(const PasoRitmo& paso) {
    // Space with no modifiers fails when preview row m_filaPrevia still has the mark it had
    // before, m_marcaPrevia. The row is checked only when it lies between 1 and cantidad().
    if (activa("space-no-mark") && esTecla(paso, XK_space, Qt::NoModifier) && m_filaPrevia > 0) {
        ListaReporte* l = previaMostrada();
        if (l && m_filaPrevia <= l->cantidad() && l->marcado(m_filaPrevia) == m_marcaPrevia) {
            return Falla{"space-no-mark", QStringLiteral("Space on preview row %1 left its mark %2")
                                              .arg(m_filaPrevia)
                                              .arg(m_marcaPrevia ? "checked" : "unchecked")
                                              .toStdString()};
        }
    }
    const TeclaRitmo* t = teclaDe(paso);
    // Applies to Tab with any modifiers except exactly Control, so Ctrl+Shift+Tab is still
    // checked. Landing on an unchecked radio button fails when a visible sibling under the same
    // parent is checked.
    if (activa("tab-unchecked-option") && t && t->keysym == XK_Tab && t->modificadores != Qt::ControlModifier) {
        auto* opcion = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        if (opcion && !opcion->isChecked() && opcion->parentWidget()) {
            for (QRadioButton* otra : opcion->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
                if (otra->isChecked() && otra->isVisible()) {
                    return Falla{"tab-unchecked-option",
                                 QStringLiteral("%1 reached %2 while %3 is checked")
                                     .arg(QString::fromLatin1(t->nombre), QString::fromStdString(nombreDe(opcion)),
                                          QString::fromStdString(nombreDe(otra)))
                                     .toStdString()};
                }
            }
        }
    }
    return std::nullopt;
}

// A visible VentanaTextoCompleto is allowed only while no popup menu is open and the pointer is
// over a visible McListBox of the shown panel whose rectangle overlaps the popup's frame. The
// first popup outside that case is reported.
std::optional<VigiaRitmo::Falla> VigiaRitmo::comprobarVentanas() {
    if (!activa("stray-window")) {
        return std::nullopt;
    }
    const QPoint puntero = QCursor::pos();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* emergente = qobject_cast<VentanaTextoCompleto*>(w);
        if (!emergente || !emergente->isVisible()) {
            continue;
        }
        bool sobreSuLista = false;
        if (QWidget* panel = panelMostrado()) {
            for (McListBox* l : panel->findChildren<McListBox*>()) {
                // Mapping the list's corner to global coordinates puts its rectangle in screen
                // space, the same space as QCursor::pos() and a top-level window's
                // frameGeometry().
                const QRect r(l->mapToGlobal(QPoint(0, 0)), l->size());
                sobreSuLista =
                    sobreSuLista || (l->isVisible() && r.contains(puntero) && r.intersects(emergente->frameGeometry()));
            }
        }
        if (!sobreSuLista || QApplication::activePopupWidget()) {
            return Falla{"stray-window", QStringLiteral("the full-text popup \"%1\" shows at step %2 with the pointer "
                                                        "off its list")
                                             .arg(emergente->texto())
                                             .arg(paso())
                                             .toStdString()};
        }
    }
    return std::nullopt;
}
