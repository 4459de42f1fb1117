/*
 * Builds the step 3 preview from the window's controls. The field names in the list, the project
 * kind, the grid, the saved marks and the numbering options are gathered into one job.
 * LlenarLWPRevia fills the two preview lists from that job, and an incomplete result becomes a
 * message.
 */
#include "app/EnlacePrevia.h"

#include "app/Paso1Propios.h"
#include "app/frmMain.h"
#include "app/paso2/Paso2.h"
#include "app/paso3/PreviaRegistros.h"
#include "core/base/Lenguaje.h"
#include "core/base/Numeros.h"
#include "platform/MsgBox.h"
#include "widgets/McListBox/McListBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

namespace {
// A missing label, or one without a BackColor property, keeps the fallback colour.
ColorWin colorDe(const QLabel* etiqueta, ColorWin predeterminado) {
    if (!etiqueta) {
        return predeterminado;
    }
    const QVariant v = etiqueta->property("BackColor");
    return v.isValid() ? ColorWin(v.toUInt()) : predeterminado;
}
} // namespace

ResultadoLlenado LlenarPrevia(frmMain& ventana, std::span<const MarcaGuardada> marcas) {
    ControlesMain& c = ventana.controles();
    EstadoTrabajo& e = ventana.estado();
    TrabajoPrevia trabajo;
    if (c.lista) {
        for (int i = 0; i < c.lista->ListCount(); ++i) {
            trabajo.campos << c.lista->List(i);
        }
    }
    trabajo.proyectoTexto = c.Option2[1]->isChecked();
    trabajo.Grid1 = c.Grid1;
    trabajo.marcas = marcas;
    OpcionesNumeracion& o = trabajo.numeracion;
    // A pages text that is not numeric counts as 0 pages.
    o.paginas = EsNumerico(TextoPaginas(c)) ? CLng(TextoPaginas(c)) : 0;
    ventana.paso2().LeerOpcionesSerie(o);
    // The page colours fall back to whatever the numbering options hold after step 2's series
    // options are read.
    o.colorPaginaPar = colorDe(c.LBCOLOR[0], o.colorPaginaPar);
    o.colorPaginaImpar = colorDe(c.LBCOLOR[1], o.colorPaginaImpar);

    ListasPrevia listas{c.LWPrevia, c.LWPrevia1};
    const ResultadoPrevia r = LlenarLWPRevia(e, listas, trabajo);
    ResultadoLlenado resultado;
    resultado.completo = r.completo;
    if (!r.completo) {
        // The translated Msg090 text, or the Spanish fallback, is followed by the error
        // description. It is both shown and returned.
        resultado.mensaje =
            MensajeO(QStringLiteral("Msg090"), QStringLiteral("No se pudieron generar todos los registros: ")) +
            r.descripcionError;
        MsgBox(resultado.mensaje, vbExclamation);
    }
    return resultado;
}
