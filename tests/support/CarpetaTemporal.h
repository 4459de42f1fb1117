#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary folder for one test, and the process-wide test environment.
class CarpetaTemporal {
public:
    CarpetaTemporal();
    QString ruta(const QString& nombre = QString()) const;
    // Writes bytes to a file of the folder and returns its path.
    QString escribir(const QString& nombre, const QByteArray& bytes) const;

    // Points HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR at a fresh folder for this process.
    static void prepararEntornoDePrueba();
    // Empties the data folder (settings, registry, logs) between tests.
    static void limpiarDatos();

private:
    QTemporaryDir m_dir;
};

QByteArray leerArchivo(const QString& ruta);
// Sets a file's (or a link's own) change time `segundos` seconds back.
void envejecer(const QString& ruta, int segundos);
QString rutaDatosPrueba(const QString& nombre);

// A device that reads zeros for ever, to link a file to: for root a node of its own in `carpeta` (a save
// that wrongly followed the link replaces that node, never the system's /dev/zero), for anyone else
// /dev/zero itself, which they cannot replace.
QString DispositivoCeros(const QString& carpeta);
