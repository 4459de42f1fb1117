/*
 * Builds the test harness: a root QWidget owns every control the head editors need, a
 * ControlesPaso2 points at them, and an EditoresCabezas works over the job state. Free helpers
 * read and set McListBox items and check focus. The page, step and head counts are written into
 * the job state on each change before any editor logic runs. The destructor resets the editors
 * before the root, so they go before the controls that the root owns.
 */
#include "CabezasVentanaPrueba.h"

#include "core/base/AppFolders.h"
#include "widgets/PictureBox/PictureBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {

// The text-box library registered into this test's registry store, as the installer does.
void registrarQuillField() {
    // Runs quillreg with the library path and waits up to 30 seconds for it to finish.
    QProcess p;
    p.start(RutaPrograma(QStringLiteral("quillreg")), {RutaPrograma(QStringLiteral("libQuillField.so"))});
    p.waitForFinished(30000);
}

} // namespace

QStringList textos(const McListBox* lista) {
    QStringList t;
    for (int i = 0; i < lista->ListCount(); ++i)
        t << lista->List(i);
    return t;
}

// Returns a set so that tests can compare a selection without regard to order.
std::set<int32_t> seleccion(const McListBox* lista) {
    std::set<int32_t> s;
    for (int i = 0; i < lista->ListCount(); ++i)
        if (lista->Selected(i))
            s.insert(i);
    return s;
}

void seleccionar(McListBox* lista, const std::set<int32_t>& items) {
    // Clearing first makes the given items the only ones selected.
    lista->DesSelectAll();
    for (int32_t i : items)
        lista->setSelected(i, true);
}

void elegir(McListBox* lista, int32_t i) {
    lista->setListIndex(i);
}

bool conFoco(const QWidget* control) {
    // focusWidget is null when nothing in the window has focus, and that gives false.
    const QWidget* foco = control->window()->focusWidget();
    return foco && (foco == control || control->isAncestorOf(foco));
}

