#include "app/paso2/tabla/EditorTablaTexto.h"

#include "app/paso2/tabla/OperacionesTabla.h"
#include "app/paso2/tabla/TablaGrilla.h"
#include "core/base/AppFolders.h"
#include "core/base/ErrorEjecucion.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/base/Numeros.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"
#include "platform/MsgBox.h"
#include "platform/Portapapeles.h"
#include "platform/Proceso.h"
#include "platform/Puntero.h"
#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/common/CRaton.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/upDown/upDown.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int kTeclaC = 67;
constexpr int kTeclaV = 86;
constexpr int kEnter = 13;
constexpr int kIzquierda = 37;
constexpr int kArriba = 38;
constexpr int kDerecha = 39;
constexpr int kAbajo = 40;

const QString kProgramaHojaPredeterminado = QStringLiteral("libreoffice --calc");
// Separates the fields of a merge file line and the cells of a project file's table row.
constexpr QLatin1Char kBarra('\\');

} // namespace

EditorTablaTexto::EditorTablaTexto(const Controles& controles, QLabel& lbEstado, EstadoTrabajo& estado, QObject* parent)
    : QObject(parent), m_c(controles), m_lbEstado(lbEstado), m_estado(estado) {
    GrillaTexto* g = &m_c.Grid1;
    // Blocks of cells are selected with the mouse or Shift and the arrows.
    g->setSelectionMode(QAbstractItemView::ContiguousSelection);
    connect(g, &GrillaTexto::EnterCell, this, &EditorTablaTexto::Grid1_EnterCell);
    connect(g, &GrillaTexto::Click, this, &EditorTablaTexto::Grid1_Click);
    // Keys typed on the table while the editor is away bring it up.
    g->installEventFilter(this);
    connect(g->verticalScrollBar(), &QScrollBar::valueChanged, this, &EditorTablaTexto::Grid1_Scroll);
    connect(g->horizontalScrollBar(), &QScrollBar::valueChanged, this, &EditorTablaTexto::Grid1_Scroll);
    g->viewport()->setMouseTracking(true);
    m_vistaGrid = g->viewport();
    m_vistaGrid->installEventFilter(this);
    if (g->selectionModel()) {
        connect(g->selectionModel(), &QItemSelectionModel::selectionChanged, this, &EditorTablaTexto::Grid1_MouseMove);
    }
    connect(&m_c.txtEdit, &QuillEditHost::Change, this, &EditorTablaTexto::txtEdit_Change);
    vigilarEditor(m_c.txtEdit);
    auto boton = [this](QAbstractButton* b, void (EditorTablaTexto::*manejador)()) {
        connect(b, &QAbstractButton::clicked, this, manejador);
    };
    boton(&m_c.cmdSet, &EditorTablaTexto::cmdSet_Click);
    boton(&m_c.cmdCopy, &EditorTablaTexto::cmdCopy_Click);
    boton(&m_c.cmdCut, &EditorTablaTexto::cmdCut_Click);
    boton(&m_c.cmdDelete, &EditorTablaTexto::cmdDelete_Click);
    boton(&m_c.cmdPaste, &EditorTablaTexto::cmdPaste_Click);
    boton(&m_c.cmdExcel, &EditorTablaTexto::cmdExcel_Click);
}

void EditorTablaTexto::vigilarEditor(QWidget& w) {
    // Keys reach the focused inner box first, so every part of the editor is watched.
    w.installEventFilter(this);
    for (QWidget* hijo : w.findChildren<QWidget*>()) {
        hijo->installEventFilter(this);
    }
}

void EditorTablaTexto::ocultarEditor() {
    QuillEditHost* ed = &m_c.txtEdit;
    // A hidden focus widget would pass the focus on to the next control (the wizard's buttons): the
    // keyboard stays with the table instead.
    QWidget* foco = QApplication::focusWidget();
    if (foco && (foco == ed || ed->isAncestorOf(foco))) {
        m_c.Grid1.setFocus(Qt::OtherFocusReason);
    }
    ed->hide();
}

