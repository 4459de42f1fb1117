#include "CabezasVentanaPrueba.h"

#include "core/base/Numeros.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

UpDownPrueba::UpDownPrueba(QWidget* padre, int32_t maximo) : m_max(maximo), m_widget(new QWidget(padre)) {}

int32_t UpDownPrueba::Value() const {
    if (!EsNumerico(m_texto))
        return 0;
    const double v = CDbl(m_texto);
    return v > 9999999 ? 0 : int32_t(v);
}

void UpDownPrueba::setText(const QString& texto) {
    if (texto == m_texto)
        return;
    m_texto = texto;
    if (alCambiar)
        alCambiar();
}

void CabezasListaPrueba::Clear() {
    elementos.clear();
    seleccion.clear();
    indice = -1;
}

QString CabezasListaPrueba::List(int32_t i) const {
    return i >= 0 && i < ListCount() ? elementos[size_t(i)].texto : QString();
}

void CabezasListaPrueba::setList(int32_t i, const QString& texto) {
    if (i >= 0 && i < ListCount())
        elementos[size_t(i)].texto = texto;
}

int CabezasListaPrueba::ListIcon(int32_t i) const {
    return i >= 0 && i < ListCount() ? elementos[size_t(i)].icono : 0;
}

void CabezasListaPrueba::setListIcon(int32_t i, int icono) {
    if (i >= 0 && i < ListCount())
        elementos[size_t(i)].icono = icono;
}

void CabezasListaPrueba::setSelected(int32_t i, bool si) {
    if (si)
        seleccion.insert(i);
    else
        seleccion.erase(i);
}

int32_t CabezasListaPrueba::SelItem(int32_t j) const {
    auto it = seleccion.begin();
    std::advance(it, j);
    return *it;
}

QStringList CabezasListaPrueba::textos() const {
    QStringList t;
    for (const auto& e : elementos)
        t << e.texto;
    return t;
}

void CabezasListaPrueba::elegir(int32_t i) {
    indice = i;
    seleccion = {i};
}

void TextoPrueba::setText(const QString& t) {
    if (t == texto)
        return;
    texto = t;
    if (alCambiar)
        alCambiar();
}

CabezasVentanaPrueba::CabezasVentanaPrueba() : raiz(std::make_unique<QWidget>()) {
    QWidget* r = raiz.get();
    auto updown = [&](int32_t maximo) {
        m_updowns.push_back(std::make_unique<UpDownPrueba>(r, maximo));
        return m_updowns.back().get();
    };
    upCabezas = updown(9999);
    upPag = updown(99999);
    upMin = updown(9999999);
    upTope = updown(9999999);
    upcifras = updown(9999999);
    upPag->setText(QStringLiteral("1"));
    upcifras->setText(QStringLiteral("1"));
    c.upCabezas = upCabezas;
    c.upPag = upPag;
    c.upMin = upMin;
    c.upTope = upTope;
    c.upcifras = upcifras;
    c.lista = &lista;
    c.lista2 = &lista2;
    c.txPred = &txPred;
    c.txEdit = &txEdit;
    c.ct = &ct;
    txPred.texto = QStringLiteral("#");
    c.chPred = new QCheckBox(r);
    c.chEspecial = new QCheckBox(r);
    c.Command2 = new QPushButton(r);
    c.btEdit = new QPushButton(r);
    for (auto& o : c.Option1)
        o = new QRadioButton(r);
    c.Frame6 = new QWidget(r);
    c.fr2 = new QWidget(r);
    c.List = new QListWidget(r);
    c.List->setSelectionMode(QAbstractItemView::MultiSelection);
    c.chCifras = new QCheckBox(r);
    for (QLineEdit** e : {&c.txAntes, &c.txDespues, &c.txReemplazo, &c.txPosX, &c.txPosY, &c.txIncX, &c.txIncY,
                          &c.Text3, &c.txSerie1, &c.txSerie2})
        *e = new QLineEdit(r);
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
    QWidget* copias = new QWidget(c.picEspecial);
    for (size_t i = 0; i < c.Option4.size(); ++i) {
        c.Option4[i] = new QRadioButton(copias);
        c.Text1[i] = new QLineEdit(c.picEspecial);
    }
    EnlacesCabezas enlaces;
    enlaces.MostrarEstado = [this](const QString& t) { estados.push_back(t); };
    ed = std::make_unique<EditoresCabezas>(estado, c, enlaces);
    ed->conectar();
    // The window keeps the counts in the job state as their boxes change, before any other handler.
    upCabezas->alCambiar = [this] {
        estado.mConteoCabezas.leer(upCabezas->Text());
        ed->upCabezas_Change();
    };
    estado.mConteoPaginas.leer(upPag->Text());
    upPag->alCambiar = [this] { estado.mConteoPaginas.leer(upPag->Text()); };
    estado.mSalto.leer(c.Text3->text());
    QObject::connect(c.Text3, &QLineEdit::textChanged, raiz.get(), [this](const QString& t) { estado.mSalto.leer(t); });
    txEdit.alCambiar = [this] { ed->txEdit_Change(); };
    raiz->show();
    c.picEspecial->hide();
}

CabezasVentanaPrueba::~CabezasVentanaPrueba() {
    ed.reset();
    raiz.reset();
}

void CabezasVentanaPrueba::nuevoTrabajo(int cabezas, int paginas, bool especial) {
    c.Option1[0]->setChecked(true);
    upPag->setText(QString::number(paginas));
    c.chEspecial->setChecked(especial);
    upCabezas->setText(QString::number(cabezas));
}

void CabezasVentanaPrueba::entrarPaso2() {
    ed->CargarListaCabezales(&lista2);
    c.fr2->show();
}
