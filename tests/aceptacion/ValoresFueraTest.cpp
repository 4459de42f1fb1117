// Values the numbering cannot write are told by name: a digit count beyond it is refused where it is typed,
// and a project whose range runs past 32 bits names the head and the value at Next, not a bare "Overflow".
#include "support/Usuario.h"

#include "core/base/ErrorLog.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using ValoresFuera = Usuario;

// Each case types a count above 32767. The box drops the last key, so "40000" keeps "4000" and
// "32768" keeps "3276", and one Msg130 message names the typed text and the limit.
TEST_F(ValoresFuera, ADigitCountNoNumberCanBeWrittenWithIsRefusedWhereItIsTyped) {
    struct Caso {
        const char* tecleado;
        const char* queda; // the box after the refused key
    };
    for (const Caso& k : {Caso{"40000", "4000"}, Caso{"32768", "3276"}}) {
        SCOPED_TRACE(k.tecleado);
        // Each case starts from a fresh window and walks again to step 2 with one head and three
        // pages.
        reiniciar();
        pulsar(c<QRadioButton>("Option1", 0));
        escribir(c<upDown>("upCabezas"), QStringLiteral("1"));
        escribir(c<upDown>("upPag"), QStringLiteral("3"));
        siguiente();
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
        pulsarPestana(0);
        ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
        escribir(c<upDown>("upMin"), QStringLiteral("1"));
        // chCifras is unchecked here, because the next assertion needs the digit box enabled.
        if (c<QCheckBox>("chCifras")->isChecked()) {
            pulsar(c<QCheckBox>("chCifras"));
        }
        ASSERT_TRUE(c<upDown>("upcifras")->Enabled());
        // Clearing the shown messages first makes the single expected message the one caused by
        // the refused key.
        guion->limpiar();
        escribir(c<upDown>("upcifras"), QString::fromLatin1(k.tecleado));
        ASSERT_EQ(guion->mostrados().size(), 1u) << mensajes().toStdString();
        EXPECT_EQ(guion->mostrados()[0].texto,
                  Mensaje(QStringLiteral("Msg130")).arg(QString::fromLatin1(k.tecleado), QStringLiteral("32767")));
        EXPECT_EQ(c<upDown>("upcifras")->Text(), QString::fromLatin1(k.queda));

        // The head takes the count the box kept, and the job goes on to its preview without a fault.
        pulsar(c<QPushButton>("btSeries"));
        // Cleared again, because reaching the preview must show no message at all.
        guion->limpiar();
        siguiente();
        ASSERT_EQ(paso(), 3) << mensajes().toStdString();
        EXPECT_TRUE(guion->mostrados().empty()) << mensajes().toStdString();
        ListaReporte* previa = c<ListaReporte>("LWPrevia");
        ASSERT_EQ(previa->cantidad(), 3);
        // The third record of column 1 is as long as the kept count and ends in 3. For "40000"
        // that is 4000 characters.
        EXPECT_EQ(previa->subItem(3, 1).size(), QString::fromLatin1(k.queda).toInt());
        EXPECT_TRUE(previa->subItem(3, 1).endsWith(u'3'));
    }
}

// 32767 is the limit itself: typed whole, it shows no message and the box keeps all five digits.
TEST_F(ValoresFuera, TheLargestDigitCountIsTakenWithoutAWord) {
    pulsar(c<QRadioButton>("Option1", 0));
    escribir(c<upDown>("upCabezas"), QStringLiteral("1"));
    escribir(c<upDown>("upPag"), QStringLiteral("2"));
    siguiente();
    pulsarPestana(0);
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
    escribir(c<upDown>("upMin"), QStringLiteral("1"));
    if (c<QCheckBox>("chCifras")->isChecked()) {
        pulsar(c<QCheckBox>("chCifras"));
    }
    guion->limpiar();
    escribir(c<upDown>("upcifras"), QStringLiteral("32767"));
    EXPECT_TRUE(guion->mostrados().empty()) << mensajes().toStdString();
    EXPECT_EQ(c<upDown>("upcifras")->Text(), QStringLiteral("32767"));
}

TEST_F(ValoresFuera, ARangePastThirtyTwoBitsNamesTheHeadAndTheValue) {
    struct Caso {
        const char* cabeza;
        const char* nombre;
        const char* valor;
        int pagina;
        int registros; // the pages before it, shown
    };
    // Each head's third value falls past 32 bits. The first runs 2147483646, 2147483647,
    // 2147483648; the second runs -2147483647, -2147483648, -2147483649. Page 3 fails in both, and
    // two records remain.
    const Caso casos[] = {
        {"Min=2147483646\r\nMax=2147483647\r\nCifras=10\r\n", "Lote", "2147483648", 3, 2},
        {"Min=-2147483647\r\nMax=-2147483648\r\nCifras=11\r\n", "Lote", "-2147483649", 3, 2},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.cabeza);
        reiniciar();
        // The project has one head named Lote, three pages and manual mode, followed by the case's
        // Min, Max and Cifras lines.
        const QString ruta = carpeta->escribir(
            "grande.vqz", QByteArray("[General]\r\nTipo=Numerico\r\nModo=Manual\r\nCabezas=1\r\nPaginas=3\r\n[0]\r\n"
                                     "Nombre=Lote\r\n") +
                              k.cabeza);
        pulsar(c<QRadioButton>("Option1", 1));
        dialogos->elegir(ruta);
        pulsar(c<QPushButton>("btFolder"));
        // The file chosen through btFolder must be recorded as the job's file before Next is
        // pressed.
        ASSERT_EQ(e().mArchivo, ruta) << mensajes().toStdString();
        siguiente();
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
        // Cleared before the failing Next, so the last shown message is the one about the range.
        guion->limpiar();
        siguiente();
        // The expected text is Msg090 followed by Msg131, filled with the head's name, the value
        // and its page.
        const QString detalle =
            Mensaje(QStringLiteral("Msg131"))
                .arg(QString::fromLatin1(k.nombre), QString::fromLatin1(k.valor), QString::number(k.pagina));
        ASSERT_FALSE(guion->mostrados().empty());
        EXPECT_EQ(guion->mostrados().back().texto, Mensaje(QStringLiteral("Msg090")) + detalle);
        EXPECT_FALSE(guion->mostrados().back().texto.endsWith(QStringLiteral("Overflow")));
        // The preview keeps the pages read before the failing one.
        EXPECT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), k.registros);
        // The log keeps the classic entry.
        EXPECT_EQ(LeerINI(QStringLiteral("frmMain"), QStringLiteral("LlenarLWPRevia"), RutaErrorLog()),
                  QStringLiteral("6- Overflow"));
    }
}

} // namespace
