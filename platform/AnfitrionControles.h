#pragma once

#include <QString>
#include <QUuid>
#include <map>
#include <memory>
#include <set>

namespace QuillField {
class IQuillEdit;
}

// Hosts controls from control libraries: resolves a ProgID through the registry store, loads the
// registered library (only from the program folder), gets its class factory and creates objects. A
// library is unloaded only when its DllCanUnloadNow says so.
class AnfitrionControles {
public:
    enum class Fallo { Ninguno, NoRegistrado, NoCargable, NoCreado };

    static AnfitrionControles& instancia();

    // The library registered for the ProgID's class (and the class identity), or an empty path.
    static QString RutaRegistrada(const QString& progId, QUuid* clsid = nullptr);

    // An object of the class registered under the ProgID, asked for the interface. On failure shows a
    // clear message (once for the same problem, until a creation succeeds again) and returns null.
    void* crear(const QString& progId, const QUuid& iid, Fallo* fallo = nullptr);
    QuillField::IQuillEdit* crearQuillEdit(const QString& progId, Fallo* fallo = nullptr);

    // Unloads every library that says it can go now.
    void liberarBibliotecasNoUsadas();
    bool cargada(const QString& ruta) const;

private:
    struct Biblioteca;

    AnfitrionControles();
    ~AnfitrionControles();
    Biblioteca* cargar(const QString& ruta, QString& motivo);
    void avisar(const QString& progId, Fallo fallo, const QString& ruta, const QString& motivo);

    std::map<QString, std::unique_ptr<Biblioteca>> m_bibliotecas;
    std::set<QString> m_avisados;
};
