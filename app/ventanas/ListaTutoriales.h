#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The tutorials list of util/tutoriales.ini, without any window.

// Kind codes of the tutorials of related products (icons 3 and 4).
inline const QString kTipoEtiquetas = QStringLiteral("Etiquetas");
inline const QString kTipoTarjetas = QStringLiteral("Tarjetas");

// Icon of a kind: "Numerico" 0, "Texto" 1, etiquetas 3, tarjetas 4, anything else (general) 2.
int IconoTipoTutorial(const QString& tipo);

struct FilaTutorial {
    QString texto;
    int icono = 2;
    int seccion = 0; // index into the section list the rows were read from
};

struct ListaTutoriales {
    QStringList secciones;
    std::vector<FilaTutorial> filas;
};

// One row per section in file order; a general tutorial without "nombre" is left out. The section
// counter is 16-bit as it always was, so a file beyond 32768 sections lists nothing.
ListaTutoriales LeerTutoriales(const QString& archivo);

// util/tutoriales.ini in the program folder.
QString RutaTutoriales();
