#include "support/Usuario.h"

#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

// Older and hand-made project files open as far as they can be read: the heads read before a value the
// program cannot use are the job's, Next stays usable, and only a file of no known kind is damaged. The
// check marks a file keeps land on the records they were saved for, whichever way the list was built.

namespace {

class ProyectosAntiguos : public Usuario {
protected:
    // The file opened with the folder button and taken into step 2, with no message and the program running.
    void abrirHastaPaso2(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = carpeta->escribir(nombre, contenido);
        pulsar(c<QRadioButton>("Option1", 1));
        dialogos->elegir(ruta);
        guion->limpiar();
        pulsar(c<QPushButton>("btFolder"));
        siguiente();
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
        procesar(120); // the one-shot timer that completes a numeric entry
        ASSERT_FALSE(fin->terminado()) << mensajes().toStdString();
        ASSERT_TRUE(guion->mostrados().empty()) << mensajes().toStdString();
    }

    // Next takes the job on to its preview.
    void hastaPrevia() {
        siguiente();
        ASSERT_EQ(paso(), 3) << mensajes().toStdString();
        ASSERT_FALSE(fin->terminado());
    }

    QStringList lineasCabezas() const {
        QStringList r;
        const McListBox* lista = c<McListBox>("lista2");
        for (int i = 0; i < lista->ListCount(); ++i) {
            r << lista->List(i);
        }
        return r;
    }

    // The records of the preview's main list: each one's value of head 1 and "S" or "N" for its mark.
    QStringList registros() const {
        QStringList r;
        const ListaReporte* lista = c<ListaReporte>("LWPrevia");
        for (int i = 1; i <= lista->cantidad(); ++i) {
            r << lista->subItem(i, 1) + (lista->marcado(i) ? u'S' : u'N');
        }
        return r;
    }

    static QString valor(const QByteArray& archivo, const QByteArray& clave) {
        for (const QByteArray& linea : archivo.split('\n')) {
            if (linea.startsWith(clave + '=')) {
                return QString::fromLatin1(linea.mid(clave.size() + 1).trimmed());
            }
        }
        return QString();
    }
};

TEST_F(ProyectosAntiguos, WithoutAHeadsCountNoHeadIsLoadedAndNextGoesOn) {
    ASSERT_NO_FATAL_FAILURE(abrirHastaPaso2("sincabezas.vqz", "[General]\r\nTipo=Numerico\r\nPaginas=2\r\n"
                                                              "[0]\r\nNombre=Uno\r\nMin=1\r\nMax=2\r\n"));
    EXPECT_TRUE(lineasCabezas().isEmpty());
    EXPECT_TRUE(e().mCabezas.empty());
    ASSERT_NO_FATAL_FAILURE(hastaPrevia());
}

TEST_F(ProyectosAntiguos, AMinThatIsNoNumberStopsTheLoadWithTheHeadsReadBeforeIt) {
    ASSERT_NO_FATAL_FAILURE(abrirHastaPaso2("min.vqz", "[General]\r\nTipo=Numerico\r\nCabezas=3\r\nPaginas=2\r\n"
                                                       "[0]\r\nNombre=Uno\r\nMin=1\r\nMax=2\r\nCifras=1\r\n"
                                                       "[1]\r\nNombre=Dos\r\nMin=abc\r\nMax=9\r\n"
                                                       "[2]\r\nNombre=Tres\r\nMin=5\r\nMax=6\r\n"));
    ASSERT_EQ(lineasCabezas().size(), 1) << lineasCabezas().join(u'/').toStdString();
    EXPECT_TRUE(lineasCabezas()[0].startsWith(QStringLiteral("Uno ")));
    ASSERT_EQ(e().mCabezas.size(), 1u);
    EXPECT_EQ(e().mCabezas[0]->max(), 2);
    ASSERT_NO_FATAL_FAILURE(hastaPrevia());
    EXPECT_EQ(registros(), QStringList({"1S", "2S"}));
}

TEST_F(ProyectosAntiguos, ACopiesHeadWithNoCopiesOptionStopsAfterItsLine) {
    ASSERT_NO_FATAL_FAILURE(abrirHastaPaso2("max12.vqz", "[General]\r\nTipo=Numerico\r\nCabezas=1\r\nPaginas=2\r\n"
                                                         "[0]\r\nNombre=Uno\r\nMin=1\r\nMax=2\r\nCifras=1\r\n"
                                                         "[ESPECIAL]\r\nNombre=<ESPECIAL>\r\nMax=12\r\nMin=0\r\n"
                                                         "Especial=|A|B\r\n"));
    const QStringList lineas = lineasCabezas();
    ASSERT_EQ(lineas.size(), 2) << lineas.join(u'/').toStdString();
    EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("Uno ")));
    EXPECT_EQ(lineas[1], kNombreEspecial);
    ASSERT_EQ(e().mCabezas.size(), 2u);
    EXPECT_EQ(e().mCabezas[1]->nombre(), kNombreEspecial);
    ASSERT_NO_FATAL_FAILURE(hastaPrevia());
}

