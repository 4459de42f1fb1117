/*
 * Builds the step 2 editors (range, texts and text table) on the main window, and finds them again
 * on later calls by object name among the window's direct children. A build first puts the
 * controls into their starting state and fills ControlesEditores from the window's controls. It
 * then creates the range editor, then the text editor on top of it, and last the table editor with
 * its cell editor prepared.
 */
#include "app/EnlaceEditoresPaso2.h"
#include "platform/Fuentes.h"

#include "app/AyudaEstado.h"
#include "app/frmMain.h"
#include "app/paso2/formato/EditoresTextos.h"
#include "app/paso2/rango/EditoresRango.h"
#include "app/paso2/tabla/EditorTablaTexto.h"
#include "core/base/Lenguaje.h"
#include "platform/ColorQt.h"
#include "platform/QuillEditHost.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/Controles.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// These object names are how ConectarEditoresPaso2 recognises editors it made before; if one of
// them changes, the next call builds a new set.
const char* const kNombreRango = "EditoresRango";
const char* const kNombreTextos = "EditoresTextos";
const char* const kNombreTabla = "EditorTablaTexto";

// Does nothing for a missing box; the text is read as Latin-1.
void ponerTexto(QLineEdit* caja, const char* texto) {
    if (caja) {
        caja->setText(QString::fromLatin1(texto));
    }
}

// A disabled box also gets a fixed base colour in its palette.
void apagarCaja(QLineEdit* caja) {
    if (!caja) {
        return;
    }
    caja->setEnabled(false);
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, aQColor(0xE0E0E0));
    caja->setPalette(p);
}

// The state a new window shows, set before the handlers listen so no setting is written.
void estadoInicial(ControlesMain& c) {
    // The minimum and top boxes start at 0 and the digits box at 1, and all three start disabled.
    for (upDown* u : {c.upMin, c.upTope}) {
        if (u) {
            u->setText(QStringLiteral("0"));
            u->setEnabled(false);
        }
    }
    if (c.upcifras) {
        c.upcifras->setText(QStringLiteral("1"));
        c.upcifras->setEnabled(false);
    }
    if (c.chCifras) {
        c.chCifras->setChecked(true);
    }
    ponerTexto(c.Text3, "0");
    ponerTexto(c.txReemplazo, "0");
    ponerTexto(c.txSalto, "1");
    for (QLineEdit* caja : {c.txPosX, c.txPosY, c.txIncX, c.txIncY}) {
        ponerTexto(caja, "0");
    }
    // The macro types are added only while the combo is empty, so a second run adds no duplicates;
    // index -1 leaves nothing selected, so the placeholder shows.
    if (c.cboTipo && c.cboTipo->count() == 0) {
        c.cboTipo->addItems({QStringLiteral("A_Z"), QStringLiteral("Z-A"), QStringLiteral("0-9"), QStringLiteral("9-0"),
                             QStringLiteral("ninguno")});
        c.cboTipo->setPlaceholderText(QStringLiteral("Tipos de Macros"));
        c.cboTipo->setCurrentIndex(-1);
    }
    if (c.txInic) {
        // The start box accepts at most five characters.
        c.txInic->setMaxLength(5);
    }
    for (QLineEdit* caja : {c.txInic, c.txSalto, c.txSerie1, c.txSerie2}) {
        apagarCaja(caja);
    }
    if (c.Option3[0]) {
        c.Option3[0]->setChecked(true);
    }
    if (c.lbEjemplo) {
        const QString listo =
            TextoIdioma(QStringLiteral("lbEjemploListo"), QStringLiteral("listo"), QStringLiteral("listo"));
        c.lbEjemplo->setText(listo);
        // Kept so a change of language can tell the ready text from an example line.
        c.lbEjemplo->setProperty("TextoListo", listo);
    }
    // The size boxes and their button work behind the scenes.
    for (QWidget* w : std::initializer_list<QWidget*>{c.txtRows, c.txtColumns, c.cmdSet, c.lbRow, c.lbCol}) {
        if (w) {
            w->hide();
        }
    }
}

// The table's cell editor: a frameless white box over the cell.
void prepararEditorCelda(QWidget* editor) {
    // Leaves the editor untouched when it is not a QuillEditHost or when the host reports that it
    // is not valid.
    auto* host = qobject_cast<QuillEditHost*>(editor);
    if (!host || !host->valido()) {
        return;
    }
    host->setBorderStyle(0);
    host->setBorderWidth(2);
    host->setBorderColor(0xFFFFFF);
    host->setBackColor(0xFFFFFF);
    host->setText(QStringLiteral("0"));
    host->setCaption(QString());
    host->setFont(FuentePrograma(QStringLiteral("MS Sans Serif"), 8));
    host->setSeleccionarEntrar(true);
    host->hide();
}

} // namespace

