#include "pantalla/ExploradorRitmos.h"

#include <QStringList>
#include <cstdlib>

namespace {

// Rules that the program still breaks, left out of the fixed run until their fault is mended (the long run
// checks every rule unless told otherwise). Each comes with the rhythm that shows it.
const QSet<QString> kAbiertas = {};

std::string informe(const std::vector<ExploradorRitmos::Hallazgo>& hallazgos) {
    std::string r;
    for (const auto& h : hallazgos) {
        r += ExploradorRitmos::describir(h);
    }
    return r;
}

int entero(const char* variable, int siNo) {
    const char* v = std::getenv(variable);
    return v && *v ? std::atoi(v) : siNo;
}

// A short run of fixed rhythms, part of every test run.
TEST_F(ExploradorRitmos, FixedRhythmsBreakNoRuleAUserReliesOn) {
    Opciones op;
    op.semilla = 13;
    op.ritmos = 8;
    op.pasosPorRitmo = 25;
    op.omitidas = kAbiertas;
    const auto hallazgos = explorar(op);
    EXPECT_TRUE(hallazgos.empty()) << informe(hallazgos);
}

// The long run (scripts/ritmos SEED SECONDS): ORV_RITMOS_SEMILLA, ORV_RITMOS_SEGUNDOS, and optionally
// ORV_RITMOS_PASOS (steps per rhythm), ORV_RITMOS_DESDE (the first rhythm to run) and ORV_RITMOS_OMITIR (rules
// left out, comma-separated).
TEST_F(ExploradorRitmos, DISABLED_RhythmsFromTheEnvironment) {
    Opciones op;
    op.semilla = static_cast<std::uint32_t>(
        std::strtoul(std::getenv("ORV_RITMOS_SEMILLA") ? std::getenv("ORV_RITMOS_SEMILLA") : "1", nullptr, 10));
    op.segundos = entero("ORV_RITMOS_SEGUNDOS", 300);
    op.pasosPorRitmo = entero("ORV_RITMOS_PASOS", 30);
    op.desde = entero("ORV_RITMOS_DESDE", 0);
    if (op.desde > 0 || std::getenv("ORV_RITMOS_CUANTOS")) {
        op.ritmos = op.desde + entero("ORV_RITMOS_CUANTOS", 1000000);
    }
    op.encoger = entero("ORV_RITMOS_ENCOGER", 1) != 0;
    for (const QString& r : QString::fromLocal8Bit(qgetenv("ORV_RITMOS_OMITIR")).split(u',', Qt::SkipEmptyParts)) {
        op.omitidas.insert(r.trimmed());
    }
    const auto hallazgos = explorar(op);
    EXPECT_TRUE(hallazgos.empty()) << hallazgos.size() << " rule(s) broken:\n" << informe(hallazgos);
}

} // namespace
