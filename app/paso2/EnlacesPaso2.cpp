/*
 * Binds step 2's kept controls to the job state from name tables. Each row pairs a design name
 * with a member of the state's mEditor or mSerie, and TablasPaso2 groups the rows by control kind.
 * The EnlacesPaso2 constructor resolves every name once under the panel. seguir then connects each
 * control so the user's edits write the state, and mostrar pushes state values back with the
 * controls' signals blocked so those writes do not echo into the state.
 */
#include "app/paso2/EnlacesPaso2.h"

#include "core/trabajo/EstadoTrabajo.h"
#include "widgets/common/Controles.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <memory>

namespace {

// Eleven line boxes stored as typed: three head-editor values, and eight series settings including
// the positions and increments.
const FilaEnlace<QString> kTextos[] = {
    {"txAntes", &EditorCabeza::textoAntes},  {"txDespues", &EditorCabeza::textoDespues},
    {"txReemplazo", &EditorCabeza::relleno}, {"txInic", &SerieTrabajo::valorInicial},
    {"txSerie1", &SerieTrabajo::textoAntes}, {"txSerie2", &SerieTrabajo::textoDespues},
    {"txSalto", &SerieTrabajo::incremento},  {"txPosX", &SerieTrabajo::posX},
    {"txPosY", &SerieTrabajo::posY},         {"txIncX", &SerieTrabajo::incX},
    {"txIncY", &SerieTrabajo::incY},
};
// A line box like those above, but its text is parsed through ConteoTrabajo::leer instead of being
// stored as typed.
const FilaEnlace<ConteoTrabajo> kConteos[] = {
    {"Text3", &EditorCabeza::salto},
};
const FilaEnlace<ConteoTrabajo> kGiros[] = {
    {"upMin", &EditorCabeza::inicio},
    {"upTope", &EditorCabeza::fin},
    {"upcifras", &EditorCabeza::cifras},
};
const FilaEnlace<bool> kCasillas[] = {
    {"chCifras", &EditorCabeza::autoCifras},
};
const FilaEnlace<int> kListas[] = {
    {"cboTipo", &SerieTrabajo::tipo},
};
// Three buttons, indices 0 to 2, matching the build table's three Option3 rows. The index of the
// checked one is stored in colocacion.
const FilaOpciones kOpciones[] = {
    {"Option3", 3, &SerieTrabajo::colocacion},
};

// Keeps row order, so the n-th binding comes from the n-th row. Control is the type
// controlRequerido must find, and the first missing or mistyped name throws out of the
// constructor.
template <typename Control, typename Valor, typename Enlace>
std::vector<Enlace> resolver(QObject* panel, std::span<const FilaEnlace<Valor>> filas) {
    std::vector<Enlace> enlaces;
    enlaces.reserve(filas.size());
    for (const FilaEnlace<Valor>& f : filas) {
        enlaces.push_back({controlRequerido<Control>(panel, QString::fromLatin1(f.nombre)), f.valor});
    }
    return enlaces;
}

} // namespace

// Only one of the two member pointers is set, by whichever constructor built the value, so a null
// m_editor means the member belongs to mSerie.
template <typename Valor> Valor& ValorTrabajo<Valor>::en(EstadoTrabajo& e) const {
    return m_editor ? e.mEditor.*m_editor : e.mSerie.*m_serie;
}

template <typename Valor> const Valor& ValorTrabajo<Valor>::en(const EstadoTrabajo& e) const {
    return m_editor ? e.mEditor.*m_editor : e.mSerie.*m_serie;
}

// The members are defined only in this file, so only these four value types, the ones the tables
// use, can be bound.
template class ValorTrabajo<QString>;
template class ValorTrabajo<ConteoTrabajo>;
template class ValorTrabajo<bool>;
template class ValorTrabajo<int>;

// Built on the first call from the static row arrays, which the spans point at, so the tables
// never change afterwards.
const TablasEnlaces& TablasPaso2() {
    static const TablasEnlaces tablas{kTextos, kConteos, kGiros, kCasillas, kListas, kOpciones};
    return tablas;
}

