#include "support/Usuario.h"

#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/McListBox/TextoLista.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {

// The series settings come from wherever the boxes were last set: by the user, by an opened project, by the
// series type's own start character. Each apply and each saved file must take what the boxes show.
class AjustesSerie : public Usuario {
protected:
    // An existing project opened with the folder button and taken into step 2.
    void abrirProyecto(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = carpeta->escribir(nombre, contenido);
        pulsar(c<QRadioButton>("Option1", 1));
        dialogos->elegir(ruta);
        pulsar(c<QPushButton>("btFolder"));
        ASSERT_FALSE(fin->terminado()) << mensajes().toStdString();
        siguiente();
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
        procesar(120); // the one-shot timer that completes the entry
    }
    // Steps 3 and 4 passed, the job finished with its project saved; the saved project's path.
    QString terminarGuardando(const QString& nombre) {
        siguiente();
        EXPECT_EQ(paso(), 3) << mensajes().toStdString();
        siguiente();
        EXPECT_EQ(paso(), 4) << mensajes().toStdString();
        terminar(carpeta->ruta(nombre + QStringLiteral(".txt")), false, true);
        return carpeta->ruta(nombre + QStringLiteral(".vqz"));
    }
    QStringList lineas() { return textosLista(c<McListBox>("lista2")); }
    static QStringList textosLista(const McListBox* lista) {
        QStringList r;
        for (int i = 0; i < lista->ListCount(); ++i) {
            r << lista->List(i);
        }
        return r;
    }
};

// Two heads over three pages, none numbered yet; the file's series: letters from C, "S" before and "-"
// after the series text, placed after the number.
const QByteArray kSerieSinNumeros = "[General]\r\nTipo=Numerico\r\nModo=Serie\r\nMacro Tipo=0\r\n"
                                    "Macro Valor Inicial=C\r\nMacro Texto Antes=S\r\nMacro Texto Despues=-\r\n"
                                    "Macro Opci\xF3n=1\r\nCabezas=2\r\nPaginas=3\r\nSalto=0\r\n"
                                    "[0]\r\nNombre=Uno\r\n[1]\r\nNombre=Dos\r\n";

// The loader sets the series boxes in code: the series button numbers with what they show.
TEST_F(AjustesSerie, AnOpenedProjectsSeriesIsTheOneApplied) {
    ASSERT_NO_FATAL_FAILURE(abrirProyecto("serie.vqz", kSerieSinNumeros));
    ASSERT_EQ(c<QComboBox>("cboTipo")->currentIndex(), 0);
    ASSERT_EQ(c<QLineEdit>("txInic")->text(), "C");
    ASSERT_EQ(c<QLineEdit>("txSerie1")->text(), "S");
    ASSERT_EQ(c<QLineEdit>("txSerie2")->text(), "-");
    ASSERT_TRUE(c<QRadioButton>("Option3", 1)->isChecked());
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
    escribir(c<upDown>("upMin"), "1");
    pulsar(c<QPushButton>("btSeries"));
    EXPECT_EQ(lineas(), (QStringList{ExpandTabs("Uno\t (1SC- | 3SC-) "), ExpandTabs("Dos\t (4SD- | 6SD-) ")}))
        << mensajes().toStdString();
}

// The loader chooses the manual tab in code: Apply works in that tab, and the saved project keeps it.
TEST_F(AjustesSerie, AManualTabOpenedFromTheProjectIsTheOneApplied) {
    QByteArray manual = kSerieSinNumeros;
    manual.replace("Modo=Serie", "Modo=Secuencial");
    ASSERT_NO_FATAL_FAILURE(abrirProyecto("manual.vqz", manual));
    ASSERT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), 1);
    for (int fila : {0, 1}) {
        ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), fila));
        escribir(c<upDown>("upMin"), "5");
        escribir(c<QLineEdit>("txPosX"), fila == 0 ? "12" : "7.5");
        pulsar(c<QPushButton>("btAplicar"));
    }
    EXPECT_EQ(lineas(), (QStringList{ExpandTabs("Uno\t (5 | 7) "), ExpandTabs("Dos\t (5 | 7) ")}))
        << mensajes().toStdString();
    const QString vqz = terminarGuardando("guardado");
    EXPECT_EQ(LeerINI(QStringLiteral("General"), QStringLiteral("Modo"), vqz), "Secuencial");
    EXPECT_EQ(LeerINI(QStringLiteral("0"), QStringLiteral("PosX"), vqz), "12");
    EXPECT_EQ(LeerINI(QStringLiteral("1"), QStringLiteral("PosX"), vqz), "7.5");
}

// Choosing a series type puts its first character into the start box: the series starts from it.
TEST_F(AjustesSerie, TheStartCharacterOfTheChosenTypeIsTheOneApplied) {
    ASSERT_NO_FATAL_FAILURE(hastaPaso2Numerico(2, 3));
    pulsarPestana(0);
    elegirTipoSerie(1);
    ASSERT_EQ(c<QLineEdit>("txInic")->text(), "Z");
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
    escribir(c<upDown>("upMin"), "1");
    pulsar(c<QPushButton>("btSeries"));
    EXPECT_EQ(lineas(), (QStringList{ExpandTabs("Campo1\t (Z1 | Z3) "), ExpandTabs("Campo2\t (Y4 | Y6) ")}))
        << mensajes().toStdString();
}

// Numbered heads refuse a change of tab and the strip goes back: the job is still the automatic one.
TEST_F(AjustesSerie, ARefusedChangeOfTabKeepsTheTabShownInTheSavedProject) {
    QByteArray numerado = kSerieSinNumeros;
    numerado.replace("[0]\r\nNombre=Uno\r\n", "[0]\r\nNombre=Uno\r\nMin=1\r\nMax=3\r\nCifras=1\r\n");
    numerado.replace("[1]\r\nNombre=Dos\r\n", "[1]\r\nNombre=Dos\r\nMin=4\r\nMax=6\r\nCifras=1\r\n");
    ASSERT_NO_FATAL_FAILURE(abrirProyecto("numerado.vqz", numerado));
    guion->limpiar();
    pulsarPestana(1);
    ASSERT_EQ(guion->mostrados().size(), 1u);
    EXPECT_EQ(guion->mostrados()[0].texto, Mensaje(QStringLiteral("Msg085")));
    ASSERT_EQ(c<QTabBar>("TabStrip1")->currentIndex(), 0);
    const QString vqz = terminarGuardando("guardado");
    EXPECT_EQ(LeerINI(QStringLiteral("General"), QStringLiteral("Modo"), vqz), "Serie");
}

} // namespace
