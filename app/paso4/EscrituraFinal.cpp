/*
 * Asks the questions that guard a Finish-step write and then calls the merge writers. These
 * questions cover overwriting, a large record count, and text the file cannot hold.
 * PrepararEscrituraArchivo and EscribirArchivoPreparado split the preview write so the extension
 * and count checks run before any rows are read; EscribirArchivo chains them, and
 * EscribirArchivoTXT and EscribirArchivoCSV skip the extension check. EscribirPreguntando reruns a
 * writer after each warning the user accepts, with that check turned off. EscribirArchivoTexto
 * writes the text grid, limited to the rows FilasEscritas takes from the preview.
 */
#include "app/paso4/EscrituraFinal.h"

#include "core/base/Lenguaje.h"
#include "core/fusion/EscritorFusion.h"
#include "core/numeracion/FuenteRegistros.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/MsgBox.h"
#include "widgets/GrillaTexto/ModeloGrilla.h"
#include "widgets/common/CRaton.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kReloj = 11;
// The user is asked (Msg004) only when the main list holds more records than this; exactly 10000
// passes without a question.
constexpr int kAvisoRegistros = 10000;

// The overwrite question; true when the writer may go on.
bool PuedeSobrescribir(const QString& ruta, const QString& titulo) {
    // A path with nothing at it needs no question.
    if (!QFileInfo(ruta).exists()) {
        return true;
    }
    const QString texto = Mensaje(QStringLiteral("Msg011")) + QLatin1Char(' ') + ruta + QStringLiteral("\r\n") +
                          Mensaje(QStringLiteral("Msg012"));
    // Any answer but Yes, closing the box included, stops the write.
    return MsgBox(texto, vbYesNo | vbExclamation, titulo) == vbYes;
}

// The table rows the preview writes, in the order it shows them: the records checked and still in the
// list. None when the rows came from no build.
std::optional<std::vector<int32_t>> FilasEscritas(const RegistrosFusion& previa) {
    // Without a FuenteRegistros the preview rows cannot be mapped to table rows, and the caller
    // then writes every row.
    if (!previa.fuente) {
        return std::nullopt;
    }
    const FuenteRegistros& fuente = *previa.fuente;
    // A negative count is taken as zero, so every index then fails the range check below.
    const int32_t cantidad = std::max(0, fuente.cantidad());
    std::vector<int32_t> filas;
    filas.reserve(previa.filas.size());
    for (const FilaFusion& fila : previa.filas) {
        // indiceAdelante gives a record's 0-based position in forward order; an unchecked record,
        // or one mapped outside [0, cantidad), is dropped. Kept rows are stored 1-based, e.g.
        // position 0 is pushed as 1.
        const int32_t i = fuente.indiceAdelante(fila.registro);
        if (fila.marcado && i >= 0 && i < cantidad) {
            filas.push_back(i + 1);
        }
    }
    return filas;
}

// The longest piece of a text a message shows.
constexpr qsizetype kLargoMostrado = 100;

// The record-count question; true when the writer may go on.
bool PuedeEscribirRegistros(int registrosPrincipal) {
    CRaton raton;
    raton.setDefPuntero(kReloj);
    // Short-circuit: for counts up to kAvisoRegistros no box is shown.
    return registrosPrincipal <= kAvisoRegistros ||
           MsgBox(Mensaje(QStringLiteral("Msg004")), vbYesNo | vbInformation) == vbYes;
}

} // namespace

bool ContinuarFueraDeCodigo(const QString& clave, const QString& texto, bool sugerirUnicode) {
    // Texts over 100 characters are cut to their first 100 and get "..." appended; e.g. a
    // 150-character text shows 100 characters plus the dots.
    const QString mostrado = texto.size() > kLargoMostrado ? texto.left(kLargoMostrado) + QStringLiteral("...") : texto;
    QString mensaje = Mensaje(clave) + QStringLiteral(" \"") + mostrado + QStringLiteral("\".");
    if (sugerirUnicode) {
        mensaje += QStringLiteral("\r\n") + Mensaje(QStringLiteral("Msg093"));
    }
    mensaje += QStringLiteral("\r\n") + Mensaje(QStringLiteral("Msg094"));
    // vbDefaultButton2 makes No the default button, so pressing Enter does not go on.
    return MsgBox(mensaje, vbYesNo | vbExclamation | vbDefaultButton2) == vbYes;
}

bool ContinuarConSeparador(const QString& texto, QChar separador) {
    const QString mostrado = texto.size() > kLargoMostrado ? texto.left(kLargoMostrado) + QStringLiteral("...") : texto;
    // Msg121 receives the shown text as its first placeholder and the separator as its second.
    const QString mensaje = Mensaje(QStringLiteral("Msg121")).arg(mostrado, QString(separador));
    return MsgBox(mensaje, vbYesNo | vbExclamation | vbDefaultButton2) == vbYes;
}

namespace {

// Writes through `escribir` and asks, once each, about a text the file cannot hold as typed: a character
// outside its code page, or the layout's field separator. A No leaves nothing written (FueraDeCodigo).
template <typename Escribir>
ResultadoEscritura EscribirPreguntando(FormatoFusion formato, bool sugerirUnicode, Escribir&& escribir) {
    QString fuera;
    QString separado;
    // A non-null pointer asks the writer to stop on that case and fill in the text. Once the user
    // accepts, the pointer becomes null, so the next pass writes without that check.
    QString* pFuera = &fuera;
    QString* pSeparado = &separado;
    // The whole write runs again on each pass. The loop ends when the writer returns something
    // other than the two warnings, or when the user declines one.
    for (;;) {
        const ResultadoEscritura r = escribir(pFuera, pSeparado);
        if (r == ResultadoEscritura::FueraDeCodigo) {
            if (!ContinuarFueraDeCodigo(QStringLiteral("Msg092"), fuera, sugerirUnicode)) {
                return r;
            }
            pFuera = nullptr;
        } else if (r == ResultadoEscritura::ConSeparador) {
            if (!ContinuarConSeparador(separado, SeparadorCampos(formato))) {
                // A declined separator warning is also reported as FueraDeCodigo, so callers have
                // a single result meaning the user went back and nothing was written.
                return ResultadoEscritura::FueraDeCodigo;
            }
            pSeparado = nullptr;
        } else {
            return r;
        }
    }
}

} // namespace

