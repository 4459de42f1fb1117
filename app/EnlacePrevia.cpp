#include "app/EnlacePrevia.h"

#include "app/frmMain.h"
#include "app/paso3/PreviaRegistros.h"
#include "core/base/Lenguaje.h"
#include "platform/MsgBox.h"
#include "widgets/McListBox/McListBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

namespace {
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
    o.paginas = e.mConteoPaginas.numerico() ? e.mConteoPaginas.valor() : 0;
    o.asignacionAutomatica = c.TabStrip1->currentIndex() <= 0;
    for (int i = 0; i < 3; ++i) {
        if (c.Option3[i]->isChecked()) {
            o.colocacion = static_cast<Colocacion>(i);
        }
    }
    o.serie1 = c.txSerie1->text();
    o.serie2 = c.txSerie2->text();
    o.colorPaginaPar = colorDe(c.LBCOLOR[0], o.colorPaginaPar);
    o.colorPaginaImpar = colorDe(c.LBCOLOR[1], o.colorPaginaImpar);

    ListasPrevia listas{c.LWPrevia, c.LWPrevia1};
    const ResultadoPrevia r = LlenarLWPRevia(e, listas, trabajo);
    ResultadoLlenado resultado;
    resultado.completo = r.completo;
    if (!r.completo) {
        resultado.mensaje =
            MensajeO(QStringLiteral("Msg090"), QStringLiteral("No se pudieron generar todos los registros: ")) +
            r.descripcionError;
        MsgBox(resultado.mensaje, vbExclamation);
    }
    return resultado;
}
