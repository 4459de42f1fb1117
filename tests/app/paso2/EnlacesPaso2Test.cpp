// The kept controls of step 2 found by their design names, and the state shown and kept through them.
#include "app/paso2/EnlacesPaso2.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/common/Controles.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Creates a T owned by the panel and gives it its design name; an index is set only when it is 0
// or more, which makes controls such as Option3(0) to Option3(2).
template <typename T> T* nombrado(QWidget* panel, const char* nombre, int indice = -1) {
    auto* w = new T(panel);
    w->setObjectName(QString::fromLatin1(nombre));
    if (indice >= 0) {
        setIndiceControl(w, indice);
    }
    return w;
}

// A panel with one control of each kind the tables bind, and tables naming them.
struct Panel {
    // Holds one control for each kind of table row, under the names that tablas() gives.
    Panel() {
        antes = nombrado<QLineEdit>(&panel, "txAntes");
        inic = nombrado<QLineEdit>(&panel, "txInic");
        salto = nombrado<QLineEdit>(&panel, "Text3");
        inicio = nombrado<upDown>(&panel, "upMin");
        auto_ = nombrado<QCheckBox>(&panel, "chCifras");
        tipo = nombrado<QComboBox>(&panel, "cboTipo");
        // Five items are added, so indexes 1 and 3, which the tests use, both exist.
        tipo->addItems({"A_Z", "Z-A", "0-9", "9-0", "ninguno"});
        for (int i = 0; i < 3; ++i) {
            opciones[i] = nombrado<QRadioButton>(&panel, "Option3", i);
        }
    }
    QWidget panel;
    QLineEdit* antes;
    QLineEdit* inic;
    QLineEdit* salto;
    upDown* inicio;
    QCheckBox* auto_;
    QComboBox* tipo;
    QRadioButton* opciones[3];
};

// Each row pairs a design name with the EditorCabeza or SerieTrabajo member that the control shows
// and keeps.
const FilaEnlace<QString> kTextos[] = {{"txAntes", &EditorCabeza::textoAntes}, {"txInic", &SerieTrabajo::valorInicial}};
const FilaEnlace<ConteoTrabajo> kConteos[] = {{"Text3", &EditorCabeza::salto}};
const FilaEnlace<ConteoTrabajo> kGiros[] = {{"upMin", &EditorCabeza::inicio}};
const FilaEnlace<bool> kCasillas[] = {{"chCifras", &EditorCabeza::autoCifras}};
const FilaEnlace<int> kListas[] = {{"cboTipo", &SerieTrabajo::tipo}};
// An option row gives the group name, the number of buttons (3 here) and the member that holds the
// chosen index.
const FilaOpciones kOpciones[] = {{"Option3", 3, &SerieTrabajo::colocacion}};

TablasEnlaces tablas() {
    return {kTextos, kConteos, kGiros, kCasillas, kListas, kOpciones};
}

} // namespace

