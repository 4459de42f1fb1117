#include "app/paso2/ControlesPaso2.h"
#include "app/paso2/EnlacesPaso2.h"
#include "app/paso2/Paso2.h"
#include "app/paso2/formato/EditoresTextos.h"
#include "app/paso2/rango/EditoresRango.h"
#include "core/base/Seguir.h"
#include "core/numeracion/Numeracion.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/upDown/upDown.h"

#include <QLineEdit>
#include <QTabBar>
#include <algorithm>
#include <optional>
#include <utility>

// The series settings a new window starts from, then shown in their boxes before anything listens.
void Paso2::serieInicial() {
    SerieTrabajo& s = m_e.mSerie;
    s = SerieTrabajo();
    s.colocacion = 0;
    s.incremento = QStringLiteral("1");
    for (QString* valor : {&s.posX, &s.posY, &s.incX, &s.incY}) {
        *valor = QStringLiteral("0");
    }
    m_c->TabStrip1->setCurrentIndex(s.pestana);
    cajasDelEstado();
}

// Connected before any editor's handler, so a handler run by the same change reads the new value; a change
// made in code reaches the state as the user's does, a refused tab's return included.
void Paso2::seguirEstado() {
    SerieTrabajo& s = m_e.mSerie;
    connect(m_c->TabStrip1, &QTabBar::currentChanged, this, [&s](int i) { s.pestana = i; });
    m_enlaces->seguir(m_e, this);
}

// A new job's editor values, shown in their boxes before anything listens.
void Paso2::editorInicial() {
    EditorCabeza& ed = m_e.mEditor;
    ed = EditorCabeza();
    ed.cifras.leer(QStringLiteral("1"));
    ed.relleno = QStringLiteral("0");
    cajasDelEstado();
}

// Quietly: the state already holds what the boxes get, and their change handlers' rules are for the user's
// typing.
void Paso2::cajasDelEstado() {
    m_enlaces->mostrar(m_e);
}

// The boxes, then what follows their values: the numbers the range prints, Apply and the example line.
void Paso2::mostrarEditores() {
    cajasDelEstado();
    m_rango->MostrarTotalNumeros();
    m_rango->ValidarRangoMinMax(true);
    m_textos->ActualizarVistaPrevia();
}

void Paso2::cifrasCargadas() {
    m_rango->CifrasCargadas();
    mostrarEditores();
}

void Paso2::LeerAjustesSerie(AjustesGenerales& g) const {
    const SerieTrabajo& s = m_e.mSerie;
    g.modoSerie = s.pestana == 0;
    g.macroTipo = s.tipo;
    g.macroValorInicial = s.valorInicial;
    g.macroTextoAntes = s.textoAntes;
    g.macroTextoDespues = s.textoDespues;
    g.macroIncremento = s.incremento;
    g.macroOpcion = s.colocacionAplicada();
    g.macroPosX = s.posX;
    g.macroPosY = s.posY;
    g.macroIncX = s.incX;
    g.macroIncY = s.incY;
    g.salto = m_e.mEditor.salto;
}

void Paso2::LeerOpcionesSerie(OpcionesNumeracion& o) const {
    const SerieTrabajo& s = m_e.mSerie;
    o.asignacionAutomatica = s.pestana <= 0;
    if (s.colocacion >= 0) {
        o.colocacion = static_cast<Colocacion>(s.colocacion);
    }
    o.serie1 = s.textoAntes;
    o.serie2 = s.textoDespues;
}

void Paso2::PonerAjustesSerie(const AjustesGenerales& g) {
    SerieTrabajo& s = m_e.mSerie;
    // A new type brings its own start, as choosing it does; the file's start, when it has one, follows.
    const bool tipoNuevo = g.macroTipo && *g.macroTipo != s.tipo;
    if (tipoNuevo) {
        s.elegirTipo(*g.macroTipo);
    }
    if (g.macroValorInicial) {
        s.valorInicial = g.macroValorInicial->left(m_c->txInic->maxLength());
    }
    const std::pair<QString*, const std::optional<QString>*> textos[] = {
        {&s.textoAntes, &g.macroTextoAntes},
        {&s.textoDespues, &g.macroTextoDespues},
        {&s.incremento, &g.macroIncremento},
        {&s.posX, &g.macroPosX},
        {&s.posY, &g.macroPosY},
        {&s.incX, &g.macroIncX},
        {&s.incY, &g.macroIncY},
    };
    for (const auto& [valor, leido] : textos) {
        if (*leido) {
            *valor = **leido;
        }
    }
    if (g.macroOpcion) {
        s.colocacion = std::clamp(*g.macroOpcion, 0, 2);
    }
    cajasDelEstado();
    if (tipoNuevo) {
        m_textos->TipoMostrado();
    }
    seguir([&] {
        if (g.cifrasPrimera) {
            m_e.mEditor.cifras = *g.cifrasPrimera;
            cifrasCargadas();
        } else {
            m_textos->ActualizarVistaPrevia();
        }
    });
}

void Paso2::PonerSalto(const ConteoTrabajo& salto) {
    m_e.mEditor.salto = salto;
    m_rango->FinSegunPaginas();
    mostrarEditores();
}
