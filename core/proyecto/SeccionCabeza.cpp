// A head's section of the project file read into the head.
#include "core/proyecto/SeccionCabeza.h"

#include "core/base/ErrorEjecucion.h"
#include "core/base/Numeros.h"
#include "core/base/Utilidades.h"
#include "core/proyecto/NumerosProyecto.h"
#include "core/trabajo/ClsCabezas.h"

#include <array>
#include <span>

namespace {

using Nombre = IniFile::Nombre;
using Valor = FuenteProyecto::Valor;

// Tells a key that is missing apart from one present but empty. Despues, the macro texts, PosX,
// PosY, TextoMacro and Cifras ignore empty values, while Antes, Reemplazo and Nombre apply them.
bool presenteNoVacio(const Valor& v) {
    return v && !v->isEmpty();
}

// This and tal are the makers handed to TextoRepetido. They run only when a head's text differs
// from the previous head's. This one cleans the text with LimpiarValor, and tal keeps it as
// written.
QString limpio(const ValorProyecto& v) {
    return LimpiarValor(v.texto(), false);
}

QString tal(const ValorProyecto& v) {
    return v.texto();
}

// The keys of a head's section, in the order they are applied.
enum ClaveCabeza {
    kNombre,
    kGrados,
    kMax,
    kMin,
    kAntes,
    kSalto,
    kDespues,
    kAntesMacro,
    kDespuesMacro,
    kReemplazo,
    kCifras,
    kPosX,
    kPosY,
    kTextoMacro,
    kEspecial,
    kClavesCabeza
};
// Entry i of nombres is the key for ClaveCabeza i. That lets one enum value index both the key
// list and the values f.leer fills. A new key must go at the same place in both, with Especial
// kept last, because AplicarSeccionCabeza drops the last key.
const std::array<const Nombre*, kClavesCabeza>& clavesCabeza() {
    static const Nombre nombres[] = {
        Nombre(u"Nombre"), Nombre(u"Grados"),  Nombre(u"Max"),         Nombre(u"Min"),           Nombre(u"Antes"),
        Nombre(u"salto"),  Nombre(u"Despues"), Nombre(u"Antes Macro"), Nombre(u"Despues Macro"), Nombre(u"Reemplazo"),
        Nombre(u"Cifras"), Nombre(u"PosX"),    Nombre(u"PosY"),        Nombre(u"TextoMacro"),    Nombre(u"Especial")};
    static const std::array<const Nombre*, kClavesCabeza> claves = [] {
        std::array<const Nombre*, kClavesCabeza> c{};
        for (size_t i = 0; i < c.size(); ++i) {
            c[i] = &nombres[i];
        }
        return c;
    }();
    return claves;
}

} // namespace