// Returns at once only when all three editors are found; otherwise the starting state is applied
// and all three are created.
EditoresPaso2 ConectarEditoresPaso2(frmMain& ventana) {
    EditoresPaso2 e;
    e.rango = ventana.findChild<EditoresRango*>(QString::fromLatin1(kNombreRango), Qt::FindDirectChildrenOnly);
    e.textos = ventana.findChild<EditoresTextos*>(QString::fromLatin1(kNombreTextos), Qt::FindDirectChildrenOnly);
    e.tabla = ventana.findChild<EditorTablaTexto*>(QString::fromLatin1(kNombreTabla), Qt::FindDirectChildrenOnly);
    if (e.rango && e.textos && e.tabla) {
        return e;
    }
    ControlesMain& c = ventana.controles();
    EstadoTrabajo& estado = ventana.estado();
    estadoInicial(c);

    ControlesEditores ce;
    ce.upMin = c.upMin;
    ce.upTope = c.upTope;
    ce.upcifras = c.upcifras;
    ce.upPag = c.upPag;
    ce.Text3 = c.Text3;
    ce.chCifras = c.chCifras;
    ce.lista2 = c.lista2;
    ce.TabStrip1 = c.TabStrip1;
    ce.btSeries = c.btSeries;
    ce.btAplicar = c.btAplicar;
    ce.btMas = c.btMas;
    ce.imgListo = c.imgListo;
    ce.lbEstado = c.lbEstado;
    ce.lbEjemplo = c.lbEjemplo;
    ce.txAntes = c.txAntes;
    ce.txDespues = c.txDespues;
    ce.txReemplazo = c.txReemplazo;
    ce.cboTipo = c.cboTipo;
    ce.txInic = c.txInic;
    ce.txSalto = c.txSalto;
    ce.txSerie1 = c.txSerie1;
    ce.txSerie2 = c.txSerie2;
    ce.Option3 = c.Option3;
    ce.Frame17 = c.Frame17;
    ce.txPosX = c.txPosX;
    ce.txPosY = c.txPosY;
    ce.txIncX = c.txIncX;
    ce.txIncY = c.txIncY;
    ce.ct = c.ct;
    e.rango = new EditoresRango(ce, estado, &ventana);
    e.rango->setObjectName(QString::fromLatin1(kNombreRango));
    // The text editor takes the range editor by reference, so the range editor has to be created
    // first.
    e.textos = new EditoresTextos(ce, estado, *e.rango, &ventana);
    e.textos->setObjectName(QString::fromLatin1(kNombreTextos));
    if (c.upMin) {
        // In the automatic tab the start value starts the whole series, and the hint says so.
        upDown* upMin = c.upMin;
        QWidget* frame9 = c.Frame9;
        // The hint is worked out each time it is shown: while Frame9 is not hidden it is the box's
        // tag, otherwise it is the series text in the current language.
        ventana.filtroAyuda().setTextoCalculado(upMin, [upMin, frame9] {
            if (frame9 && !frame9->isHidden()) {
                return TagControl(upMin);
            }
            return TextoIdioma(QStringLiteral("upMinTolSerie"),
                               QStringLiteral("Asignar valor al primer cabezal que dará origen a la Serie"),
                               QStringLiteral("Set the value of the first head, which starts the series"));
        });
    }

    ControlesTablaTexto ct;
    ct.Grid1 = c.Grid1;
    // The cell editor is found by object name under the window and prepared before the table
    // editor receives it.
    ct.txtEdit = buscarControl<QWidget>(&ventana, QStringLiteral("txtEdit"));
    prepararEditorCelda(ct.txtEdit);
    ct.txtRows = c.txtRows;
    ct.txtColumns = c.txtColumns;
    ct.cmdSet = c.cmdSet;
    ct.cmdCopy = c.cmdCopy;
    ct.cmdCut = c.cmdCut;
    ct.cmdDelete = c.cmdDelete;
    ct.cmdPaste = c.cmdPaste;
    ct.cmdExcel = c.cmdExcel;
    ct.lbEstado = c.lbEstado;
    ct.lista = c.lista;
    upDown* cabezas = c.upCabezas;
    // Without the heads box the table sees a head count of 0.
    ct.cuentaCabezas = [cabezas] { return cabezas ? cabezas->Value() : 0; };
    e.tabla = new EditorTablaTexto(ct, estado, &ventana);
    e.tabla->setObjectName(QString::fromLatin1(kNombreTabla));
    return e;
}
