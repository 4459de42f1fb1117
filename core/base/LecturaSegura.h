#pragma once

#include <QByteArray>
#include <QString>

// Reads a file the program keeps its settings in. Only a regular file is read: a FIFO, a device or a
// folder in its place is refused without waiting on it, as is a file larger than the cap the caller
// gives. A read that fails part-way is an error, never the end of the file.
class LecturaSegura {
public:
    enum class Estado { Abierto, NoExiste, Error };
    // Settings files (config.ini, recientes.ini, the registry store, the error log, language files) are
    // never this large; a larger one is not read.
    static constexpr qint64 kMaximoAjustes = qint64(16) << 20;

    explicit LecturaSegura(QString ruta);
    ~LecturaSegura();
    LecturaSegura(const LecturaSegura&) = delete;
    LecturaSegura& operator=(const LecturaSegura&) = delete;

    Estado abrir(qint64 maximo);
    // The size the file had when it was opened.
    qint64 tamano() const { return m_tamano; }
    // Up to `largo` bytes; 0 at the end, -1 after a failed read or once the file grew past the cap.
    qint64 leer(char* datos, qint64 largo);
    const QString& error() const { return m_error; }

    // A whole file.
    static Estado leerTodo(const QString& ruta, qint64 maximo, QByteArray& bytes, QString* error = nullptr);
    // Whether a reader that opens the file itself may be given it: it is missing, or a regular file
    // within the cap.
    static bool apto(const QString& ruta, qint64 maximo);

private:
    Estado fallar(int numeroError);

    QString m_ruta;
    int m_fd = -1;
    qint64 m_tamano = 0;
    qint64 m_leidos = 0;
    qint64 m_maximo = 0;
    QString m_error;
};