// A file built reversed keeps its marks in the order of the list as built: the first mark is the first
// record shown, the last page's.
TEST_F(ProyectosAntiguos, AReversedFilesMarksFollowTheListAsBuilt) {
    ASSERT_NO_FATAL_FAILURE(abrirHastaPaso2("invertido.vqz",
                                            "[General]\r\nTipo=Numerico\r\nSentido=True\r\nCabezas=1\r\nPaginas=3\r\n"
                                            "[0]\r\nNombre=N\r\nMin=1\r\nMax=3\r\nCifras=1\r\n"
                                            "[Grid]\r\ncheck=|N|S|S\r\n"));
    ASSERT_NO_FATAL_FAILURE(hastaPrevia());
    EXPECT_EQ(registros(), QStringList({"3N", "2S", "1S"}));

    // Written again, the file keeps each mark where it was.
    siguiente();
    ASSERT_EQ(paso(), 4);
    ASSERT_NO_FATAL_FAILURE(terminar(carpeta->ruta("invertido2.txt"), false, true));
    const QByteArray guardado = leerArchivo(carpeta->ruta("invertido2.vqz"));
    EXPECT_EQ(valor(guardado, "Sentido"), QStringLiteral("True"));
    EXPECT_EQ(valor(guardado, "check"), QStringLiteral("|N|S|S"));
}

// The program's own files: marks set on a list and on its reversed view reopen on the same records.
TEST_F(ProyectosAntiguos, MarksSavedFromEitherViewReopenOnTheirRecords) {
    for (const bool invertir : {false, true}) {
        SCOPED_TRACE(invertir);
        reiniciar();
        ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 4));
        ListaReporte* lista = c<ListaReporte>("LWPrevia");
        ASSERT_EQ(lista->cantidad(), 4);
        lista->setMarcado(1, false); // page 1
        lista->setMarcado(3, false); // page 3
        QStringList esperados = registros();
        if (invertir) {
            // Reopened reversed, the list starts at the last page.
            std::reverse(esperados.begin(), esperados.end());
            pulsar(c<QPushButton>("btVol"));
            ASSERT_TRUE(e().mSentido);
        }
        siguiente();
        ASSERT_EQ(paso(), 4);
        const QString nombre = invertir ? QStringLiteral("vista") : QStringLiteral("lista");
        ASSERT_NO_FATAL_FAILURE(terminar(carpeta->ruta(nombre + QStringLiteral(".txt")), false, true));

        reiniciar();
        pulsar(c<QRadioButton>("Option1", 1));
        dialogos->elegir(carpeta->ruta(nombre + QStringLiteral(".vqz")));
        pulsar(c<QPushButton>("btFolder"));
        siguiente();
        ASSERT_EQ(paso(), 2) << mensajes().toStdString();
        procesar(120);
        ASSERT_NO_FATAL_FAILURE(hastaPrevia());
        EXPECT_EQ(registros(), esperados);
        EXPECT_TRUE(registros()[invertir ? 3 : 0].endsWith(u'N')) << "page 1 stays unchecked";
    }
}

} // namespace