// Each case breaks one table in one way. The cases are: a name with no control, an upDown bound as
// text, a line edit bound as a check box, a line edit bound as a spinner, and a group of 4 where
// only indexes 0 to 2 exist. Construction must then throw ControlNoEncontrado, and its message
// must name the control.
TEST(EnlacesPaso2, ANameMissingOrOfAnotherKindFailsConstruction) {
    Panel p;
    const FilaEnlace<QString> sinControl[] = {{"txAntes", &EditorCabeza::textoAntes},
                                              {"txAntesX", &EditorCabeza::textoDespues}};
    const FilaEnlace<QString> otroTipo[] = {{"upMin", &EditorCabeza::relleno}};
    const FilaEnlace<bool> casillaQueEsCaja[] = {{"txAntes", &EditorCabeza::autoCifras}};
    const FilaEnlace<ConteoTrabajo> giroQueEsCaja[] = {{"Text3", &EditorCabeza::fin}};
    const FilaOpciones grupoCorto[] = {{"Option3", 4, &SerieTrabajo::colocacion}};
    struct Caso {
        TablasEnlaces tablas;
        const char* nombre;
    };
    TablasEnlaces t1 = tablas(), t2 = tablas(), t3 = tablas(), t4 = tablas(), t5 = tablas();
    t1.textos = sinControl;
    t2.textos = otroTipo;
    t3.casillas = casillaQueEsCaja;
    t4.giros = giroQueEsCaja;
    t5.opciones = grupoCorto;
    // The short option group is reported as "Option3(3)", the first index it could not find.
    const Caso casos[] = {{t1, "txAntesX"}, {t2, "upMin"}, {t3, "txAntes"}, {t4, "Text3"}, {t5, "Option3(3)"}};
    for (const Caso& k : casos) {
        try {
            EnlacesPaso2 enlaces(&p.panel, k.tablas);
            ADD_FAILURE() << "built with " << k.nombre;
        } catch (const ControlNoEncontrado& e) {
            EXPECT_NE(std::string(e.what()).find(k.nombre), std::string::npos) << e.what();
        }
    }
    // The intact tables build without throwing, so each failure above comes from the single broken
    // row.
    EXPECT_NO_THROW(EnlacesPaso2(&p.panel, tablas()));
}

TEST(EnlacesPaso2, TheStateShownQuietlyAndEachChangeKept) {
    Panel p;
    EstadoTrabajo e;
    QObject contexto;
    const EnlacesPaso2 enlaces(&p.panel, tablas());
    // Tracking is connected before the state is shown, so showing must fill the controls without
    // their change handlers firing.
    enlaces.seguir(e, &contexto);

    e.mEditor.textoAntes = "N-";
    e.mSerie.valorInicial = "Z";
    // Counts are read from text, as their boxes would give them.
    e.mEditor.salto.leer("3");
    e.mEditor.inicio.leer("17");
    e.mEditor.autoCifras = false;
    // Type 1 should select combo index 1, and placement 2 should check Option3(2).
    e.mSerie.tipo = 1;
    e.mSerie.colocacion = 2;
    int cambios = 0;
    // The three line edits are kept as QObject* in the list, so each is cast back before its
    // textChanged is connected.
    for (QObject* o : std::initializer_list<QObject*>{p.antes, p.inic, p.salto}) {
        QObject::connect(static_cast<QLineEdit*>(o), &QLineEdit::textChanged, [&cambios] { ++cambios; });
    }
    QObject::connect(p.inicio, &upDown::Change, [&cambios] { ++cambios; });
    QObject::connect(p.tipo, &QComboBox::currentIndexChanged, [&cambios] { ++cambios; });
    enlaces.mostrar(e);
    EXPECT_EQ(p.antes->text(), "N-");
    EXPECT_EQ(p.inic->text(), "Z");
    EXPECT_EQ(p.salto->text(), "3");
    EXPECT_EQ(p.inicio->Text(), "17");
    EXPECT_FALSE(p.auto_->isChecked());
    EXPECT_EQ(p.tipo->currentIndex(), 1);
    EXPECT_TRUE(p.opciones[2]->isChecked());
    EXPECT_EQ(cambios, 0); // shown, not typed: no handler ran

    // Each change made through a control must land in the tracked state; checking Option3(0) sets
    // the placement to 0.
    p.antes->setText("A");
    p.inic->setText("B");
    p.salto->setText("5");
    p.inicio->setText("20");
    p.auto_->setChecked(true);
    p.tipo->setCurrentIndex(3);
    p.opciones[0]->setChecked(true);
    EXPECT_EQ(e.mEditor.textoAntes, "A");
    EXPECT_EQ(e.mSerie.valorInicial, "B");
    EXPECT_EQ(e.mEditor.salto.texto(), "5");
    EXPECT_EQ(e.mEditor.inicio.texto(), "20");
    EXPECT_TRUE(e.mEditor.autoCifras);
    EXPECT_EQ(e.mSerie.tipo, 3);
    EXPECT_EQ(e.mSerie.colocacion, 0);
}
