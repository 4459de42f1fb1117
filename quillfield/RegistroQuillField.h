#pragma once

#include "quillfield/Servidor.h"

#include <QString>
#include <vector>

// The entries that registering the library writes into the per-user registry store: the class and
// its ProgID, the type library and the two interfaces, and where the library lies.
struct EntradaRegistro {
    QString clave;
    QString nombre; // empty for the key's default value
    QString valor;
};

std::vector<EntradaRegistro> EntradasRegistroQuillField(const QString& rutaBiblioteca);

// Writes every entry; on a failed write removes what it wrote and fails.
QuillField::Resultado RegistrarQuillField(const QString& rutaBiblioteca);
// Removes exactly those entries; removing them again is harmless.
QuillField::Resultado DesregistrarQuillField();
