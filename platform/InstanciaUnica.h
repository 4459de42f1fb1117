#pragma once

#include <QString>
#include <memory>

class QLockFile;

// Holds a lock file (0600) while the program runs, in a private folder (0700, the user's own) of the data
// folder: one place per user and data folder whatever the session's environment, never a folder shared with
// other users. A lock left by a process that no longer runs is taken over, so a crash never blocks the next
// start. When that folder cannot be used (a file or a link in its place, another user's folder, one the user
// cannot write to) the program cannot tell whether it runs twice: it says so, naming the folder and why,
// rather than refusing as if another instance ran or starting a second instance in silence.
class InstanciaUnica {
public:
    enum class Problema { Ninguno, NoEsCarpeta, DeOtroUsuario, SinEscritura, Otro };

    explicit InstanciaUnica(const QString& nombre);
    ~InstanciaUnica();
    InstanciaUnica(const InstanciaUnica&) = delete;
    InstanciaUnica& operator=(const InstanciaUnica&) = delete;

    // True when this is the only running instance (the lock is now held); false when another instance holds
    // it or the lock's folder cannot be used (problema()).
    bool adquirir();
    // Whether another instance holds the lock (App.PrevInstance).
    bool hayOtraInstancia();

    Problema problema() const { return m_problema; }
    // The folder at fault, and the whole explanation in the language in force (empty without a problem).
    const QString& carpetaProblema() const { return m_carpeta; }
    QString textoProblema() const;

private:
    void fallar(Problema problema, const QString& carpeta, int numeroError = 0);

    std::unique_ptr<QLockFile> m_lock;
    QString m_ruta;
    bool m_adquirida = false;
    Problema m_problema = Problema::Ninguno;
    QString m_carpeta;
    int m_numeroError = 0;
};
