#pragma once

#include "platform/Servidor.h"

#include <QString>
#include <vector>

// The entries that registering the library writes into the per-user registry store: the class and
// its ProgID, the type library and the two interfaces, and where the library lies.
struct EntradaRegistro {
    QString clave;
    QString nombre; // empty for the key's default value
    QString valor;
};

// Under the user's classes unless another classes root is given.
std::vector<EntradaRegistro> EntradasRegistroQuillField(const QString& rutaBiblioteca,
                                                        const QString& raizClases = QString());

// Writes every entry; on a failed write removes what it wrote and fails.
QuillField::Resultado RegistrarQuillField(const QString& rutaBiblioteca);
// Removes exactly those entries; removing them again is harmless.
QuillField::Resultado DesregistrarQuillField();

// Writes the machine-wide store of a program folder afresh, read-only, with the library named by a
// path relative to that folder (so the folder can be moved or installed anywhere). False on failure.
bool EscribirRegistroMaquinaQuillField(const QString& almacen, const QString& rutaRelativa);
