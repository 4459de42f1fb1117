/*
 * Acceptance tests of "Ver Archivo" (Command4) on the recent-files list at step 4. The fixture
 * adds the given entries to the recent list, runs a small numeric job to step 4, clicks the row
 * showing a name, and presses the button. Each test then checks the messages recorded by guion and
 * the paths recorded by AperturaGrabada. The first test uses a named pipe, /dev/null and a script:
 * each gets its own message with its path, nothing is opened and nothing is removed. The second
 * test makes the opener find no program; a file and a folder are each handed on and each draws
 * Msg104.
 */
#include "support/Usuario.h"

#include "core/base/Lenguaje.h"
#include "core/proyecto/Recientes.h"
#include "platform/Escritorio.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ListaReporte/ModeloReporte.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

namespace {

// "Ver Archivo" on a row of the recent-files list at step 4: whatever stands at the row's path, the user
// hears what happened to it.
class AbrirReciente : public Usuario {
protected:
    // Step 4 of a small job, with the entries listed (the last one given shows first).
    void hastaPaso4(const std::vector<EntradaReciente>& entradas) {
        // An ASSERT here only leaves the helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop the test.
        for (const EntradaReciente& e : entradas) {
            ASSERT_TRUE(AgregarReciente(e));
        }
        ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 2));
        siguiente();
        ASSERT_EQ(paso(), 4) << mensajes().toStdString();
        // Every entry given must appear as a row.
        ASSERT_EQ(c<ListaReporte>("ListView1")->cantidad(), int(entradas.size()));
    }
    // A click on the row showing `nombre`, then on "Ver Archivo".
    void verArchivo(const QString& nombre) {
        ListaReporte* lista = c<ListaReporte>("ListView1");
        // Rows are counted from 1 and the last match wins; 0 means the name is not listed.
        int fila = 0;
        for (int i = 1; i <= lista->cantidad(); ++i) {
            if (lista->subItem(i, 1) == nombre) {
                fila = i;
            }
        }
        ASSERT_GT(fila, 0) << nombre.toStdString();
        // The model's rows start at 0, hence fila - 1.
        const QRect celda = lista->visualRect(lista->modelo().index(fila - 1, 1));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
        procesar();
        ASSERT_EQ(lista->itemSeleccionado(), fila);
        // Cleared before the button, so only messages from this click are counted, which lets the
        // tests expect exactly one.
        guion->limpiar();
        pulsar(c<QPushButton>("Command4"));
    }
    static EntradaReciente entrada(const QString& carpetaEntrada, const QString& nombre) {
        // The date is fixed text; the fourth field is the folder the test later reads as
        // ubicacion.
        return {nombre, QStringLiteral("01/02/2026"), QString(), carpetaEntrada};
    }
};

TEST_F(AbrirReciente, AnEntryThatIsThereButNoTemplateSaysWhatItIs) {
    const QString dir = carpeta->ruta(QString()) + QStringLiteral("/");
    // mkfifo makes a named pipe with mode 0600: something exists at the path, but it is no regular
    // file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + QStringLiteral("tubo.txt")).constData(), 0600), 0);
    carpeta->escribir(QStringLiteral("guion.sh"), "echo hola\n");
    const struct {
        EntradaReciente entrada;
        const char* clave;
    } casos[] = {
        {entrada(dir, QStringLiteral("tubo.txt")), "Msg105"},
        {entrada(QStringLiteral("/dev/"), QStringLiteral("null")), "Msg106"},
        {entrada(dir, QStringLiteral("guion.sh")), "Msg107"},
    };
    std::vector<EntradaReciente> entradas;
    for (const auto& caso : casos) {
        entradas.push_back(caso.entrada);
    }
    AperturaGrabada apertura;
    ASSERT_NO_FATAL_FAILURE(hastaPaso4(entradas));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada.nombre.toStdString());
        ASSERT_NO_FATAL_FAILURE(verArchivo(caso.entrada.nombre));
        ASSERT_EQ(guion->mostrados().size(), 1u);
        // Expected text: the path, CR LF, then the message for the key. QDir joins "/dev/" and
        // "null" into "/dev/null".
        EXPECT_EQ(guion->mostrados()[0].texto, QDir(caso.entrada.ubicacion).filePath(caso.entrada.nombre) +
                                                   QStringLiteral("\r\n") + Mensaje(QString::fromLatin1(caso.clave)));
        EXPECT_EQ(guion->mostrados()[0].estilo, vbOKOnly | vbExclamation);
    }
    // None of the three is handed to the desktop.
    EXPECT_TRUE(apertura.abiertos().isEmpty()) << apertura.abiertos().join(u'|').toStdString();
    // All three rows remain after the messages.
    EXPECT_EQ(c<ListaReporte>("ListView1")->cantidad(), 3) << "nothing is removed unasked";
}

TEST_F(AbrirReciente, WhatTheDesktopCannotOpenIsReported) {
    // The merge file, and a folder where it was (the list opens folders too).
    const QString dir = carpeta->ruta(QString()) + QStringLiteral("/");
    const QString txt = carpeta->escribir(QStringLiteral("plantilla.txt"), "2\r\n");
    // A folder with a .txt name stands where a file could be.
    ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("carpeta.txt")));
    AperturaGrabada apertura;
    // After sinPrograma each path is still recorded, and every click is expected to draw Msg104.
    apertura.sinPrograma();
    ASSERT_NO_FATAL_FAILURE(
        hastaPaso4({entrada(dir, QStringLiteral("plantilla.txt")), entrada(dir, QStringLiteral("carpeta.txt"))}));
    for (const QString& nombre : {QStringLiteral("plantilla.txt"), QStringLiteral("carpeta.txt")}) {
        SCOPED_TRACE(nombre.toStdString());
        ASSERT_NO_FATAL_FAILURE(verArchivo(nombre));
        ASSERT_FALSE(apertura.abiertos().isEmpty());
        EXPECT_EQ(apertura.abiertos().back(), dir + nombre);
        ASSERT_EQ(guion->mostrados().size(), 1u);
        // Here the message comes before the path, the reverse of the first test.
        EXPECT_EQ(guion->mostrados()[0].texto,
                  Mensaje(QStringLiteral("Msg104")) + QStringLiteral("\r\n") + dir + nombre);
        EXPECT_EQ(guion->mostrados()[0].estilo, vbOKOnly | vbExclamation);
    }
    // Exactly one opening per click.
    EXPECT_EQ(apertura.abiertos().size(), 2);
}

} // namespace
