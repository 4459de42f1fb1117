#pragma once

#include "platform/DialogoColor.h"

#include <QString>
#include <cstdint>

class QWidget;

// The common dialogs (open, save, file title, colour, font, print, page setup) with the calling
// conventions of the platform's own: flag words, a "description|pattern|..." filter, in/out parameters.
// Each parameter set is one struct; the fields marked in/out are written back.

struct ParametrosAbrirArchivo {
    QString archivo;       // in/out
    QString tituloArchivo; // in/out: the file's name without its folder
    bool debeExistir = true;
    bool multiSeleccion = false;
    bool soloLectura = false; // in/out
    bool ocultarSoloLectura = false;
    QString filtro;           // in/out: on acceptance the chosen pair, description and pattern split by a zero
    int32_t indiceFiltro = 1; // in/out, 1-based
    QString carpetaInicial;
    QString tituloDialogo;
    QString extension;
    QWidget* dueno = nullptr; // none
    int32_t banderas = 0;     // in/out
};

struct ParametrosGuardarArchivo {
    QString archivo;       // in/out
    QString tituloArchivo; // in/out
    bool avisarSobrescribir = true;
    QString filtro;           // in/out
    int32_t indiceFiltro = 1; // in/out
    QString carpetaInicial;
    QString tituloDialogo;
    QString extension;
    QWidget* dueno = nullptr;
    int32_t banderas = 0; // in/out
};

// The font as a font object holds it.
struct FuenteDialogo {
    QString nombre;
    double tamano = 8.25; // points
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool tachado = false;
    int16_t peso = 400;
};

struct ParametrosImprimir {
    int32_t contexto = 0; // out
    int32_t rango = 0;    // in/out: 0 all, 1 page numbers, 2 selection
    bool sinNumerosPagina = false;
    int32_t desde = 0; // in/out
    int32_t hasta = 0; // in/out
    bool sinSeleccion = false;
    int32_t copias = 0; // out
    bool mostrarAArchivo = false;
    bool sinAArchivo = false;
    bool aArchivo = false;   // in/out
    bool intercalar = false; // in/out
    bool sinAviso = false;
    int32_t banderas = 0;
};

struct ParametrosPagina {
    bool sinMargenes = false;
    bool sinOrientacion = false;
    bool sinPapel = false;
    bool sinImpresora = false;
    double izquierda = 0, minIzquierda = 0, derecha = 0, minDerecha = 0; // in/out
    double arriba = 0, minArriba = 0, abajo = 0, minAbajo = 0;           // in/out
    int32_t papel = 0;                                                   // out
    int32_t orientacion = 0;                                             // out
    int32_t calidad = 0;                                                 // out
    bool metrico = false;
    int32_t banderas = 0;
};

class cCommonDialog {
public:
    // The extended error of a print dialog that finds no printer.
    static constexpr int32_t kSinImpresora = 0x1008;

    // 0 cancelled, 1 accepted, anything else an error; 0 again at the start of every dialog.
    int32_t APIReturn() const { return m_APIReturn; }
    // The dialog's own error code after a failed dialog, else 0.
    int32_t ExtendedError() const { return m_ExtendedError; }

    bool VBGetOpenFileName(ParametrosAbrirArchivo& p);
    bool VBGetSaveFileName(ParametrosGuardarArchivo& p);
    // The display name of the file at the path, or an empty text for a path that names no file.
    static QString VBGetFileTitle(const QString& ruta);

    // color is in/out: the chosen colour, -1 when cancelled. The flags are accepted and not read.
    bool VBChooseColor(int32_t& color, bool cualquierColor, bool abiertoCompleto, bool sinAbrirCompleto,
                       QWidget* dueno = nullptr, int32_t banderas = 0);
    // -1 outside 0 ... 15; setting outside that range changes nothing.
    int32_t CustomColor(int indice);
    void setCustomColor(int indice, int32_t color);

    bool VBChooseFont(FuenteDialogo& fuente, int32_t& contextoImpresora, QWidget* dueno, int32_t& color,
                      int32_t tamanoMinimo, int32_t tamanoMaximo, int32_t& banderas);

    // This platform has no printing: the print dialog reports that no printer is installed, and the
    // page-setup dialog ends unaccepted.
    bool VBPrintDlg(ParametrosImprimir& p);
    bool VBPageSetupDlg(ParametrosPagina& p);

private:
    void llenarPersonalizados();

    int32_t m_APIReturn = 0;
    int32_t m_ExtendedError = 0;
    ColoresPersonalizados m_personalizados{};
    bool m_personalizadosLlenos = false;
};

// The filter as the caller writes it ("|" or ":" between descriptions and patterns) as pairs joined
// by "|", and the pair at a 1-based index as description, zero character and pattern ("" when none).
QString FiltroDialogo(const QString& filtro);
QString ParFiltro(const QString& filtro, int32_t indice);
// The flag words the dialogs are called with.
int32_t BanderasAbrir(const ParametrosAbrirArchivo& p);
int32_t BanderasGuardar(const ParametrosGuardarArchivo& p);
int32_t BanderasColor(bool cualquierColor, bool abiertoCompleto, bool sinAbrirCompleto);
int32_t BanderasFuente(int32_t banderas, int32_t contextoImpresora, int32_t color, int32_t minimo, int32_t maximo);
