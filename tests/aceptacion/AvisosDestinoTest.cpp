// Step 4's destination through the assembled window: what cannot be opened or written is said, with its
// cause, and nothing is asked about it.
#include "support/Usuario.h"

#include "core/base/Lenguaje.h"
#include "platform/Escritorio.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class AvisosDestino : public Usuario {
protected:
    // Step 4 of a small job of either kind, with the message list emptied.
    void hastaPaso4(bool texto) {
        if (texto) {
            ASSERT_NO_FATAL_FAILURE(hastaTablaTexto(1, 1));
            ASSERT_NO_FATAL_FAILURE(pulsarCelda(1, 0));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ana"));
            siguiente();
            ASSERT_EQ(paso(), 3) << mensajes().toStdString();
        } else {
            ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 2));
        }
        siguiente();
        ASSERT_EQ(paso(), 4) << mensajes().toStdString();
        guion->limpiar();
    }
    void destino(const QString& ruta, bool guardarProyecto) {
        escribir(c<QLineEdit>("txPath"), ruta);
        if (c<QCheckBox>("Check3")->isChecked() != guardarProyecto) {
            pulsar(c<QCheckBox>("Check3"));
        }
        guion->limpiar();
    }
    // The folder button, and the one message it must show.
    void abrirCarpetaDiciendo(const QString& ruta, const char* clave) {
        destino(ruta, false);
        pulsar(c<QPushButton>("btCarpeta"));
        ASSERT_EQ(guion->mostrados().size(), 1u) << ruta.toStdString();
        EXPECT_EQ(guion->mostrados()[0].texto, Mensaje(QString::fromLatin1(clave)) + QStringLiteral("\r\n") + ruta);
        EXPECT_EQ(guion->mostrados()[0].estilo, vbOKOnly | vbExclamation);
    }
};

TEST_F(AvisosDestino, TheFolderButtonSaysWhatTheDesktopCouldNotOpen) {
    const QString archivo = carpeta->escribir(QStringLiteral("plantilla.txt"), "2\r\n");
    AperturaGrabada apertura;
    ASSERT_NO_FATAL_FAILURE(hastaPaso4(false));
    // With a program for it, the desktop opens it and nothing is said.
    destino(carpeta->ruta(), false);
    pulsar(c<QPushButton>("btCarpeta"));
    EXPECT_TRUE(guion->mostrados().empty()) << mensajes().toStdString();
    EXPECT_EQ(apertura.abiertos(), QStringList{carpeta->ruta()});
    apertura.sinPrograma();
    ASSERT_NO_FATAL_FAILURE(abrirCarpetaDiciendo(carpeta->ruta(), "Msg108"));
    ASSERT_NO_FATAL_FAILURE(abrirCarpetaDiciendo(archivo, "Msg104"));
    EXPECT_EQ(apertura.abiertos(), (QStringList{carpeta->ruta(), carpeta->ruta(), archivo}));
    // What is not there is still not opened, and not reported.
    destino(carpeta->ruta(QStringLiteral("falta.txt")), false);
    pulsar(c<QPushButton>("btCarpeta"));
    EXPECT_TRUE(guion->mostrados().empty()) << mensajes().toStdString();
    EXPECT_EQ(apertura.abiertos().size(), 3);
}

// A destination that is a folder, or whose project file would be one, in a job of either kind (true: dynamic
// text): the user hears that it is a folder, is asked nothing, nothing is written, and Finish stays ready for
// another name.
class AvisosDestinoCarpeta : public AvisosDestino, public ::testing::WithParamInterface<bool> {};

TEST_P(AvisosDestinoCarpeta, AFolderAsDestinationIsToldSoAndNothingIsAsked) {
    const bool texto = GetParam();
    QDir dir(carpeta->ruta());
    for (const char* nombre : {"lote.txt", "lote.csv", "proyecto.vqz", "proyecto.wqz"}) {
        ASSERT_TRUE(dir.mkdir(QString::fromLatin1(nombre)));
    }
    const QString proyecto = dir.filePath(texto ? QStringLiteral("proyecto.wqz") : QStringLiteral("proyecto.vqz"));
    const struct {
        QString destino;
        bool guardarProyecto;
        QString carpetaNombrada;
    } casos[] = {
        {dir.filePath(QStringLiteral("lote.txt")), false, dir.filePath(QStringLiteral("lote.txt"))},
        {dir.filePath(QStringLiteral("lote.txt")), true, dir.filePath(QStringLiteral("lote.txt"))},
        {dir.filePath(QStringLiteral("lote.csv")), true, dir.filePath(QStringLiteral("lote.csv"))},
        // The merge file could be written, but its project file would be a folder.
        {dir.filePath(QStringLiteral("proyecto.txt")), true, proyecto},
    };
    ASSERT_NO_FATAL_FAILURE(hastaPaso4(texto));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.destino.toStdString() + (caso.guardarProyecto ? " with its project" : ""));
        destino(caso.destino, caso.guardarProyecto);
        finalizar();
        ASSERT_EQ(guion->mostrados().size(), 1u) << mensajes().toStdString();
        EXPECT_EQ(guion->mostrados()[0].texto,
                  caso.carpetaNombrada + QStringLiteral("\r\n") + Mensaje(QStringLiteral("Msg109")));
        EXPECT_EQ(guion->mostrados()[0].estilo, vbOKOnly | vbExclamation);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("proyecto.txt")))) << "nothing is written";
        EXPECT_TRUE(QFileInfo(caso.carpetaNombrada).isDir());
        EXPECT_TRUE(c<ctAsitente>("ct")->btFinal()->isEnabled()) << "another name can be tried at once";
        EXPECT_EQ(paso(), 4);
    }
    // Another name then goes through as usual.
    ASSERT_NO_FATAL_FAILURE(terminar(dir.filePath(QStringLiteral("bueno.txt")), false, true));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("bueno.txt"))).isFile());
}

INSTANTIATE_TEST_SUITE_P(Tipos, AvisosDestinoCarpeta, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Texto" : "Numerico"; });

} // namespace
