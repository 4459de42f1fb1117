#include "support/LectorPantalla.h"
#include "support/Usuario.h"

#include "platform/QuillEditHost.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/common/Controles.h"
#include "widgets/common/NombresAccesibles.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <optional>

namespace {

// The main window as assistive technology reads it: through the toolkit's accessibility interfaces.
class Accesibilidad : public Usuario {
protected:
    std::optional<LectorPantalla> lector{std::in_place};

    // Every control shown that the keyboard reaches, without a name, as "role class (name of its control)".
    static QStringList sinNombre(QAccessibleInterface* iface) {
        QStringList faltan;
        if (!iface || !iface->isValid()) {
            return faltan;
        }
        const QAccessible::State estado = iface->state();
        if (estado.invisible) {
            return faltan;
        }
        // Cells and rows are data, named by what they hold; an empty one has no name to give.
        const QAccessible::Role rol = iface->role();
        const bool dato = rol == QAccessible::Cell || rol == QAccessible::ListItem || rol == QAccessible::Row ||
                          rol == QAccessible::TreeItem;
        if (estado.focusable && !dato && iface->text(QAccessible::Name).trimmed().isEmpty()) {
            QString donde;
            for (QObject* o = iface->object(); o && donde.isEmpty(); o = o->parent()) {
                donde = o->objectName();
            }
            const QObject* o = iface->object();
            faltan << QStringLiteral("role %1 %2 (in %3)")
                          .arg(int(iface->role()))
                          .arg(o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("item"), donde);
        }
        for (int i = 0; i < iface->childCount(); ++i) {
            faltan << sinNombre(iface->child(i));
        }
        return faltan;
    }

    void todoConNombre(const char* donde) {
        const QStringList faltan = sinNombre(QAccessible::queryAccessibleInterface(ventana.get()));
        EXPECT_TRUE(faltan.isEmpty()) << donde << ": " << faltan.join(QStringLiteral("; ")).toStdString();
    }

    // On the manual tab of step 2: the two heads given their ranges, then on to the preview.
    void hastaPreviaManual() {
        for (int fila = 0; fila < 2; ++fila) {
            ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), fila));
            escribir(c<upDown>("upMin"), fila == 0 ? "1" : "5");
            pulsar(c<QPushButton>("btAplicar"));
        }
        siguiente();
        ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    }

    static QString nombreDe(QObject* o) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
        return iface ? iface->text(QAccessible::Name) : QString();
    }
};

TEST_F(Accesibilidad, EveryControlOfEveryStepHasAName) {
    todoConNombre("step 1");
    pulsar(c<QRadioButton>("Option1", 0));
    pulsar(c<QRadioButton>("Option2", 0));
    escribir(c<upDown>("upCabezas"), "2");
    escribir(c<upDown>("upPag"), "2");
    todoConNombre("step 1 with the field names");
    siguiente();
    ASSERT_EQ(paso(), 2);
    todoConNombre("step 2, automatic tab");
    pulsarPestana(1);
    todoConNombre("step 2, manual tab");
    ASSERT_NO_FATAL_FAILURE(hastaPreviaManual());
    todoConNombre("step 3");
    siguiente();
    ASSERT_EQ(paso(), 4);
    todoConNombre("step 4");
}

TEST_F(Accesibilidad, TheTextTableAndItsButtonsHaveNames) {
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(2, 3));
    ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 0));
    todoConNombre("step 2 of a text job");
    EXPECT_FALSE(nombreDe(c<QPushButton>("cmdCopy")).isEmpty());
    // The cell editor is named by the column it edits.
    auto* editor = c<QuillEditHost>("txtEdit")->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(nombreDe(editor), c<GrillaTexto>("Grid1")->TextMatrix(0, 0));
    ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 1));
    EXPECT_EQ(nombreDe(editor), c<GrillaTexto>("Grid1")->TextMatrix(0, 1));
}

