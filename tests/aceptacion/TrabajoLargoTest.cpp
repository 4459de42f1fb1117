#include "support/Usuario.h"

#include "core/base/Lenguaje.h"
#include "platform/Portapapeles.h"
#include "platform/Puntero.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Long work shows itself: the big job's question comes before the work, the busy pointer during it.
class TrabajoLargo : public Usuario {};

// The rows are read once the user has answered: whatever the preview holds at that answer is what both
// files get. (A list unchecked while the question shows stands in for rows read before it.)
TEST_F(TrabajoLargo, FinishAsksTheRecordCountBeforeItReadsTheRows) {
    ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 10001));
    ListaReporte* previa = c<ListaReporte>("LWPrevia");
    ASSERT_EQ(previa->cantidad(), 10001);
    ASSERT_TRUE(previa->marcado(1));
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString txt = carpeta->ruta("largo.txt");
    escribir(c<QLineEdit>("txPath"), txt);
    if (!c<QCheckBox>("Check3")->isChecked()) {
        pulsar(c<QCheckBox>("Check3"));
    }
    guion->limpiar();
    guion->responderCon([previa] {
        for (int i = 1; i <= previa->cantidad(); ++i) {
            previa->setMarcado(i, false);
        }
        return vbYes;
    });
    guion->responder(vbNo); // the closing question
    finalizar();
    ASSERT_FALSE(guion->mostrados().empty());
    EXPECT_EQ(guion->mostrados().front().texto, Mensaje(QStringLiteral("Msg004"))) << mensajes().toStdString();
    EXPECT_EQ(leerArchivo(txt), QByteArray("1\r\n\\Campo1\\\r\n")) << "no record is checked any more";
    const QByteArray proyecto = leerArchivo(carpeta->ruta("largo.vqz"));
    ASSERT_TRUE(proyecto.contains("check=|N|N|N")) << proyecto.right(200).toStdString();
    EXPECT_FALSE(proyecto.contains("|S"));
}

// The busy pointer shows from before the first cell is written until the block is in, and goes after.
TEST_F(TrabajoLargo, PastingABlockShowsTheBusyPointerWhileTheCellsGoIn) {
    ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(3, 4));
    GrillaTexto* grilla = c<GrillaTexto>("Grid1");
    const qsizetype nombres = grilla->modelo().tabla().celdasGuardadas();
    // Empty cells among the texts: they take no room in the table.
    PortapapelesPrueba portapapeles(QStringLiteral("Ana\t\tLima\r\n\t\t\r\n\tBeto\t\r\n"));
    ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 0));
    std::vector<int> alCambiar;
    QObject::connect(&grilla->modelo(), &QAbstractItemModel::dataChanged, grilla,
                     [&alCambiar] { alCambiar.push_back(PunteroPantalla()); });
    PunterosGrabados punteros;
    pulsar(c<QPushButton>("cmdPaste"));
    EXPECT_EQ(punteros.puestos(), (std::vector<int>{vbHourglass, vbDefault}));
    ASSERT_FALSE(alCambiar.empty()) << "the table was not told of the pasted cells";
    EXPECT_EQ(alCambiar, std::vector<int>(alCambiar.size(), int(vbHourglass)));
    EXPECT_EQ(PunteroPantalla(), vbDefault);
    EXPECT_EQ(grilla->TextMatrix(1, 0), "Ana");
    EXPECT_EQ(grilla->TextMatrix(1, 2), "Lima");
    EXPECT_EQ(grilla->TextMatrix(3, 1), "Beto");
    EXPECT_EQ(grilla->modelo().tabla().celdasGuardadas(), nombres + 3);
}

} // namespace