CabezasVentanaPrueba::CabezasVentanaPrueba() : raiz(std::make_unique<QWidget>()) {
    registrarQuillField();
    QWidget* r = raiz.get();
    // Each count box gets its maximum and starts at "0"; upPag and upcifras are then raised to
    // "1".
    auto updown = [r](int32_t maximo) {
        auto* u = new upDown(r);
        u->setMax(maximo);
        u->setText(QStringLiteral("0"));
        return u;
    };
    // These maxima are the values that CountLeftTooLargeIsCutToTheMaximum expects an oversized
    // entry to drop to.
    upCabezas = updown(9999);
    upPag = updown(99999);
    upMin = updown(9999999);
    upTope = updown(9999999);
    upcifras = updown(9999999);
    upPag->setText(QStringLiteral("1"));
    upcifras->setText(QStringLiteral("1"));
    lista = new McListBox(r);
    lista2 = new McListBox(r);
    txPred = CrearQuillEdit(r, QStringLiteral("txPred"));
    txEdit = CrearQuillEdit(r, QStringLiteral("txEdit"));
    ct = new ctAsitente(r);
    c.upCabezas = upCabezas;
    c.upPag = upPag;
    c.upMin = upMin;
    c.upTope = upTope;
    c.upcifras = upcifras;
    c.lista = lista;
    c.lista2 = lista2;
    c.txPred = txPred;
    c.txEdit = txEdit;
    c.ct = ct;
    // The prefix box starts as "#".
    txPred->setText(QStringLiteral("#"));
    c.chPred = new QCheckBox(r);
    c.chEspecial = new QCheckBox(r);
    c.Command2 = new QPushButton(r);
    c.btEdit = new QPushButton(r);
    for (auto& o : c.Option1)
        o = new QRadioButton(r);
    c.Frame6 = new PictureBox(r);
    c.fr2 = new QWidget(r);
    c.List = new QListWidget(r);
    // The mirror list is multi-select so it can hold the same set of selected items as lista2.
    c.List->setSelectionMode(QAbstractItemView::MultiSelection);
    c.chCifras = new QCheckBox(r);
    for (QLineEdit** e : {&c.txAntes, &c.txDespues, &c.txReemplazo, &c.txPosX, &c.txPosY, &c.txIncX, &c.txIncY,
                          &c.Text3, &c.txSerie1, &c.txSerie2})
        *e = new QLineEdit(r);
    // The fill box and the step box start at "0".
    c.txReemplazo->setText(QStringLiteral("0"));
    c.Text3->setText(QStringLiteral("0"));
    for (auto& o : c.Option3)
        o = new QRadioButton(r);
    c.Option3[0]->setChecked(true);
    for (QPushButton** b :
         {&c.btSeries, &c.btAplicar, &c.btMas, &c.btLimpiar, &c.btSel, &c.btDes, &c.btInv, &c.Command1})
        *b = new QPushButton(r);
    c.TabStrip1 = new QTabBar(r);
    c.TabStrip1->addTab(QStringLiteral("    A U T O M A T I C O   "));
    c.TabStrip1->addTab(QStringLiteral("     M A N U A L    "));
    for (QWidget** w :
         {&c.Frame9, &c.Frame10, &c.Frame11, &c.Frame12, &c.Frame17, &c.imgOk, &c.imgListo, &c.picEspecial})
        *w = new QWidget(r);
    for (QLabel** l : {&c.lbInicio, &c.lbFin, &c.lbSalto, &c.lbReem, &c.lbTexAnt, &c.lbTexDes, &c.lbEjemplo})
        *l = new QLabel(r);
    // The Option4 buttons share an inner widget of their own, so Qt's auto-exclusivity for each
    // parent makes them one group apart from Option1 and Option3.
    QWidget* copias = new QWidget(c.picEspecial);
    for (size_t i = 0; i < c.Option4.size(); ++i) {
        c.Option4[i] = new QRadioButton(copias);
        c.Text1[i] = new QLineEdit(c.picEspecial);
    }
    EnlacesCabezas enlaces;
    // Status texts are collected in estados instead of going to a label.
    enlaces.MostrarEstado = [this](const QString& t) { estados.push_back(t); };
    ed = std::make_unique<EditoresCabezas>(estado, c, enlaces);
    ed->conectar();
    EditoresCabezas* editores = ed.get();
    // The window keeps the counts in the job state as their boxes change, before any other handler.
    QObject::connect(upCabezas, &upDown::Change, editores, [this, editores] {
        estado.mConteoCabezas.leer(upCabezas->Text());
        editores->upCabezas_Change();
    });
    // The starting texts were set before these connections, so they are read once here.
    estado.mConteoPaginas.leer(upPag->Text());
    QObject::connect(upPag, &upDown::Change, editores, [this] { estado.mConteoPaginas.leer(upPag->Text()); });
    estado.mSalto.leer(c.Text3->text());
    QObject::connect(c.Text3, &QLineEdit::textChanged, raiz.get(), [this](const QString& t) { estado.mSalto.leer(t); });
    // Each text change in txEdit goes to txEdit_Change, which renames the list item in place.
    QObject::connect(txEdit, &QuillEditHost::Change, editores, [editores] { editores->txEdit_Change(); });
    raiz->show();
    // The copies panel is hidden after show(), so it starts hidden as the copies-panel tests
    // expect.
    c.picEspecial->hide();
}

CabezasVentanaPrueba::~CabezasVentanaPrueba() {
    ed.reset();
    raiz.reset();
}

void CabezasVentanaPrueba::nuevoTrabajo(int cabezas, int paginas, bool especial) {
    // The head count is set last, so the rebuild it triggers already sees the page count and
    // chEspecial.
    c.Option1[0]->setChecked(true);
    upPag->setText(QString::number(paginas));
    c.chEspecial->setChecked(especial);
    upCabezas->setText(QString::number(cabezas));
}

void CabezasVentanaPrueba::entrarPaso2() {
    // fr2 is shown after loading; ClickDoesNothingOutsideStepTwo hides it again to test that
    // clicks outside step 2 do nothing.
    ed->CargarListaCabezales(lista2);
    c.fr2->show();
}
