/*
 * Exercises saving the project configuration on step four. NombreArchivoConfiguracion derives the
 * project file name from the merge file, and GuardarConfiguracion writes the job, keeps its path
 * in the state and adds a recent entry. A scripted MsgBoxGuion answers the overwrite question and
 * records the dialogs, and the status callback built by en shows the progress text. Each test
 * begins from cleared data, so the recent list starts empty.
 */
#include "app/paso4/GuardarConfiguracion.h"
#include "core/base/IniFile.h"
#include "core/base/Lenguaje.h"
#include "core/proyecto/Recientes.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"
#include "platform/MsgBox.h"
#include "support/CarpetaTemporal.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The status line the save reports its progress in.
std::function<void(const QString&)> en(QLabel& lbEstado) {
    // The label is captured by reference, so it must outlive every call of the returned callback.
    return [&lbEstado](const QString& t) { lbEstado.setText(t); };
}

class GuardarConfiguracion : public ::testing::Test {
protected:
    void SetUp() override { CarpetaTemporal::limpiarDatos(); }
    CarpetaTemporal dir;
    EstadoTrabajo estado;
    MsgBoxGuion cajas;
};

// A minimal job: one empty head named A plus a comment, which becomes the comment of the recent
// entry.
DescripcionTrabajo trabajo() {
    DescripcionTrabajo t;
    CabezaPtr c = NuevaCabezaVacia();
    c->setNombre(QStringLiteral("A"));
    t.cabezas = {c};
    t.general.comentario = QStringLiteral("lote de prueba");
    t.check = QStringLiteral("|S");
    return t;
}

TEST_F(GuardarConfiguracion, ProjectFileNameFollowsTheMergeFile) {
    struct Caso {
        const char* destino;
        const char* extension;
        const char* esperado;
    };
    // A txt or csv extension, in any case, is replaced by the job's extension in lower case, and
    // an empty extension falls back to vqz. A dot in a folder name is not an extension. For
    // example, /datos/LISTA.TXT with wqz gives /datos/LISTA.wqz.
    const Caso casos[] = {
        {"/datos/lista.txt", "vqz", "/datos/lista.vqz"},           {"/datos/lista.CSV", "vqz", "/datos/lista.vqz"},
        {"/datos.2024/lista.txt", "vqz", "/datos.2024/lista.vqz"}, {"/datos/LISTA.TXT", "wqz", "/datos/LISTA.wqz"},
        {"/datos/lista.txt", "WQZ", "/datos/lista.wqz"},           {"/datos/lista.txt", "", "/datos/lista.vqz"},
    };
    for (const Caso& c : casos) {
        estado.mExtension = QString::fromUtf8(c.extension);
        EXPECT_EQ(NombreArchivoConfiguracion(estado, QString::fromUtf8(c.destino)), QString::fromUtf8(c.esperado))
            << c.destino;
    }
    EXPECT_TRUE(cajas.mostrados().empty());
}

TEST_F(GuardarConfiguracion, NameWithoutTextOrCsvExtensionIsRefused) {
    // No extension, or any other extension, returns an empty name after one critical message.
    for (const char* destino : {"/datos/lista", "/datos.2024/lista", "/datos/lista.doc"}) {
        cajas.limpiar();
        EXPECT_EQ(NombreArchivoConfiguracion(estado, QString::fromUtf8(destino)), QString()) << destino;
        ASSERT_EQ(cajas.mostrados().size(), 1u);
        EXPECT_EQ(cajas.mostrados()[0].texto, Mensaje(QStringLiteral("Msg068")) + QStringLiteral(" *.txt o *.csv"));
        EXPECT_EQ(cajas.mostrados()[0].estilo, vbCritical);
    }
}

