#pragma once

#include <QString>

// How far the writing of the job's files got for the destination step 4 names.
enum class EscrituraDestino {
    Pendiente,   // nothing tried yet, or the last try failed and may be repeated
    Escribiendo, // Finish is writing the files
    Escrita,     // the files were written
    Rehusada     // the user declined a question before anything was written
};

// Step 4's destination (txPath shows it) and what became of writing to it. A new path starts afresh.
struct DestinoTrabajo {
    QString ruta;
    EscrituraDestino escritura = EscrituraDestino::Pendiente;

    void cambiarRuta(const QString& nueva) {
        ruta = nueva;
        escritura = EscrituraDestino::Pendiente;
    }
    // Finish may write there: a path that is not the project file itself, with nothing written or declined
    // for it yet.
    bool puedeEscribirse(const QString& proyecto) const {
        return escritura == EscrituraDestino::Pendiente && !ruta.isEmpty() && ruta != proyecto;
    }
};
