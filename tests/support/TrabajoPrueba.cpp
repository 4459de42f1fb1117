/*
 * Builds a small numeric job in memory and fills two report lists, parented to a hidden window,
 * from it through the preview code. The constructor starts with the main preview showing. Heads
 * are then added one by one, and the copies head is kept last in both `estado.mCabezas` and
 * `trabajo.campos`, so the two stay in the same order. `construir` fills the lists from that
 * state, and `fila` reads a row back cell by cell.
 */
#include "support/TrabajoPrueba.h"

#include "core/trabajo/factory.h"

// The main preview starts visible at 600×300 and the second list hidden, matching
// `mPreviaPrincipal`.
TrabajoPrueba::TrabajoPrueba() {
    estado.mPreviaPrincipal = true;
    LWPrevia.resize(600, 300);
    LWPrevia.show();
    LWPrevia1.hide();
    trabajo.numeracion.asignacionAutomatica = false;
}

CabezaPtr TrabajoPrueba::agregarCabeza(const QString& nombre, int32_t min, int32_t max, int32_t salto, int32_t cifras) {
    CabezaPtr c = NuevaCabezaVacia();
    c->setNombre(nombre);
    c->setMin(min);
    c->setMax(max);
    c->setSalto(salto);
    c->setCifras(cifras);
    c->setReemplazo(QStringLiteral("0"));
    // The copies head stays last.
    qsizetype indice = qsizetype(estado.mCabezas.size());
    // Example: with heads A and B followed by the copies head, the size is 3 and the last head is
    // special, so `indice` becomes 2. The new head then goes before the copies head in both lists.
    if (indice > 0 && estado.mCabezas.back()->nombre() == kNombreEspecial) {
        --indice;
    }
    estado.mCabezas.insert(estado.mCabezas.begin() + indice, c);
    trabajo.campos.insert(indice, nombre);
    return c;
}

CabezaPtr TrabajoPrueba::agregarEspecial(int copias) {
    CabezaPtr c = NuevaCabezaVacia();
    c->setNombre(kNombreEspecial);
    c->setMin(1);
    c->setMax(copias - 1);
    c->setCifras(4);
    QString especial;
    // With `copias` 3 the text becomes "|C1|C2|C3". Splitting it on '|' gives four items, the
    // first of them empty, and that list is what `CopiasTrabajo` receives.
    for (int k = 1; k <= copias; ++k) {
        especial += QStringLiteral("|C%1").arg(k);
    }
    c->setEspecial(especial);
    estado.mCabezas.push_back(c);
    estado.mCopias = CopiasTrabajo{copias, especial.split(QLatin1Char('|'))};
    trabajo.campos << kNombreEspecial;
    return c;
}

ResultadoPrevia TrabajoPrueba::construir() {
    return LlenarLWPRevia(estado, listas(), trabajo);
}

QStringList TrabajoPrueba::fila(const ListaReporte& lista, int i) {
    QStringList textos;
    // Columns start at 0, so the text from `subItem(i, 0)` comes first.
    for (int c = 0; c < lista.cantidadColumnas(); ++c) {
        textos << lista.subItem(i, c);
    }
    return textos;
}