void EditorTablaTexto::cmdSet_Click() {
    GrillaTexto* g = &m_c.Grid1;
    m_estado.mCargando = true;
    if (const int32_t filas = m_estado.mFilasTabla; filas > 0 && filas < INT32_MAX) {
        g->setRows(filas + 1);
    }
    if (const int32_t columnas = m_estado.mColumnasTabla; columnas > 0) {
        g->setCols(columnas);
    }
    try {
        g->setRow(0);
    } catch (const ErrorEjecucion&) {
    }
    const int n = m_estado.mConteoCabezas.valorHasta(upDown::kLimite);
    const QStringList campos = NombresCampos(m_estado);
    for (int c = 0; c < n; ++c) {
        try {
            g->setCol(c);
            g->setText(campos.value(c));
            g->setColWidth(c, CLng(g->Width() / n + 1));
        } catch (const ErrorEjecucion&) {
            // A column the grid does not have is skipped.
        }
    }
    const int cabezas = int(campos.size());
    m_estado.mCabezas.clear();
    m_estado.mCopias = CopiasTrabajo();
    for (int i = 0; i < cabezas; ++i) {
        m_estado.mCabezas.push_back(NuevaCabezaVacia());
    }
    ocultarEditor();
    m_estado.mCargando = false;
}

bool EditorTablaTexto::seleccionDeVariasCeldas() const {
    const TablaGrilla t(m_c.Grid1);
    return t.fila() != t.filaSel() || t.columna() != t.columnaSel();
}

void EditorTablaTexto::colocarEditor() {
    GrillaTexto* g = &m_c.Grid1;
    g->setCellPropiedad(1);
    QuillEditHost* ed = &m_c.txtEdit;
    QRect celda = g->visualRect(g->model()->index(g->Row(), g->Col()));
    QWidget* base = ed->parentWidget() ? ed->parentWidget() : g->window();
    const QPoint arriba = g->viewport()->mapTo(base, celda.topLeft());
    ed->setGeometry(QRect(arriba, celda.size()));
    m_lbEstado.setText(
        TextoIdioma(QStringLiteral("lbEstadoColumna"), QStringLiteral("Columna: "), QStringLiteral("Column: ")) +
        QString::number(g->Col() + 1) +
        TextoIdioma(QStringLiteral("lbEstadoFila"), QStringLiteral("   -   Fila: "), QStringLiteral("   -   Row: ")) +
        QString::number(g->Row()));
    m_c.txtEdit.setText(g->Text());
    // Read out as the field of its column, the heading that names the cell on screen.
    const QString campo = g->TextMatrix(0, g->Col());
    ed->setAccessibleName(campo);
    for (QLineEdit* caja : ed->findChildren<QLineEdit*>()) {
        caja->setAccessibleName(campo);
    }
}

void EditorTablaTexto::Grid1_EnterCell() {
    if (m_estado.mCargando) {
        return;
    }
    colocarEditor();
    // While a block is being dragged the current cell follows the mouse: the editor stays away.
    if (m_estado.mCargandoGrilla || seleccionDeVariasCeldas()) {
        ocultarEditor();
        return;
    }
    QuillEditHost* ed = &m_c.txtEdit;
    ed->show();
    ed->raise();
    ed->SetFocus();
}

void EditorTablaTexto::Grid1_Click() {
    // A click that ends a drag over several cells leaves the block selected.
    if (!seleccionDeVariasCeldas()) {
        editarCeldaActual();
    }
}

void EditorTablaTexto::editarCeldaActual() {
    GrillaTexto* g = &m_c.Grid1;
    if (m_estado.mCargando || g->Rows() < 2 || g->Cols() < 1) {
        return;
    }
    try {
        if (g->Row() == 0) {
            // A sizing leaves the current cell on a heading: the table starts at its first cell.
            g->setRow(1);
            g->setCol(0);
        }
    } catch (const ErrorEjecucion&) {
    }
    const QModelIndex actual = g->model()->index(g->Row(), g->Col());
    // Only the current cell is edited: a block selected before shrinks to it.
    if (QItemSelectionModel* sel = g->selectionModel(); sel && seleccionDeVariasCeldas()) {
        sel->select(actual, QItemSelectionModel::ClearAndSelect);
    }
    // Scrolling the cell into view hides the editor, which is then placed again.
    g->scrollTo(actual);
    QuillEditHost* ed = &m_c.txtEdit;
    if (ed->isHidden()) {
        colocarEditor();
    }
    ed->show();
    ed->raise();
    ed->SetFocus();
}

