#include "support/Usuario.h"

#include "support/CarpetaTemporal.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The record tools under the preview, pressed on a job of one head and four pages.
class HerramientasPrevia : public Usuario {
protected:
    void SetUp() override {
        Usuario::SetUp();
        ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 4));
        ASSERT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 4);
    }
    // The records' marks, first to last (the list counts its records from 1).
    std::vector<bool> marcas(const ListaReporte* lista) {
        std::vector<bool> m;
        for (int i = 1; i <= lista->cantidad(); ++i) {
            m.push_back(lista->marcado(i));
        }
        return m;
    }
    // The value of the head each record shows, first to last.
    QStringList valores(const ListaReporte* lista) {
        QStringList v;
        for (int i = 1; i <= lista->cantidad(); ++i) {
            v << lista->subItem(i, 1);
        }
        return v;
    }
    // A click on the head's cell of record `i`, as the user selects a record (clear of its check box).
    void pulsarRegistro(ListaReporte* lista, int i, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
        const QHeaderView* cabecera = lista->horizontalHeader();
        const int x = cabecera->sectionViewportPosition(1) + cabecera->sectionSize(1) / 2;
        const int y = (i - 1) * lista->alturaFila() + lista->alturaFila() / 2;
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, teclas, QPoint(x, y));
        procesar();
    }
    void borrar() {
        guion->responder(vbYes);
        pulsar(c<QPushButton>("btDel"));
    }
    // Finish writes the merge file; the values it holds, in its order.
    QStringList escrito() {
        siguiente();
        EXPECT_EQ(paso(), 4);
        const QString txt = carpeta->ruta(QStringLiteral("previa.txt"));
        terminar(txt, false, false);
        const QStringList lineas =
            QString::fromLatin1(leerArchivo(txt)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QStringList v;
        for (qsizetype i = 2; i < lineas.size(); ++i) {
            v << QString(lineas[i]).remove(u'\\');
        }
        return v;
    }
};

TEST_F(HerramientasPrevia, MarksParityAndDirection) {
    pulsar(c<QPushButton>("btSelImpar"));
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), (std::vector<bool>{true, false, true, false}));
    pulsar(c<QPushButton>("btInv1"));
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), (std::vector<bool>{false, true, false, true}));
    pulsar(c<QPushButton>("btDes1"));
    pulsar(c<QPushButton>("btSel1"));
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), (std::vector<bool>(4, true)));

    // The reversed view shows the same records from the last up; the tools count from its top, and what
    // they mark is the record's mark in both views.
    pulsar(c<QPushButton>("btVol"));
    EXPECT_TRUE(e().mSentido);
    EXPECT_FALSE(e().mPreviaPrincipal);
    ASSERT_FALSE(c<ListaReporte>("LWPrevia1")->isHidden());
    EXPECT_EQ(c<ListaReporte>("LWPrevia1")->subItem(1, 1), c<ListaReporte>("LWPrevia")->subItem(4, 1));
    escribir(c<QLineEdit>("txCada"), "");
    pulsar(c<QPushButton>("btSelCada"));
    EXPECT_EQ(c<QLineEdit>("txCada")->text(), "1");
    pulsar(c<QPushButton>("btSelPar"));
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia1")), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), (std::vector<bool>{false, true, false, true}));
    pulsar(c<QPushButton>("btVol"));
    EXPECT_FALSE(e().mSentido);
    EXPECT_TRUE(e().mPreviaPrincipal);
    EXPECT_EQ(marcas(c<ListaReporte>("LWPrevia")), (std::vector<bool>{false, true, false, true}));
}

TEST_F(HerramientasPrevia, ARecordDeletedInTheReversedViewIsGoneFromBothAndNotWritten) {
    ListaReporte* principal = c<ListaReporte>("LWPrevia");
    ListaReporte* alReves = c<ListaReporte>("LWPrevia1");
    const QStringList antes = valores(principal);
    pulsar(c<QPushButton>("btVol"));
    pulsarRegistro(alReves, 1);
    ASSERT_TRUE(alReves->seleccionado(1));
    borrar();
    EXPECT_EQ(valores(alReves), (QStringList{antes[2], antes[1], antes[0]}));
    pulsar(c<QPushButton>("btVol"));
    ASSERT_FALSE(principal->isHidden());
    EXPECT_EQ(valores(principal), antes.mid(0, 3));
    EXPECT_EQ(marcas(principal), std::vector<bool>(3, true));
    // Selecting again after the switch starts afresh: nothing the reversed view selected is still selected.
    for (int i = 1; i <= principal->cantidad(); ++i) {
        EXPECT_FALSE(principal->seleccionado(i)) << i;
    }
    EXPECT_EQ(escrito(), antes.mid(0, 3)) << mensajes().toStdString();
}

TEST_F(HerramientasPrevia, ARecordDeletedInTheMainViewStaysGoneWhenReversedAndMarksComeBack) {
    ListaReporte* principal = c<ListaReporte>("LWPrevia");
    ListaReporte* alReves = c<ListaReporte>("LWPrevia1");
    const QStringList antes = valores(principal);
    pulsarRegistro(principal, 1);
    pulsarRegistro(principal, 3, Qt::ControlModifier);
    borrar();
    EXPECT_EQ(valores(principal), (QStringList{antes[1], antes[3]}));
    pulsar(c<QPushButton>("btVol"));
    EXPECT_EQ(valores(alReves), (QStringList{antes[3], antes[1]}));
    // Unchecked in the reversed view, and so in the main view too.
    alReves->setMarcado(2, false);
    pulsar(c<QPushButton>("btVol"));
    EXPECT_EQ(valores(principal), (QStringList{antes[1], antes[3]}));
    EXPECT_EQ(marcas(principal), (std::vector<bool>{false, true}));
    EXPECT_EQ(escrito(), QStringList{antes[3]}) << mensajes().toStdString();
}

TEST_F(HerramientasPrevia, SelectionToolsInTheReversedViewActOnItsSelectedRecords) {
    ListaReporte* principal = c<ListaReporte>("LWPrevia");
    ListaReporte* alReves = c<ListaReporte>("LWPrevia1");
    pulsarRegistro(principal, 4); // left selected in the main view: the switch clears it
    pulsar(c<QPushButton>("btVol"));
    pulsar(c<QCheckBox>("chSeleccion"));
    pulsarRegistro(alReves, 2);
    pulsar(c<QPushButton>("btInv1"));
    EXPECT_EQ(marcas(alReves), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(marcas(principal), (std::vector<bool>{true, true, false, true}));
}

TEST_F(HerramientasPrevia, ClearAllDisablesNext) {
    for (int i = 1; i <= 4; ++i) {
        c<ListaReporte>("LWPrevia")->setSeleccionado(i, true);
    }
    guion->responder(vbYes);
    pulsar(c<QPushButton>("btDel"));
    EXPECT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 0);
    EXPECT_FALSE(c<ctAsitente>("ct")->btSiguienteEnabled());
}

} // namespace
