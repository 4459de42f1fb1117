/*
 * Builds the two largest jobs the benchmarks save and read: a numeric job of 9,999 named heads
 * plus one head named kNombreEspecial, and a text job whose 99,999 by 10 table is filled cell by
 * cell. Both carry the same million-mark check string from marcas().
 */
#include "TrabajosMayores.h"

#include "core/proyecto/EscritorProyecto.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"

namespace {

constexpr int kCabezas = 9999;
constexpr int kFilas = 99999;
constexpr int kColumnas = 10;
constexpr int kMarcas = 1000000;

// Every third mark from index 0 is false and the rest are true. Of a million marks that gives
// 333,334 false and 666,666 true, so the string is not all one value.
QString marcas() {
    std::vector<bool> m(kMarcas);
    for (int i = 0; i < kMarcas; ++i) {
        m[std::size_t(i)] = i % 3 != 0;
    }
    return TextoMarcas(m);
}

} // namespace

DescripcionTrabajo TrabajoNumericoMayor() {
    DescripcionTrabajo t;
    t.general.cabezas.leer(QString::number(kCabezas));
    t.general.paginas.leer(QStringLiteral("99999"));
    for (int i = 0; i < kCabezas; ++i) {
        CabezaPtr c = NuevaCabezaVacia();
        c->setNombre(QStringLiteral("Campo%1").arg(i + 1));
        c->setMin(1);
        c->setMax(99999);
        c->setSalto(1);
        c->setPosX(12.5);
        c->setTexAntes(QStringLiteral("N\u00BA "));
        t.cabezas.push_back(c);
    }
    // This head follows the 9,999 numbered ones, so t.cabezas ends with 10,000 entries.
    CabezaPtr e = NuevaCabezaVacia();
    e->setNombre(kNombreEspecial);
    e->setMax(9);
    e->setEspecial(QStringLiteral("|ORIGINAL|DUPLICADO|TRIPLICADO"));
    t.cabezas.push_back(e);
    t.check = marcas();
    return t;
}

DescripcionTrabajo TrabajoTextoMayor() {
    DescripcionTrabajo t;
    t.tipo = kTipoTexto;
    t.cabezasNumericas = false;
    t.general.cabezas.leer(QString::number(kColumnas));
    t.general.paginas.leer(QString::number(kFilas));
    for (int i = 0; i < kColumnas; ++i) {
        t.cabezas.push_back(NuevaCabezaVacia());
        t.cabezas.back()->setNombre(QStringLiteral("Col%1").arg(i));
    }
    // The table is sized before the loop so that every setTexto call lands inside it. All 999,990
    // cells get text, for example "texto 5-3" at row 5, column 3.
    t.filas = TablaTextos(kFilas, kColumnas);
    for (int r = 0; r < kFilas; ++r) {
        for (int c = 0; c < kColumnas; ++c) {
            t.filas.setTexto(r, c, QStringLiteral("texto %1-%2").arg(r).arg(c));
        }
    }
    t.check = marcas();
    return t;
}