bool EditorTablaTexto::tabulador(const QKeyEvent& tecla) {
    const int k = tecla.key();
    if (k != Qt::Key_Tab && k != Qt::Key_Backtab) {
        return false;
    }
    const Qt::KeyboardModifiers mods = tecla.modifiers() & ~Qt::KeypadModifier;
    if (mods & (Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const bool adelante = k == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
    GrillaTexto* g = &m_c.Grid1;
    // Ctrl+Tab leaves the table at once; Tab walks its cells as a spreadsheet's, and leaves it past the last.
    if (!(mods & Qt::ControlModifier) && !m_estado.mCargando && g->Rows() > 1 && g->Cols() > 0) {
        if (g->Row() == 0) {
            // A sizing leaves the current cell on a heading: Tab starts at the first cell.
            editarCeldaActual();
            return true;
        }
        const auto destino =
            DestinoPaseo(g->Rows(), g->Cols(), Celda{g->Row(), g->Col()}, adelante ? kDerecha : kIzquierda);
        if (destino) {
            try {
                g->setRow(destino->fila);
                g->setCol(destino->columna);
            } catch (const ErrorEjecucion&) {
            }
            editarCeldaActual();
            return true;
        }
    }
    ocultarEditor();
    if (g->hasFocus()) {
        g->pasarFoco(adelante);
    }
    return true;
}

bool EditorTablaTexto::teclaEnTabla(const QKeyEvent& tecla) {
    if (tabulador(tecla)) {
        return true;
    }
    // Copy and paste without the editor are the buttons', as in a spreadsheet.
    if (tecla.matches(QKeySequence::Copy)) {
        cmdCopy_Click();
        return true;
    }
    if (tecla.matches(QKeySequence::Paste)) {
        cmdPaste_Click();
        return true;
    }
    if (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const int k = tecla.key();
    if (k == Qt::Key_F2 || k == Qt::Key_Return || k == Qt::Key_Enter) {
        editarCeldaActual();
        return true;
    }
    if (tecla.text().isEmpty() || !tecla.text().at(0).isPrint()) {
        return false;
    }
    editarCeldaActual();
    // The key starts the editor's text, as if it had been typed there: it replaces the text selected on entry.
    QWidget* foco = QApplication::focusWidget();
    if (foco && m_c.txtEdit.isAncestorOf(foco)) {
        QKeyEvent copia(tecla.type(), tecla.key(), tecla.modifiers(), tecla.nativeScanCode(), tecla.nativeVirtualKey(),
                        tecla.nativeModifiers(), tecla.text(), tecla.isAutoRepeat(), tecla.count());
        QCoreApplication::sendEvent(foco, &copia);
    }
    return true;
}

void EditorTablaTexto::Grid1_MouseMove() {
    if (seleccionDeVariasCeldas()) {
        ocultarEditor();
    }
}

void EditorTablaTexto::Grid1_Scroll() {
    ocultarEditor();
}

void EditorTablaTexto::txtEdit_Change() {
    const QString texto = m_c.txtEdit.Text();
    if (texto.contains(kBarra)) {
        // Whatever brought it in (a paste from the mouse, a drop), a backslash would move the merge file's
        // fields and split the cell in the project file: it never reaches the cell.
        avisarBarra();
        m_c.txtEdit.setText(QString(texto).remove(kBarra)); // runs this handler again
        return;
    }
    m_c.Grid1.setText(texto);
}

void EditorTablaTexto::avisarBarra() {
    m_lbEstado.setText(Mensaje(QStringLiteral("Msg122")));
}

void EditorTablaTexto::mostrarMensajeAtajo() {
    MsgBox(MensajeO(QStringLiteral("Msg076"),
                    QStringLiteral("El programa no acepta métodos abreviado de teclado!. Utilize el botón 'Copiar' "
                                   "luego de realizar la selección deseada.")),
           vbInformation);
}

bool EditorTablaTexto::txtEdit_KeyDown(int& keyCode, int shift) {
    GrillaTexto* g = &m_c.Grid1;
    if (keyCode == kEnter) {
        keyCode = kAbajo;
    }
    if ((keyCode == kTeclaC || keyCode == kTeclaV) && shift == kCtrl) {
        // The editor's own copy and paste are refused; the cell and the clipboard stay as they are.
        mostrarMensajeAtajo();
        return true;
    }
    if (keyCode < kIzquierda || keyCode > kAbajo) {
        return false;
    }
    const auto destino = DestinoPaseo(g->Rows(), g->Cols(), Celda{g->Row(), g->Col()}, keyCode);
    if (destino) {
        try {
            if (keyCode == kArriba || keyCode == kAbajo) {
                g->setCol(destino->columna);
                g->setRow(destino->fila);
            } else {
                g->setRow(destino->fila);
                g->setCol(destino->columna);
            }
        } catch (const ErrorEjecucion&) {
        }
    }
    return true;
}

void EditorTablaTexto::txtEdit_KeyPress(int& keyAscii) {
    if (keyAscii == kEnter) {
        ocultarEditor();
        keyAscii = 0;
    }
}

bool EditorTablaTexto::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == &m_c.Grid1) {
        return evento->type() == QEvent::KeyPress && teclaEnTabla(*static_cast<QKeyEvent*>(evento));
    }
    if (m_vistaGrid && objeto == m_vistaGrid.data()) {
        if (evento->type() == QEvent::MouseMove) {
            Grid1_MouseMove();
        }
        return false;
    }
    if (evento->type() == QEvent::KeyPress &&
        (objeto == &m_c.txtEdit || m_c.txtEdit.isAncestorOf(qobject_cast<QWidget*>(objeto)))) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tabulador(*tecla)) {
            return true;
        }
        if (tecla->text().contains(kBarra)) {
            // Refused where it is typed, as the other boxes' filters refuse theirs.
            avisarBarra();
            return true;
        }
        int codigo = codigoTecla(tecla->key());
        const bool usada = txtEdit_KeyDown(codigo, estadoShift(tecla->modifiers()));
        int ascii = codigoAscii(*tecla);
        txtEdit_KeyPress(ascii);
        return usada || ascii != codigoAscii(*tecla);
    }
    return false;
}

