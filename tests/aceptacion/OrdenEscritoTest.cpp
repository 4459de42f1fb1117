/*
 * Checks that the file written at step 4 holds the checked preview records in the order the
 * preview shows them. It runs for numeric and dynamic-text jobs, each forward and reversed. SetUp
 * takes each job of one head and four records to step 3. The test unchecks one record, reads the
 * values of the checked ones off the list on screen, finishes the job and compares those values
 * with the file's records.
 */
#include "support/Usuario.h"

#include "platform/Portapapeles.h"
#include "support/CarpetaTemporal.h"
#include "widgets/ListaReporte/ListaReporte.h"

#include <QPushButton>

namespace {

// A job of one head and four records, its preview shown first to last or, after "Sentido", last to first.
struct Orden {
    const char* nombre;
    bool texto;
    bool alReves;
};

void PrintTo(const Orden& orden, std::ostream* os) {
    *os << orden.nombre;
}

class OrdenEscrito : public Usuario, public ::testing::WithParamInterface<Orden> {
protected:
    void SetUp() override {
        Usuario::SetUp();
        if (GetParam().texto) {
            ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(1, 4));
            // With the four names on the clipboard, Paste from row 1, column 0 fills the single
            // field's four records.
            PortapapelesPrueba portapapeles(QStringLiteral("Ana\r\nBeto\r\nCusco\r\nDora\r\n"));
            ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 0));
            pulsar(c<QPushButton>("cmdPaste"));
            siguiente();
            ASSERT_EQ(paso(), 3) << mensajes().toStdString();
        } else {
            ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 4));
        }
    }
};

TEST_P(OrdenEscrito, TheFileHoldsTheCheckedRecordsInTheOrderThePreviewShows) {
    if (GetParam().alReves) {
        pulsar(c<QPushButton>("btVol"));
    }
    // The reversed view is a separate list, LWPrevia1, so marks and values are read from the list
    // actually shown.
    ListaReporte* lista = c<ListaReporte>(GetParam().alReves ? "LWPrevia1" : "LWPrevia");
    ASSERT_FALSE(lista->isHidden());
    ASSERT_EQ(lista->cantidad(), 4);
    // Unchecking the second record shown leaves three of four, so the comparison also proves that
    // unchecked records are not written.
    lista->setMarcado(2, false);
    QStringList mostrados;
    for (int i = 1; i <= lista->cantidad(); ++i) {
        if (lista->marcado(i)) {
            mostrados << lista->subItem(i, 1);
        }
    }
    ASSERT_EQ(mostrados.size(), 3);

    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString txt = carpeta->ruta(QStringLiteral("orden.txt"));
    ASSERT_NO_FATAL_FAILURE(terminar(txt, false, true));
    const QStringList lineas = QString::fromLatin1(leerArchivo(txt)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList escritos;
    // The first two lines are skipped, and backslashes are stripped from the rest so each line
    // matches a shown value.
    for (qsizetype i = 2; i < lineas.size(); ++i) {
        escritos << QString(lineas[i]).remove(u'\\');
    }
    EXPECT_EQ(escritos, mostrados) << mensajes().toStdString();
}

// Each instance is named after Orden::nombre, so a failure reads as, for example, TextoAlReves.
INSTANTIATE_TEST_SUITE_P(Trabajos, OrdenEscrito,
                         ::testing::Values(Orden{"NumericoAdelante", false, false},
                                           Orden{"NumericoAlReves", false, true}, Orden{"TextoAdelante", true, false},
                                           Orden{"TextoAlReves", true, true}),
                         [](const ::testing::TestParamInfo<Orden>& info) { return std::string(info.param.nombre); });

} // namespace