TEST_F(Accesibilidad, NamesByCaptionLabelOrHint) {
    // The label on the row names a spin box and its text field.
    EXPECT_EQ(nombreDe(c<upDown>("upCabezas")->tx()), nombreDe(c<upDown>("upCabezas")));
    EXPECT_FALSE(nombreDe(c<upDown>("upCabezas")->tx()).isEmpty());
    EXPECT_TRUE(c<QLabel>("lbPic11")->text().startsWith(nombreDe(c<upDown>("upCabezas")->tx())))
        << nombreDe(c<upDown>("upCabezas")->tx()).toStdString();
    // A caption reads as itself, without its mnemonic mark.
    EXPECT_EQ(nombreDe(c<QPushButton>("btLimpiar")), QString(c<QPushButton>("btLimpiar")->text()).remove(u'&'));
    // Tabs drawn with spaced letters are read as their word.
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(c<QTabBar>("TabStrip1"));
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->childCount() >= 2, true);
    QStringList nombres;
    for (int i = 0; i < tabs->childCount(); ++i) {
        nombres << tabs->child(i)->text(QAccessible::Name);
    }
    EXPECT_TRUE(nombres.contains("MANUAL")) << nombres.join(u'|').toStdString();
    EXPECT_TRUE(nombres.contains("AUTOMATICO")) << nombres.join(u'|').toStdString();
}

TEST_F(Accesibilidad, TheOwnListShowsItsRows) {
    pulsar(c<QRadioButton>("Option1", 0));
    pulsar(c<QRadioButton>("Option2", 0));
    escribir(c<upDown>("upCabezas"), "3");
    escribir(c<upDown>("upPag"), "2");
    siguiente();
    ASSERT_EQ(paso(), 2);
    McListBox* lista = c<McListBox>("lista2");
    ASSERT_NO_FATAL_FAILURE(pulsarFila(lista, 1));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(lista);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::List);
    ASSERT_EQ(iface->childCount(), lista->ListCount());
    for (int i = 0; i < lista->ListCount(); ++i) {
        QAccessibleInterface* fila = iface->child(i);
        ASSERT_TRUE(fila);
        EXPECT_EQ(fila->role(), QAccessible::ListItem);
        EXPECT_EQ(fila->text(QAccessible::Name), lista->List(i));
        EXPECT_EQ(fila->state().selected, lista->Selected(i)) << i;
        EXPECT_EQ(iface->indexOfChild(fila), i);
        EXPECT_EQ(fila->parent(), iface);
    }
    EXPECT_TRUE(iface->child(1)->state().selected);
    EXPECT_FALSE(iface->child(0)->state().selected);
    // The row under a point is the one drawn there.
    const QRect r = iface->child(2)->rect();
    ASSERT_TRUE(r.isValid());
    EXPECT_EQ(iface->childAt(r.center().x(), r.center().y()), iface->child(2));

    // The field list of step 1 too.
    QAccessibleInterface* campos = QAccessible::queryAccessibleInterface(c<McListBox>("lista"));
    ASSERT_TRUE(campos);
    EXPECT_EQ(campos->childCount(), c<McListBox>("lista")->ListCount());
}

// A screen reader that starts once the window is built and the user has moved on: what it finds is named
// then, and what shows after is followed.
class AccesibilidadTardia : public Accesibilidad {
protected:
    void SetUp() override {
        lector.reset();
        Accesibilidad::SetUp();
    }
};

TEST_F(AccesibilidadTardia, AReaderArrivingAtStepTwoFindsEveryControlNamedByItsLabel) {
    pulsar(c<QRadioButton>("Option1", 0));
    pulsar(c<QRadioButton>("Option2", 0));
    escribir(c<upDown>("upCabezas"), "2");
    escribir(c<upDown>("upPag"), "2");
    siguiente();
    ASSERT_EQ(paso(), 2);
    pulsarPestana(1);
    lector.emplace();
    todoConNombre("step 2 when the reader starts");
    // Step 2's row labels name their boxes, the box and its text field alike.
    for (const auto& [caja, rotulo] : {std::pair{"upMin", "lbInicio"}, std::pair{"upTope", "lbFin"}}) {
        const QString esperado = TextoPlano(captionControl(c<QLabel>(rotulo)));
        ASSERT_FALSE(esperado.isEmpty()) << rotulo;
        EXPECT_EQ(nombreDe(c<upDown>(caja)), esperado) << caja;
        EXPECT_EQ(nombreDe(c<upDown>(caja)->tx()), esperado) << caja;
    }
    pulsarPestana(0);
    todoConNombre("step 2, automatic tab after the reader started");
    pulsarPestana(1);
    ASSERT_NO_FATAL_FAILURE(hastaPreviaManual());
    todoConNombre("step 3 after the reader started");
}

} // namespace
