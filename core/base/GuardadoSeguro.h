#pragma once

#include <QByteArray>
#include <QString>

// The one way a file is saved: the bytes go to a new file beside the destination, every write is
// checked, the data is flushed to the disk, and only then the new file is renamed over the old one.
// Any failure (disk full, quota, file-size limit, I/O error) removes the new file and leaves the old
// one as it was. QSaveFile is not used: with Qt 6.4 its commit() renames and reports success after its
// last flush failed.
class GuardadoSeguro {
public:
    explicit GuardadoSeguro(QString ruta);
    ~GuardadoSeguro();
    GuardadoSeguro(const GuardadoSeguro&) = delete;
    GuardadoSeguro& operator=(const GuardadoSeguro&) = delete;

    // Creates the new file, with the old file's mode (0600 in the data folder), and notes it in the record of
    // temporary files; false when the folder does not take it or the destination is a link of another user.
    // The new file stays marked in use until it is renamed or dropped, so a start never takes it for a
    // leftover. Nothing else in the folder is read or touched.
    bool abrir();
    // Writes all the bytes or marks the save as failed; after a failure nothing more is written.
    bool escribir(const char* datos, qsizetype largo);
    bool escribir(const QByteArray& bytes) { return escribir(bytes.constData(), bytes.size()); }
    // Flushes, closes and renames the new file into place; false (old file kept) after any failure.
    bool confirmar();
    // Drops the new file; the old one stays.
    void cancelar();

    bool fallo() const { return m_fallo; }
    const QString& error() const { return m_error; }
    // The system's error number of the first failure (ENOSPC for a full disk, EDQUOT for a full quota); 0 when
    // none, -1 for a cancelled save.
    int numeroError() const { return m_numeroError; }
    // The file the bytes go to before they are committed.
    const QString& rutaTemporal() const { return m_temporal; }

    // A whole file in one call.
    static bool guardar(const QString& ruta, const QByteArray& bytes, QString* error = nullptr);

private:
    void fallar(int numeroError);
    void soltar();

    QString m_ruta;
    QString m_destino; // m_ruta, or the user's file it links to
    QString m_temporal;
    QString m_nota; // the record's note of m_temporal
    int m_fd = -1;
    int m_enUso = -1; // holds the in-use mark between the close and the rename
    bool m_fallo = false;
    bool m_confirmado = false;
    int m_numeroError = 0;
    QString m_error;
};
