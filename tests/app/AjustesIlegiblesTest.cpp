#include "support/VentanaPrueba.h"

#include "core/base/AppFolders.h"
#include "core/proyecto/Recientes.h"
#include "platform/Registro.h"
#include "support/FifoVigilada.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

using AjustesIlegibles = VentanaPrueba;

// A FIFO or a device standing where a settings file belongs is not read (a FIFO would hold the start for
// ever, /dev/zero would be read until memory runs out): the window opens on its defaults and the entry
// stays as it was. The text-box library is then found through the machine-wide registration.
TEST_F(AjustesIlegibles, TheWindowOpensWhateverStandsInPlaceOfASettingsFile) {
    CarpetaTemporal carpeta;
    const QString archivos[] = {RutaConfig(), RutaRecientes(), RutaRegistro()};
    for (const QString& ruta : archivos) {
        const QString nombre = QFileInfo(ruta).fileName();
        QFile::remove(ruta);
        {
            FifoVigilada fifo(ruta, 5);
            ASSERT_TRUE(fifo.creada()) << nombre.toStdString();
            abrir();
            EXPECT_TRUE(ventana->isVisible()) << nombre.toStdString();
            EXPECT_FALSE(fifo.tuvoQueSoltar()) << nombre.toStdString() << ": the start waited on the FIFO";
            ventana.reset();
            struct stat s {};
            EXPECT_TRUE(::lstat(QFile::encodeName(ruta).constData(), &s) == 0 && S_ISFIFO(s.st_mode))
                << nombre.toStdString();
        }
        ASSERT_EQ(::unlink(QFile::encodeName(ruta).constData()), 0) << nombre.toStdString();
        const QString ceros = DispositivoCeros(carpeta.ruta());
        ASSERT_FALSE(ceros.isEmpty());
        ASSERT_TRUE(QFile::link(ceros, ruta)) << nombre.toStdString();
        abrir();
        EXPECT_TRUE(ventana->isVisible()) << nombre.toStdString();
        ventana.reset();
        EXPECT_EQ(QFileInfo(ruta).symLinkTarget(), ceros) << nombre.toStdString();
        QFile::remove(ruta);
        if (ceros != QStringLiteral("/dev/zero")) {
            QFile::remove(ceros);
        }
    }
}