void EditorTablaTexto::cmdCopy_Click() {
    PonerTextoPortapapeles(TextoCopiaBloque(TablaGrilla(m_c.Grid1)));
    ocultarEditor();
}

void EditorTablaTexto::cmdCut_Click() {
    cmdCopy_Click();
    cmdDelete_Click();
}

void EditorTablaTexto::cmdDelete_Click() {
    TablaGrilla tabla(m_c.Grid1);
    BorrarBloque(tabla);
    ocultarEditor();
}

void EditorTablaTexto::cmdPaste_Click() {
    // A spreadsheet's block can take a while: the pointer says so.
    CRaton raton;
    raton.setDefPuntero(vbHourglass);
    TablaGrilla tabla(m_c.Grid1);
    QString texto = TextoPortapapeles();
    if (texto.contains(kBarra)) {
        // The pasted cells go in without their backslashes; the user hears why.
        texto.remove(kBarra);
        MsgBox(Mensaje(QStringLiteral("Msg122")), vbInformation);
    }
    const ResultadoPegar r = PegarTexto(tabla, texto);
    if (r == ResultadoPegar::UnaCelda) {
        // The editor shows what went into its cell.
        m_c.txtEdit.setText(m_c.Grid1.Text());
        return;
    }
    ocultarEditor();
}

QString EditorTablaTexto::ProgramaHojaCalculo() {
    const QString linea = LeerINI(QStringLiteral("HojaCalculo"), QStringLiteral("Programa"), RutaConfig());
    if (linea == kVacio || linea.trimmed().isEmpty()) {
        return kProgramaHojaPredeterminado;
    }
    return linea;
}

void EditorTablaTexto::cmdExcel_Click() {
    const QStringList partes = PartesLineaComando(ProgramaHojaCalculo());
    if (partes.isEmpty()) {
        return;
    }
    // A program that does not start is not reported.
    IniciarProceso(partes.first(), partes.mid(1));
}
