#include "MedidorTextos.h"

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QRadioButton>

namespace {

// Language switches by the menu, as a user tries them one after another: Spanish (its restart declined),
// then German, then Portuguese. What the window then draws must be what a run started in Portuguese draws.
class RedibujoIdioma : public MedidorTextos {
protected:
    void cambiarTresVeces() {
        guion->responder(vbNo);
        c<QAction>("mnuEsp")->trigger();
        procesar();
        c<QAction>("mnuAle")->trigger();
        procesar();
        c<QAction>("mnuPor")->trigger();
        procesar();
    }
    // A one-head numeric job at step 2, numbered by the series button.
    void hastaPaso2() { hastaSerieNumerica(1, 2); }
    // What a panel draws itself (its captioned frame), without the controls it holds.
    QImage dibujo(const char* panel) { return c<PictureBox>(QString::fromLatin1(panel))->imagen(); }
    QStringList titulosRecientes() {
        const QHeaderView* cabecera = c<ListaReporte>("ListView1")->horizontalHeader();
        QStringList t;
        for (int i = 0; i < cabecera->count(); ++i) {
            if (!cabecera->isSectionHidden(i)) {
                t << cabecera->model()->headerData(i, Qt::Horizontal).toString();
            }
        }
        return t;
    }
};

TEST_F(RedibujoIdioma, SwitchesAtStepTwoRedrawStepFoursFramesAndTitles) {
    abrirEn("vqzEsp.ini");
    ASSERT_NO_FATAL_FAILURE(hastaPaso2());
    cambiarTresVeces();
    siguiente();
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    const QImage comentario = dibujo("Picture1");
    const QImage destino = dibujo("Frame15");
    const QImage recientes = dibujo("Picture7");
    const QStringList titulos = titulosRecientes();

    abrirEn("vqzPor.ini");
    ASSERT_NO_FATAL_FAILURE(hastaPaso2());
    siguiente();
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    EXPECT_TRUE(comentario == dibujo("Picture1")) << "the comment frame's caption";
    EXPECT_TRUE(destino == dibujo("Frame15")) << "the destination frame's caption";
    EXPECT_TRUE(recientes == dibujo("Picture7")) << "the recent files frame's caption";
    ASSERT_EQ(titulosRecientes().value(0), QString::fromUtf8("Posição"));
    EXPECT_EQ(titulos, titulosRecientes());
}

TEST_F(RedibujoIdioma, SwitchesRedrawTheKindFrameEnabledOrNot) {
    // The kind frame is greyed while an existing project is the source, and drawn again when it is not.
    for (const int origen : {1, 0}) {
        SCOPED_TRACE(origen == 1 ? "existing project" : "new job");
        abrirEn("vqzEsp.ini");
        pulsar(c<QRadioButton>("Option1", 0));
        pulsar(c<QRadioButton>("Option1", 1));
        cambiarTresVeces();
        if (origen == 0) {
            pulsar(c<QRadioButton>("Option1", 0));
        }
        const QImage cambiado = dibujo("Frame4");

        abrirEn("vqzPor.ini");
        pulsar(c<QRadioButton>("Option1", 0));
        pulsar(c<QRadioButton>("Option1", 1));
        if (origen == 0) {
            pulsar(c<QRadioButton>("Option1", 0));
        }
        EXPECT_TRUE(cambiado == dibujo("Frame4"));
    }
}

} // namespace
