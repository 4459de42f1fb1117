#include "app/paso2/ControlesPaso2.h"
#include "app/paso2/Paso2.h"
#include "app/paso2/formato/EditoresTextos.h"
#include "app/paso2/rango/EditoresRango.h"
#include "core/base/Seguir.h"
#include "core/numeracion/Numeracion.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <array>
#include <utility>

namespace {

void ponerTexto(QLineEdit* caja, const std::optional<QString>& valor) {
    if (valor) {
        caja->setText(*valor);
    }
}

// Each series text box with the setting it shows.
std::array<std::pair<QLineEdit*, QString SerieTrabajo::*>, 8> cajasSerie(const ControlesPaso2& c) {
    return {{
        {c.txInic, &SerieTrabajo::valorInicial},
        {c.txSerie1, &SerieTrabajo::textoAntes},
        {c.txSerie2, &SerieTrabajo::textoDespues},
        {c.txSalto, &SerieTrabajo::incremento},
        {c.txPosX, &SerieTrabajo::posX},
        {c.txPosY, &SerieTrabajo::posY},
        {c.txIncX, &SerieTrabajo::incX},
        {c.txIncY, &SerieTrabajo::incY},
    }};
}

} // namespace

// The series settings a new window starts from, then shown in their boxes before anything listens.
void Paso2::serieInicial() {
    SerieTrabajo& s = m_e.mSerie;
    s = SerieTrabajo();
    s.colocacion = 0;
    s.incremento = QStringLiteral("1");
    for (QString* valor : {&s.posX, &s.posY, &s.incX, &s.incY}) {
        *valor = QStringLiteral("0");
    }
    ControlesPaso2& c = *m_c;
    c.TabStrip1->setCurrentIndex(s.pestana);
    c.cboTipo->setCurrentIndex(s.tipo);
    c.Option3[size_t(s.colocacion)]->setChecked(true);
    for (const auto& par : cajasSerie(c)) {
        par.first->setText(s.*par.second);
    }
}

// Connected before any editor's handler, so a handler run by the same change reads the new value; a change
// made in code reaches the state as the user's does, a refused tab's return included.
void Paso2::seguirSerie() {
    ControlesPaso2& c = *m_c;
    SerieTrabajo& s = m_e.mSerie;
    connect(c.TabStrip1, &QTabBar::currentChanged, this, [&s](int i) { s.pestana = i; });
    connect(c.cboTipo, &QComboBox::currentIndexChanged, this, [&s](int i) { s.tipo = i; });
    for (int i = 0; i < 3; ++i) {
        connect(c.Option3[size_t(i)], &QRadioButton::toggled, this, [&s, i](bool elegida) {
            if (elegida) {
                s.colocacion = i;
            }
        });
    }
    for (const auto& par : cajasSerie(c)) {
        QString SerieTrabajo::*campo = par.second;
        connect(par.first, &QLineEdit::textChanged, this, [&s, campo](const QString& texto) { s.*campo = texto; });
    }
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
// typing. The positions are the series settings' but are loaded with a head.
void Paso2::cajasDelEstado() {
    ControlesPaso2& c = *m_c;
    const EditorCabeza& ed = m_e.mEditor;
    const SerieTrabajo& s = m_e.mSerie;
    const std::pair<upDown*, const ConteoTrabajo*> giros[] = {
        {c.upMin, &ed.inicio},
        {c.upTope, &ed.fin},
        {c.upcifras, &ed.cifras},
    };
    for (const auto& [caja, conteo] : giros) {
        const QSignalBlocker quieto(caja);
        if (caja->Text() != conteo->texto()) {
            caja->setText(conteo->texto());
        }
    }
    const std::pair<QLineEdit*, QString> textos[] = {
        {c.Text3, ed.salto.texto()}, {c.txReemplazo, ed.relleno},
        {c.txAntes, ed.textoAntes},  {c.txDespues, ed.textoDespues},
        {c.txPosX, s.posX},          {c.txPosY, s.posY},
        {c.txIncX, s.incX},          {c.txIncY, s.incY},
    };
    for (const auto& [caja, texto] : textos) {
        const QSignalBlocker quieto(caja);
        if (caja->text() != texto) {
            caja->setText(texto);
        }
    }
    const QSignalBlocker quieto(c.chCifras);
    c.chCifras->setChecked(ed.autoCifras);
}

// The boxes, then what follows their values: the numbers the range prints, Apply and the example line.
void Paso2::mostrarEditores() {
    cajasDelEstado();
    m_rango->MostrarTotalNumeros();
    m_rango->ValidarRangoMinMax(true);
    m_textos->ActualizarVistaPrevia();
}

// Each editor box writes its value into the job state as it changes, before the editors' own handlers of
// the change run; Apply, the series, the example line and the checks read the state.
void Paso2::seguirEditores() {
    ControlesPaso2& c = *m_c;
    EditorCabeza& ed = m_e.mEditor;
    const std::pair<upDown*, ConteoTrabajo EditorCabeza::*> conteos[] = {
        {c.upMin, &EditorCabeza::inicio},
        {c.upTope, &EditorCabeza::fin},
        {c.upcifras, &EditorCabeza::cifras},
    };
    for (const auto& par : conteos) {
        upDown* caja = par.first;
        ConteoTrabajo EditorCabeza::*campo = par.second;
        connect(caja, &upDown::Change, this, [&ed, caja, campo] { (ed.*campo).leer(caja->Text()); });
    }
    connect(c.Text3, &QLineEdit::textChanged, this, [&ed](const QString& texto) { ed.salto.leer(texto); });
    connect(c.chCifras, &QCheckBox::toggled, this, [&ed](bool si) { ed.autoCifras = si; });
    const std::pair<QLineEdit*, QString EditorCabeza::*> textos[] = {
        {c.txAntes, &EditorCabeza::textoAntes},
        {c.txDespues, &EditorCabeza::textoDespues},
        {c.txReemplazo, &EditorCabeza::relleno},
    };
    for (const auto& par : textos) {
        QString EditorCabeza::*campo = par.second;
        connect(par.first, &QLineEdit::textChanged, this, [&ed, campo](const QString& texto) { ed.*campo = texto; });
    }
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
    ControlesPaso2& c = *m_c;
    // The series type's own handler puts the type's first character into the start box.
    seguir([&] {
        if (g.macroTipo) {
            c.cboTipo->setCurrentIndex(*g.macroTipo);
        }
    });
    seguir([&] { ponerTexto(c.txInic, g.macroValorInicial); });
    seguir([&] { ponerTexto(c.txSerie1, g.macroTextoAntes); });
    seguir([&] { ponerTexto(c.txSerie2, g.macroTextoDespues); });
    seguir([&] { ponerTexto(c.txSalto, g.macroIncremento); });
    seguir([&] {
        if (g.macroOpcion) {
            c.Option3[std::clamp(*g.macroOpcion, 0, 2)]->setChecked(true);
        }
    });
    seguir([&] { ponerTexto(c.txPosX, g.macroPosX); });
    seguir([&] { ponerTexto(c.txPosY, g.macroPosY); });
    seguir([&] { ponerTexto(c.txIncX, g.macroIncX); });
    seguir([&] { ponerTexto(c.txIncY, g.macroIncY); });
    seguir([&] {
        if (g.cifrasPrimera) {
            m_e.mEditor.cifras = *g.cifrasPrimera;
            m_rango->CifrasCargadas();
            mostrarEditores();
        }
    });
}

void Paso2::PonerSalto(const ConteoTrabajo& salto) {
    m_e.mEditor.salto = salto;
    m_rango->FinSegunPaginas();
    mostrarEditores();
}
