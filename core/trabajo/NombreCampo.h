#pragma once

#include <QString>

// Icons of step 1's field list: an ordinary field and the copies field; kIconoLista leaves the list's default.
inline constexpr int kIconoCampo = 2;
inline constexpr int kIconoEspecial = 3;
inline constexpr int kIconoLista = -1;

// A field of the job: the name step 2's heads and the merge file's header take, and the icon the field
// list shows beside it.
struct NombreCampo {
    QString nombre;
    int icono = kIconoCampo;
};