std::optional<EscrituraLista> PrepararEscrituraArchivo(int registrosPrincipal, const QString& ruta) {
    // UnicodeExacto decides the encoding only for .txt; .csv is always written with unicode false.
    const bool unicode = UnicodeExacto();
    const qsizetype punto = ruta.lastIndexOf(QLatin1Char('.'));
    // Without a dot the whole path is compared, which matches neither extension, so the name is
    // refused.
    const QString extension = punto < 0 ? ruta : ruta.mid(punto + 1);
    EscrituraLista escritura;
    if (extension.compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0) {
        escritura = EscrituraLista{FormatoFusion::Barras, unicode};
    } else if (extension.compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0) {
        escritura = EscrituraLista{FormatoFusion::CSV, false};
    } else {
        MsgBox(Mensaje(QStringLiteral("Msg068")) + QStringLiteral(" *.txt o *.csv"), vbOKOnly | vbCritical);
        return std::nullopt;
    }
    // The count question comes only after the name has been accepted.
    if (!PuedeEscribirRegistros(registrosPrincipal)) {
        return std::nullopt;
    }
    return escritura;
}

ResultadoEscritura EscribirArchivoPreparado(const EscrituraLista& escritura, const RegistrosFusion& registros,
                                            const QString& ruta) {
    CRaton raton;
    raton.setDefPuntero(kReloj);
    // The overwrite question comes after preparation, so a refused name or a declined count never
    // reaches it.
    if (!PuedeSobrescribir(ruta, QStringLiteral("Plantilla existente!"))) {
        return ResultadoEscritura::Rechazado;
    }
    // On each pass the lambda rebuilds the options with the pointers EscribirPreguntando hands in.
    return EscribirPreguntando(escritura.formato, true, [&](QString* fuera, QString* separado) {
        return EscribirRegistros(registros,
                                 OpcionesFusion{ruta, escritura.formato, escritura.unicode, fuera, separado});
    });
}

ResultadoEscritura EscribirArchivo(const PreviaFusion& previa, const QString& ruta) {
    // Preparation gives none for a bad extension or a declined count, and either one maps to
    // Rechazado.
    const std::optional<EscrituraLista> escritura = PrepararEscrituraArchivo(previa.registrosPrincipal, ruta);
    if (!escritura) {
        return ResultadoEscritura::Rechazado;
    }
    return EscribirArchivoPreparado(*escritura, previa.actual, ruta);
}

ResultadoEscritura EscribirArchivoTXT(const PreviaFusion& previa, const QString& ruta, bool unicode) {
    // The caller chose the layout, so the path's extension is not checked here.
    if (!PuedeEscribirRegistros(previa.registrosPrincipal)) {
        return ResultadoEscritura::Rechazado;
    }
    return EscribirArchivoPreparado(EscrituraLista{FormatoFusion::Barras, unicode}, previa.actual, ruta);
}

ResultadoEscritura EscribirArchivoCSV(const PreviaFusion& previa, const QString& ruta) {
    if (!PuedeEscribirRegistros(previa.registrosPrincipal)) {
        return ResultadoEscritura::Rechazado;
    }
    return EscribirArchivoPreparado(EscrituraLista{FormatoFusion::CSV, false}, previa.actual, ruta);
}

ResultadoEscritura EscribirArchivoTexto(EstadoTrabajo& estado, const ModeloGrilla& tabla, const QString& ruta,
                                        const std::function<void(const QString&)>& mostrarEstado,
                                        const RegistrosFusion* previa) {
    // The grid write takes its Unicode choice from UnicodeNumerico, not from a parameter.
    const bool unicode = UnicodeNumerico();
    // An empty path fails before any question is asked.
    if (ruta.isEmpty()) {
        return ResultadoEscritura::Fallo;
    }
    CRaton raton;
    raton.setDefPuntero(kReloj);
    if (!PuedeSobrescribir(ruta, QString())) {
        return ResultadoEscritura::Rechazado;
    }
    auto estadoTexto = [&](const char* clave) {
        if (mostrarEstado) {
            mostrarEstado(Mensaje(QString::fromLatin1(clave)));
        }
    };
    estadoTexto("Msg013");
    // With no preview, or one built from no source, marcas stays null, and the writer then takes
    // every row.
    const std::optional<std::vector<int32_t>> escritas = previa ? FilasEscritas(*previa) : std::nullopt;
    const std::vector<int32_t>* marcas = escritas ? &*escritas : nullptr;
    const ResultadoEscritura resultado =
        EscribirPreguntando(FormatoFusion::Barras, true, [&](QString* fuera, QString* separado) {
            return EscribirTablaTextos(estado, tabla.tabla(), ruta, unicode, marcas, fuera, separado);
        });
    // Msg014 is skipped only when the user went back; every other result shows it, a failure
    // included.
    if (resultado == ResultadoEscritura::FueraDeCodigo) {
        return resultado;
    }
    estadoTexto("Msg014");
    return resultado;
}
