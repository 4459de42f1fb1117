#pragma once

#include "core/trabajo/ClsCabezas.h"
#include "core/trabajo/ConteoTrabajo.h"
#include "core/trabajo/CopiasTrabajo.h"
#include "core/trabajo/DestinoTrabajo.h"
#include "core/trabajo/EditorCabeza.h"
#include "core/trabajo/NombreCampo.h"
#include "core/trabajo/OrigenTrabajo.h"
#include "core/trabajo/SerieTrabajo.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct DescripcionTrabajo;

// The job state the main window owns for the whole run. Every subsystem's procedures receive it by
// reference; the window's widgets stay in the window.
struct EstadoTrabajo {
    bool mPreviaPrincipal = false;   // LWPrevia (not LWPrevia1) is the current preview list
    bool mCargando = false;          // a list, the grid or the preview is being filled
    bool mCargandoGrilla = false;    // the grid is being filled from a project file
    bool mSentido = false;           // the preview lists the records in reverse order
    std::vector<CabezaPtr> mCabezas; // the heads in field-list order, <ESPECIAL> last
    // Step 1's field names in list order, the copies field (<ESPECIAL>) last; the field list shows them.
    std::vector<NombreCampo> mCampos;
    // Step 1's choice of a new job or an existing project file; its two options show it.
    OrigenTrabajo mOrigen = OrigenTrabajo::Ninguno;
    QString mNombreProyecto;   // project base name shown in the title
    QString mExtensionInicial; // extension of the first project file opened in this run
    // The job's kind as its project extension: "vqz" numeric, "wqz" dynamic text (empty: none chosen yet,
    // numeric). Set where the user or an opened project chooses it; step 1's kind option only shows it.
    QString mExtension;
    QString mMensaje; // scratch holder of a message text
    QString mArchivo; // full path of the current project file
    // The project file step 1's existing source names was read and taken as the job's project (mProyecto).
    bool mProyectoAdoptado = false;
    // The project file as read once when it was opened; the later steps take what they need from it.
    std::shared_ptr<const DescripcionTrabajo> mProyecto;
    bool mCambioRechazado = false;               // the last change of the assignment tab was refused
    std::optional<ConteoTrabajo> mUltimasCifras; // digit count of the last manual apply
    int16_t mContadorAntes = 0;                  // series counter of the text before the number
    int16_t mContadorDespues = 0;                // series counter of the text after the number
    CopiasTrabajo mCopias;                       // the copies the job prints, as last applied or read with the heads
    bool mCopiasAsignadas = false;               // the copies were applied in step 2 (until its values are cleared)
    std::vector<bool> mSeleccionCabezas;         // the heads the user selected, one flag per head; the list shows it
    int32_t mCabezaActual = -1;                  // the head list's current line, as the user left it (-1 none)
    ConteoTrabajo mConteoCabezas;                // the heads count of step 1 (upCabezas), as the user set it
    ConteoTrabajo mConteoPaginas;                // the pages count of step 1 (upPag), as the user set it
    int32_t mFilasTabla = 0;                     // the pages the next sizing gives the text table (<= 0: kept)
    int32_t mColumnasTabla = 0;                  // the heads the next sizing gives the text table (<= 0: kept)
    EditorCabeza mEditor;                        // step 2's head editors: range, step, digits, texts and fill
    bool mRangosAMano = false;                   // the heads' ranges were last given by Apply, not by a file or series
    // The preview holds the job's records: its last build ran to the end and no deletion emptied it.
    bool mPreviaLlena = false;
    DestinoTrabajo mDestino; // step 4's destination and the writing of the job's files there
    SerieTrabajo mSerie;     // step 2's series settings, as its boxes last changed
    float mZoom = 0;
};

inline const QString kNombreEspecial = QStringLiteral("<ESPECIAL>");
inline const QString kTipoNumerico = QStringLiteral("Numerico");
inline const QString kTipoTexto = QStringLiteral("Texto");

inline bool TrabajoTexto(const EstadoTrabajo& estado) {
    return estado.mExtension.compare(QStringLiteral("wqz"), Qt::CaseInsensitive) == 0;
}

// The field names in order, as step 2 and the preview take them.
inline QStringList NombresCampos(const EstadoTrabajo& estado) {
    QStringList nombres;
    nombres.reserve(qsizetype(estado.mCampos.size()));
    for (const NombreCampo& campo : estado.mCampos) {
        nombres << campo.nombre;
    }
    return nombres;
}

// How many heads are selected.
inline int32_t CabezasSeleccionadas(const EstadoTrabajo& estado) {
    int32_t n = 0;
    for (bool si : estado.mSeleccionCabezas) {
        n += si ? 1 : 0;
    }
    return n;
}

inline bool TieneCampoEspecial(const EstadoTrabajo& estado) {
    for (const NombreCampo& campo : estado.mCampos) {
        if (campo.nombre == kNombreEspecial) {
            return true;
        }
    }
    return false;
}