EnlacesPaso2::EnlacesPaso2(QObject* panel, const TablasEnlaces& tablas)
    : m_textos(resolver<QLineEdit, QString, Enlace<QLineEdit, QString>>(panel, tablas.textos)),
      m_conteos(resolver<QLineEdit, ConteoTrabajo, Enlace<QLineEdit, ConteoTrabajo>>(panel, tablas.conteos)),
      m_giros(resolver<upDown, ConteoTrabajo, Enlace<upDown, ConteoTrabajo>>(panel, tablas.giros)),
      m_casillas(resolver<QCheckBox, bool, Enlace<QCheckBox, bool>>(panel, tablas.casillas)),
      m_listas(resolver<QComboBox, int, Enlace<QComboBox, int>>(panel, tablas.listas)) {
    // Buttons are looked up by name with indices 0 to cantidad minus 1, so a button's position in
    // the vector is the value stored for it.
    for (const FilaOpciones& f : tablas.opciones) {
        Opciones grupo{{}, f.valor};
        for (int i = 0; i < f.cantidad; ++i) {
            grupo.botones.push_back(controlRequerido<QRadioButton>(panel, QString::fromLatin1(f.nombre), i));
        }
        m_opciones.push_back(std::move(grupo));
    }
}

// Each lambda captures the address of its state member, so e must stay where it is for as long as
// contexto lives.
void EnlacesPaso2::seguir(EstadoTrabajo& e, QObject* contexto) const {
    for (const auto& [caja, valor] : m_textos) {
        QString* v = &valor.en(e);
        QObject::connect(caja, &QLineEdit::textChanged, contexto, [v](const QString& texto) { *v = texto; });
    }
    for (const auto& [caja, valor] : m_conteos) {
        ConteoTrabajo* v = &valor.en(e);
        QObject::connect(caja, &QLineEdit::textChanged, contexto, [v](const QString& texto) { v->leer(texto); });
    }
    for (const auto& [caja, valor] : m_giros) {
        ConteoTrabajo* v = &valor.en(e);
        upDown* giro = caja;
        // Change carries no value, so the spin box's current text is read and parsed when it
        // fires.
        QObject::connect(caja, &upDown::Change, contexto, [v, giro] { v->leer(giro->Text()); });
    }
    for (const auto& [casilla, valor] : m_casillas) {
        bool* v = &valor.en(e);
        QObject::connect(casilla, &QCheckBox::toggled, contexto, [v](bool si) { *v = si; });
    }
    for (const auto& [lista, valor] : m_listas) {
        int* v = &valor.en(e);
        QObject::connect(lista, &QComboBox::currentIndexChanged, contexto, [v](int i) { *v = i; });
    }
    for (const Opciones& grupo : m_opciones) {
        int* v = &grupo.valor.en(e);
        for (int i = 0; i < int(grupo.botones.size()); ++i) {
            // Only the button turning on writes. When the user picks index 2, the old button's
            // toggled(false) is ignored and colocacion becomes 2.
            QObject::connect(grupo.botones[size_t(i)], &QRadioButton::toggled, contexto, [v, i](bool elegida) {
                if (elegida) {
                    *v = i;
                }
            });
        }
    }
}

void EnlacesPaso2::mostrar(const EstadoTrabajo& e) const {
    const auto texto = [](QLineEdit* caja, const QString& valor) {
        const QSignalBlocker quieto(caja);
        // Setting only on a difference leaves a box that already shows the value, and its cursor,
        // untouched.
        if (caja->text() != valor) {
            caja->setText(valor);
        }
    };
    for (const auto& [caja, valor] : m_textos) {
        texto(caja, valor.en(e));
    }
    for (const auto& [caja, valor] : m_conteos) {
        texto(caja, valor.en(e).texto());
    }
    for (const auto& [caja, valor] : m_giros) {
        const QSignalBlocker quieto(caja);
        if (caja->Text() != valor.en(e).texto()) {
            caja->setText(valor.en(e).texto());
        }
    }
    for (const auto& [casilla, valor] : m_casillas) {
        const QSignalBlocker quieto(casilla);
        casilla->setChecked(valor.en(e));
    }
    for (const auto& [lista, valor] : m_listas) {
        const QSignalBlocker quieto(lista);
        lista->setCurrentIndex(valor.en(e));
    }
    for (const Opciones& grupo : m_opciones) {
        // None chosen leaves the group as it is: an exclusive group cannot show "none".
        const int elegida = grupo.valor.en(e);
        // An out-of-range value such as -1 leaves the buttons as they are.
        if (elegida < 0 || elegida >= int(grupo.botones.size())) {
            continue;
        }
        // Every button is blocked, not just the chosen one, because checking it unchecks the
        // previous one, which would emit toggled too. The blockers are released when this
        // iteration ends.
        std::vector<std::unique_ptr<QSignalBlocker>> quietos;
        for (QRadioButton* boton : grupo.botones) {
            quietos.push_back(std::make_unique<QSignalBlocker>(boton));
        }
        grupo.botones[size_t(elegida)]->setChecked(true);
    }
}