TEST_F(GuardarConfiguracion, SavesListsTheJobAndKeepsTheFullPath) {
    QLabel lbEstado;
    const QString ruta = dir.ruta(QStringLiteral("lista.vqz"));
    const QString destino = dir.ruta(QStringLiteral("lista.csv"));
    // The destination lista.csv becomes the recent entry's name, and its folder with a trailing
    // slash becomes the place.
    EXPECT_EQ(::GuardarConfiguracion(estado, trabajo(), ruta, destino, en(lbEstado)), ResultadoGuardado::Guardado);
    EXPECT_TRUE(cajas.mostrados().empty());
    EXPECT_EQ(estado.mArchivo, ruta); // never a bare merge file name
    EXPECT_EQ(lbEstado.text(), Mensaje(QStringLiteral("Msg014")));
    const auto recientes = LeerRecientes();
    ASSERT_EQ(recientes.size(), 1u);
    EXPECT_EQ(recientes[0].nombre, QStringLiteral("lista.csv"));
    EXPECT_EQ(recientes[0].ubicacion, dir.ruta() + u'/');
    EXPECT_EQ(recientes[0].comentario, QStringLiteral("lote de prueba"));
}

TEST_F(GuardarConfiguracion, ExistingFileIsReplacedOnlyOnYes) {
    // The old file has a section 7 that the new save must not keep.
    const QString ruta = dir.escribir(QStringLiteral("lista.vqz"), "[7]\r\nNombre=viejo\r\n");
    cajas.responder(vbNo);
    EXPECT_EQ(::GuardarConfiguracion(estado, trabajo(), ruta, QString(), {}), ResultadoGuardado::Rechazado);
    ASSERT_EQ(cajas.mostrados().size(), 1u);
    EXPECT_EQ(cajas.mostrados()[0].titulo, QStringLiteral("Archivo existente!"));
    EXPECT_EQ(cajas.mostrados()[0].estilo, vbYesNo | vbExclamation);
    EXPECT_EQ(cajas.mostrados()[0].texto, Mensaje(QStringLiteral("Msg011")) + u' ' + ruta + QStringLiteral("\r\n") +
                                              Mensaje(QStringLiteral("Msg012")));
    EXPECT_EQ(leerArchivo(ruta), QByteArray("[7]\r\nNombre=viejo\r\n"));
    EXPECT_TRUE(estado.mArchivo.isEmpty());
    EXPECT_TRUE(LeerRecientes().empty());

    cajas.responder(vbYes);
    EXPECT_EQ(::GuardarConfiguracion(estado, trabajo(), ruta, QString(), {}), ResultadoGuardado::Guardado);
    IniFile ini(ruta);
    ASSERT_TRUE(ini.cargar());
    // The replaced file is written whole rather than merged: section 7 is gone and section 0 holds
    // the head name.
    EXPECT_FALSE(ini.tieneSeccion(QStringLiteral("7")));
    EXPECT_EQ(ini.valor("0", "Nombre"), QStringLiteral("A"));
}

TEST_F(GuardarConfiguracion, FailuresWriteNothing) {
    QLabel lbEstado;
    // Both an empty path and a missing folder fail. The status line shows Msg015, a space and the
    // path, which is empty in the first call.
    EXPECT_EQ(::GuardarConfiguracion(estado, trabajo(), QString(), QString(), en(lbEstado)), ResultadoGuardado::Fallo);
    EXPECT_EQ(lbEstado.text(), Mensaje(QStringLiteral("Msg015")) + u' ');
    const QString enFalta = dir.ruta(QStringLiteral("no/lista.vqz"));
    EXPECT_EQ(::GuardarConfiguracion(estado, trabajo(), enFalta, QString(), en(lbEstado)), ResultadoGuardado::Fallo);
    EXPECT_EQ(lbEstado.text(), Mensaje(QStringLiteral("Msg015")) + u' ' + enFalta);
    EXPECT_TRUE(estado.mArchivo.isEmpty());
    EXPECT_TRUE(LeerRecientes().empty());
}

} // namespace
