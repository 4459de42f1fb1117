/*
 * Builds a numeric job of 9999 heads, named Campo1 to Campo9999 and each ranging over 1 and 2,
 * then saves it as a project file. It opens that file with step 1's folder button and takes it
 * through step 2 to the preview. It then checks that every head's column is at least as wide as
 * its name in the header font, and that the list can scroll sideways.
 */
#include "support/Usuario.h"

#include "core/proyecto/EscritorProyecto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/factory.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

class PreviaMuchasCabezas : public Usuario {};

// A preview of the most heads a job can have: every head's column shows its name whole and the list
// scrolls sideways to reach them.
TEST_F(PreviaMuchasCabezas, EachColumnShowsItsNameAndTheListScrolls) {
    constexpr int kCabezas = 9999;
    DescripcionTrabajo trabajo;
    trabajo.general.cabezas.leer(QString::number(kCabezas));
    trabajo.general.paginas.leer(QStringLiteral("2"));
    for (int i = 0; i < kCabezas; ++i) {
        CabezaPtr c = NuevaCabezaVacia();
        c->setNombre(QStringLiteral("Campo%1").arg(i + 1));
        c->setMin(1);
        c->setMax(2);
        c->setSalto(1);
        trabajo.cabezas.push_back(c);
    }
    const QString proyecto = carpeta->ruta("cabezas.vqz");
    ASSERT_TRUE(EscribirArchivoProyecto(trabajo, proyecto));

    pulsar(c<QRadioButton>("Option1", 1));
    dialogos->elegir(proyecto);
    pulsar(c<QPushButton>("btFolder"));
    // The heads box reading 9999 shows the file was loaded in full rather than refused.
    ASSERT_EQ(c<upDown>("upCabezas")->Text(), QString::number(kCabezas)) << mensajes().toStdString();
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    procesar(120); // the one-shot timer that completes the entry
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    procesar();

    ListaReporte* lista = c<ListaReporte>("LWPrevia");
    // There is one column per head plus one more. Head j's name is read from textoColumna(j + 1)
    // and its width from section j.
    ASSERT_EQ(lista->cantidadColumnas(), kCabezas + 1);
    const QFontMetrics metricas = lista->horizontalHeader()->fontMetrics();
    for (int j = 1; j <= kCabezas; ++j) {
        const QString nombre = lista->textoColumna(j + 1);
        ASSERT_EQ(nombre, QStringLiteral("Campo%1").arg(j));
        ASSERT_GE(lista->horizontalHeader()->sectionSize(j), metricas.horizontalAdvance(nombre))
            << nombre.toStdString();
    }
    // A positive maximum means the columns overflow the viewport, so the heads beyond it are
    // reachable only by scrolling.
    EXPECT_GT(lista->horizontalScrollBar()->maximum(), 0);
}

} // namespace
