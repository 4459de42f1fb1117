#include "core/base/GuardadoSeguro.h"
#include "core/base/AppFolders.h"
#include "core/base/ErrorLog.h"
#include "core/base/INI.h"
#include "core/base/IniFile.h"
#include "support/CarpetaTemporal.h"
#include "support/DiscoLleno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// What the folder holds: a failed save must leave no half-written file behind.
QStringList contenido(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray bytesDe(qsizetype n) {
    QByteArray b(n, 'x');
    for (qsizetype i = 0; i < n; i += 64) {
        b[i] = '\n';
    }
    return b;
}

} // namespace

TEST(GuardadoSeguro, AFullDiskKeepsTheOldFileByteForByte) {
    // Past the limit at once, in the last piece of several, and in a file bigger than any buffer.
    struct Caso {
        qsizetype limite;
        qsizetype largo;
        qsizetype pieza;
    };
    const Caso casos[] = {{1, 10, 10}, {100, 101, 10}, {4096, 3 << 20, 1 << 20}};
    for (const Caso& c : casos) {
        CarpetaTemporal dir;
        const QByteArray viejo("viejo\r\ncontenido\r\n");
        const QString ruta = dir.escribir(QStringLiteral("a.txt"), viejo);
        const QByteArray nuevo = bytesDe(c.largo);
        bool escrito = true;
        GuardadoSeguro g(ruta);
        {
            DiscoLleno lleno(rlim_t(c.limite));
            ASSERT_TRUE(g.abrir());
            for (qsizetype i = 0; i < nuevo.size() && escrito; i += c.pieza) {
                escrito = g.escribir(nuevo.constData() + i, std::min(c.pieza, nuevo.size() - i));
            }
            escrito = g.confirmar() && escrito;
        }
        EXPECT_FALSE(escrito) << c.largo;
        EXPECT_FALSE(g.error().isEmpty());
        EXPECT_EQ(leerArchivo(ruta), viejo) << c.largo;
        EXPECT_EQ(contenido(dir.ruta()), QStringList{"a.txt"}) << c.largo;
    }
}

TEST(GuardadoSeguro, ASaveReplacesTheFileKeepsItsModeAndFollowsALink) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("a.ini"), "viejo");
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(GuardadoSeguro::guardar(ruta, "nuevo"));
    EXPECT_EQ(leerArchivo(ruta), QByteArray("nuevo"));
    EXPECT_EQ(QFile::permissions(ruta),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser);

    const QString enlace = dir.ruta(QStringLiteral("enlace.ini"));
    ASSERT_TRUE(QFile::link(ruta, enlace));
    ASSERT_TRUE(GuardadoSeguro::guardar(enlace, "por el enlace"));
    EXPECT_TRUE(QFileInfo(enlace).isSymLink());
    EXPECT_EQ(leerArchivo(ruta), QByteArray("por el enlace"));
    EXPECT_EQ(contenido(dir.ruta()), (QStringList{"a.ini", "enlace.ini"}));

    QString error;
    EXPECT_FALSE(GuardadoSeguro::guardar(dir.ruta(QStringLiteral("falta/b.ini")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(GuardadoSeguro::guardar(QString(), "x"));
}

TEST(GuardadoSeguro, AnIniFileOnAFullDiskIsKeptAndTheFailureLogged) {
    CarpetaTemporal::limpiarDatos();
    const QByteArray viejo("; ajustes del programa\r\n[Configuraci\xF3n]\r\nLenguaje=vqzIng.ini\r\nSeleccion=1\r\n");
    const QString config = RutaConfig();
    {
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(viejo);
    }
    IniFile ini(config);
    ASSERT_TRUE(ini.cargar());
    ini.setValor(QStringLiteral("Configuraci\u00F3n"), QStringLiteral("Unicode"), QStringLiteral("1"));
    bool guardado = true;
    bool escrito = true;
    {
        // Room for the error log's line, not for the settings file.
        DiscoLleno lleno(rlim_t(viejo.size() - 10));
        guardado = ini.guardar();
        escrito =
            EscribirINI(QStringLiteral("Configuraci\u00F3n"), QStringLiteral("Unicode"), QStringLiteral("1"), config);
    }
    EXPECT_FALSE(guardado);
    EXPECT_FALSE(ini.error().isEmpty());
    EXPECT_FALSE(escrito);
    EXPECT_EQ(leerArchivo(config), viejo);
    EXPECT_EQ(LeerINI(QStringLiteral("INI"), QStringLiteral("EscribirINI config.ini"), RutaErrorLog()),
              QStringLiteral("75- Path/File access error"));
}