// Reads every key of section s in one pass, then applies them in the order below, with Cifras
// last. A number that NumeroLeido rejects throws there, so keys applied before it stay set on c
// and the later ones are skipped.
void AplicarSeccionCabeza(const FuenteProyecto& f, qsizetype s, ClsCabezas& c, const QString* nombre,
                          TextosCabezas& textos) {
    static const ClavesSeccion claves(
        std::span<const Nombre* const>(clavesCabeza()).first(kClavesCabeza - 1)); // all but Especial
    std::array<Valor, kClavesCabeza - 1> v;
    f.leer(s, claves, v);
    // A present Nombre key is enough. A given nombre replaces the file's text.
    if (v[kNombre]) {
        c.setNombre(nombre ? *nombre : v[kNombre]->texto());
    }
    if (v[kGrados]) {
        // Grados, Max, Min and salto all go through NumeroLeido, so a value that is no number
        // raises Type mismatch instead of being skipped.
        c.setGrados(CInt(NumeroLeido(*v[kGrados])));
    }
    if (v[kMax]) {
        c.setMax(CLng(NumeroLeido(*v[kMax])));
    }
    if (v[kMin]) {
        c.setMin(CLng(NumeroLeido(*v[kMin])));
    }
    // A text the head already holds is kept, and only an empty one is filled. Antes is applied
    // even when its value is empty.
    if (v[kAntes] && c.texAntes().isEmpty()) {
        c.setTexAntes(textos.antes(*v[kAntes], limpio));
    }
    if (v[kSalto]) {
        c.setSalto(CLng(NumeroLeido(*v[kSalto])));
    }
    if (presenteNoVacio(v[kDespues]) && c.textDespues().isEmpty()) {
        c.setTextDespues(textos.despues(*v[kDespues], limpio));
    }
    if (presenteNoVacio(v[kAntesMacro]) && c.texAntesMacro().isEmpty()) {
        c.setTexAntesMacro(textos.antesMacro(*v[kAntesMacro], limpio));
    }
    if (presenteNoVacio(v[kDespuesMacro]) && c.textDespuesMacro().isEmpty()) {
        c.setTextDespuesMacro(textos.despuesMacro(*v[kDespuesMacro], limpio));
    }
    if (v[kReemplazo]) {
        // A value of a lone "|" is read as one blank.
        if (v[kReemplazo]->es(QLatin1StringView("|"))) {
            c.setReemplazo(QStringLiteral(" "));
        } else {
            c.setReemplazo(textos.reemplazo(*v[kReemplazo], tal));
        }
    }
    if (presenteNoVacio(v[kPosX])) {
        // PosX and PosY go through NumeroDeProyecto, which accepts either separator. A value that
        // is no number leaves the position unchanged instead of raising.
        if (const auto n = NumeroDeProyecto(*v[kPosX])) {
            c.setPosX(*n);
        }
    }
    if (presenteNoVacio(v[kPosY])) {
        if (const auto n = NumeroDeProyecto(*v[kPosY])) {
            c.setPosY(*n);
        }
    }
    if (presenteNoVacio(v[kTextoMacro])) {
        c.setTexMacro(textos.textoMacro(*v[kTextoMacro], tal));
    }
    // The heads list shows the number with this many digits; a count that is no number stops the load there.
    if (presenteNoVacio(v[kCifras])) {
        c.setCifras(CInt(NumeroLeido(*v[kCifras])));
    }
}

// Reads every key, Especial included, but applies only bounds, positions, Grados, the texts and
// Especial. Here Despues applies even when empty. The texts are cleaned per head, with no sharing
// through TextosCabezas.
void AplicarSeccionEspecial(const FuenteProyecto& f, qsizetype s, ClsCabezas& c) {
    static const ClavesSeccion claves(clavesCabeza());
    std::array<Valor, kClavesCabeza> v;
    f.leer(s, claves, v);
    // Max and Min go through CInt here, where AplicarSeccionCabeza uses CLng.
    if (v[kMax]) {
        c.setMax(CInt(NumeroLeido(*v[kMax])));
    }
    if (v[kMin]) {
        c.setMin(CInt(NumeroLeido(*v[kMin])));
    }
    if (presenteNoVacio(v[kPosX])) {
        if (const auto n = NumeroDeProyecto(*v[kPosX])) {
            c.setPosX(*n);
        }
    }
    if (presenteNoVacio(v[kPosY])) {
        if (const auto n = NumeroDeProyecto(*v[kPosY])) {
            c.setPosY(*n);
        }
    }
    if (v[kGrados]) {
        c.setGrados(CInt(NumeroLeido(*v[kGrados])));
    }
    if (v[kAntes] && c.texAntes().isEmpty()) {
        c.setTexAntes(LimpiarValor(v[kAntes]->texto(), false));
    }
    if (v[kDespues] && c.textDespues().isEmpty()) {
        c.setTextDespues(LimpiarValor(v[kDespues]->texto(), false));
    }
    // Especial is taken only when the head has none yet.
    if (v[kEspecial] && c.Especial().isEmpty()) {
        c.setEspecial(v[kEspecial]->texto());
    }
}
