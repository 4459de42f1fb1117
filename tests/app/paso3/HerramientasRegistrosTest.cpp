/*
 * Tests the record tools of step 3 on previews built by TrabajoPrueba. The tools mark all, none,
 * inverted, odd, even and in runs, delete selected records, and work through the reversed second
 * view. The tests also cover the status texts, the saved selection option and the key filter of
 * the interval box. The Lista helper builds a one-head job of a given page count, optionally with
 * copies, and reads or writes marks and selection as strings with one letter per record. Each case
 * is therefore a before string, a selection string and an expected after string. Tools act either
 * on the shown list's model directly or through EjecutarHerramienta with the job's lists.
 */
#include "support/TrabajoPrueba.h"

#include "app/paso3/HerramientasRegistros.h"
#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "platform/MsgBox.h"
#include "widgets/ListaReporte/ModeloReporte.h"

#include <gtest/gtest.h>

namespace {

// A list of records numbered from the texts given, with marks and selection from two strings.
struct Lista {
    // The job has one head, A, counting from 1. When copias is above 1 a copies head is added, so
    // the list gets registros × copias records.
    explicit Lista(int registros, int copias = 1) {
        t.agregarCabeza(QStringLiteral("A"), 1, 100000);
        if (copias > 1) {
            t.agregarEspecial(copias);
        }
        t.trabajo.numeracion.paginas = registros;
        t.construir();
    }
    // marcas needs one letter per record, and 'S' checks that record. seleccion may be shorter:
    // records past its end, or under any letter but '*', are left unselected. Records are
    // one-based in the list and zero-based in the strings.
    void poner(const char* marcas, const char* seleccion = "") {
        for (int i = 1; i <= t.LWPrevia.cantidad(); ++i) {
            t.LWPrevia.setMarcado(i, marcas[i - 1] == 'S');
            t.LWPrevia.setSeleccionado(i, i <= int(strlen(seleccion)) && seleccion[i - 1] == '*');
        }
    }
    QString marcas() const {
        QString m;
        for (int i = 1; i <= t.LWPrevia.cantidad(); ++i) {
            m += t.LWPrevia.marcado(i) ? u'S' : u'N';
        }
        return m;
    }
    ModeloReporte& modelo() { return t.LWPrevia.modelo(); }
    TrabajoPrueba t;
};

} // namespace

TEST(HerramientasRegistros, MarkToolsWithAndWithoutSelection) {
    struct Caso {
        HerramientaRegistros herramienta;
        const char* antes;
        const char* seleccion;
        const char* despues;
    };
    using H = HerramientaRegistros;
    // Without a selection each tool rewrites every record, and with one only the records under '*'
    // change. Odd and even follow the record number. On NNNNN, 'Impares' gives SNSNS. On NSSNS
    // with records 2 and 3 selected, it unchecks 2 and checks 3, giving NNSNS.
    const Caso casos[] = {
        {H::Todos, "NSNNS", "", "SSSSS"},    {H::Todos, "NSNNS", "*.*", "SSSNS"},
        {H::Ninguno, "SSNSS", "", "NNNNN"},  {H::Ninguno, "SSNSS", "..**", "SSNNS"},
        {H::Invertir, "SSNSN", "", "NNSNS"}, {H::Invertir, "SSNSN", "*", "NSNSN"},
        {H::Impares, "NNNNN", "", "SNSNS"},  {H::Impares, "NSSNS", ".**", "NNSNS"},
        {H::Pares, "SSSSS", "", "NSNSN"},    {H::Pares, "NNNNN", ".**", "NSNNN"},
    };
    for (const Caso& c : casos) {
        Lista l(5);
        l.poner(c.antes, c.seleccion);
        QString cada = QStringLiteral("1");
        // The selection option is on exactly when the case gives a selection string.
        EjecutarHerramienta(c.herramienta, l.t.listas(), *c.seleccion != 0, cada, QStringLiteral("0"));
        EXPECT_EQ(l.marcas(), QString::fromLatin1(c.despues))
            << int(c.herramienta) << " " << c.antes << " sel " << c.seleccion;
    }
}

TEST(HerramientasRegistros, ParityFollowsTheRecordNumber) {
    Lista l(3, 2); // pages 1, 2, 3 with two copies each
    // Parity is taken from the page number that the copies share, so both copies of page 2 are
    // checked: NNSSNN.
    MarcarPares(l.modelo(), false);
    EXPECT_EQ(l.marcas(), QStringLiteral("NNSSNN"));

    // After a delete the numbers stay: 000001, 000003, 000004, 000005.
    Lista m(5);
    m.t.LWPrevia.setSeleccionado(2, true);
    BorrarSeleccionados(m.modelo());
    m.poner("SSSS");
    // Deleting record 2 leaves 000001, 000003, 000004 and 000005. Odd marking goes by those
    // numbers, so the third record, 000004, is the one left unchecked.
    MarcarImpares(m.modelo(), false);
    EXPECT_EQ(m.marcas(), QStringLiteral("SSNS"));
    EXPECT_EQ(m.t.LWPrevia.texto(2), QStringLiteral("000003"));
}

TEST(HerramientasRegistros, IntervalTool) {
    struct Caso {
        const char* n;
        const char* g;
        int registros;
        const char* seleccion;
        const char* antes;
        const char* despues;
        const char* nDespues;
    };
    // Each case gives the run length n, the gap g, the record count, the selection, the marks
    // before and after, and n as written back. With n 2 and g 3 the pattern is two checked and
    // three unchecked, repeating: SSNNNSSNNNSS. An empty, non-numeric, zero or negative g leaves
    // no gaps, so every record is checked. An n that is empty, zero, negative or 99999 is used as
    // 1 and written back as "1". Without the option, records outside the runs are unchecked: SSSSS
    // with 2 and 10 gives SSNNN.
    const Caso casos[] = {
        {"2", "3", 12, "", "NNNNNNNNNNNN", "SSNNNSSNNNSS", "2"},
        {"1", "0", 4, "", "NNNN", "SSSS", "1"},
        {"1", "", 4, "", "NNNN", "SSSS", "1"},
        {"1", "abc", 4, "", "NNNN", "SSSS", "1"},
        {"", "1", 4, "", "NNNN", "SNSN", "1"},
        {"0", "1", 4, "", "NNNN", "SNSN", "1"},
        {"-3", "1", 4, "", "NNNN", "SNSN", "1"},
        {"99999", "1", 4, "", "NNNN", "SNSN", "1"},
        {"1", "-5", 3, "", "NNN", "SSS", "1"},
        {"2", "10", 5, "", "SSSSS", "SSNNN", "2"},
        // With the option the selected records are cleared first; the runs go over the whole list.
        {"1", "1", 5, ".*.*", "NSSSS", "SNSNS", "1"},
        {"1", "2", 5, ".**", "NSSSS", "SNNSS", "1"},
    };
    for (const Caso& c : casos) {
        // In the last case, n 1 and g 2 give the pattern S N N S N. The selected records 2 and 3
        // are cleared first, then the runs check 1 and 4 but leave the unselected record 5 as it
        // was, giving SNNSS.
        Lista l(c.registros);
        l.poner(c.antes, c.seleccion);
        QString n = QString::fromLatin1(c.n);
        MarcarCada(l.modelo(), *c.seleccion != 0, n, QString::fromLatin1(c.g));
        EXPECT_EQ(l.marcas(), QString::fromLatin1(c.despues)) << c.n << "/" << c.g;
        EXPECT_EQ(n, QString::fromLatin1(c.nDespues)) << c.n << "/" << c.g;
    }
}

TEST(HerramientasRegistros, ToolsAndDeleteOnTheShownViewChangeBothViews) {
    Lista l(4);
    // The second view lists the records last first, so its row 1 is record 000004. Odd marking
    // there still goes by record number, and the main view shows the same marks.
    btVol_Click(l.t.estado, l.t.listas(), l.t.trabajo.campos, false);
    QString cada = QStringLiteral("1");
    EjecutarHerramienta(HerramientaRegistros::Impares, l.t.listas(), false, cada, QString());
    EXPECT_FALSE(l.t.LWPrevia1.marcado(1)); // record 000004
    EXPECT_TRUE(l.t.LWPrevia1.marcado(2));
    EXPECT_EQ(l.marcas(), QStringLiteral("SNSN")) << "the main view shows the same marks";
    // Runs count from the top of the view they are made in.
    cada = QStringLiteral("1");
    EjecutarHerramienta(HerramientaRegistros::Cada, l.t.listas(), false, cada, QStringLiteral("2"));
    // In the view's order 4, 3, 2, 1 the pattern S N N S checks records 4 and 1, which reads SNNS
    // in the main view as well.
    EXPECT_EQ(l.marcas(), QStringLiteral("SNNS"));

    l.t.LWPrevia1.setSeleccionado(1, true);
    MsgBoxGuion guion;
    guion.responder(vbYes);
    // Deleting 000004 from the second view removes it from both lists. The call returns false
    // because records remain.
    EXPECT_FALSE(btDel_Click(l.t.listas()));
    ASSERT_EQ(l.t.LWPrevia1.cantidad(), 3);
    ASSERT_EQ(l.t.LWPrevia.cantidad(), 3);
    EXPECT_EQ(l.t.LWPrevia.texto(3), QStringLiteral("000003"));
    EXPECT_EQ(l.t.LWPrevia1.texto(1), QStringLiteral("000003"));
    // Saved reversed: the marks in the order the reopened list shows them, from record 000004 (deleted).
    EXPECT_EQ(CadenaMarcasPrevia(l.t.estado, l.t.listas()), QStringLiteral("|N|N|N|S"));

    // Deleting the view's last record empties both and disables Next.
    for (int i = 1; i <= 3; ++i) {
        l.t.LWPrevia1.setSeleccionado(i, true);
    }
    guion.responder(vbYes);
    // With every record deleted the call returns true and the main list is empty.
    EXPECT_TRUE(btDel_Click(l.t.listas()));
    EXPECT_EQ(l.t.LWPrevia.cantidad(), 0);
}

TEST(HerramientasRegistros, DeleteAsksAndReportsAnEmptyList) {
    Lista l(3);
    MsgBoxGuion guion;
    for (int i = 1; i <= 3; ++i) {
        l.t.LWPrevia.setSeleccionado(i, true);
    }
    guion.responder(vbNo);
    // Answering No keeps all three records, and the call returns false.
    EXPECT_FALSE(btDel_Click(l.t.listas()));
    EXPECT_EQ(l.t.LWPrevia.cantidad(), 3);
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto, QStringLiteral("Está seguro de querer eliminar los registros seleccionados"));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbYesNo | vbInformation);
    guion.responder(vbYes);
    EXPECT_TRUE(btDel_Click(l.t.listas()));
    EXPECT_EQ(l.t.LWPrevia.cantidad(), 0);
    // Once the list is empty the call returns true, even with No as the answer.
    guion.responder(vbNo);
    EXPECT_TRUE(btDel_Click(l.t.listas())) << "an empty list still disables Next";
}

TEST(HerramientasRegistros, InvertTwiceRestoresAndHiddenButtonTogglesSelected) {
    Lista l(6);
    l.poner("SNNSSN", ".*.*");
    // Inverting twice must give back the marks set by poner.
    InvertirMarcas(l.modelo(), false);
    InvertirMarcas(l.modelo(), false);
    EXPECT_EQ(l.marcas(), QStringLiteral("SNNSSN"));
    // btMed_Click toggles only the selected records 2 and 4, so SNNSSN becomes SSNNSN.
    btMed_Click(l.t.LWPrevia);
    EXPECT_EQ(l.marcas(), QStringLiteral("SSNNSN"));
}

TEST(HerramientasRegistros, StatusTexts) {
    Lista l(2);
    QString cada = QStringLiteral("1");
    // The status text comes from the language file that is set. Invertir returns no text.
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
    EXPECT_EQ(EjecutarHerramienta(HerramientaRegistros::Ninguno, l.t.listas(), false, cada, {}),
              QStringLiteral("Quitando selección a registros..."));
    EXPECT_EQ(EjecutarHerramienta(HerramientaRegistros::Invertir, l.t.listas(), false, cada, {}), std::nullopt);
    setArchivoLenguaje(QStringLiteral("vqzIng.ini"));
    EXPECT_EQ(EjecutarHerramienta(HerramientaRegistros::Ninguno, l.t.listas(), false, cada, {}),
              QStringLiteral("Removing selectión ..."));
    EXPECT_EQ(EjecutarHerramienta(HerramientaRegistros::Cada, l.t.listas(), false, cada, {}),
              QStringLiteral("Selecting records at intervals..."));
    setArchivoLenguaje(QStringLiteral("vqzAle.ini"));
    EXPECT_EQ(EjecutarHerramienta(HerramientaRegistros::Pares, l.t.listas(), false, cada, {}),
              QStringLiteral("Gerade Datensätze werden markiert..."));
    // Spanish is set back so that later tests read their texts in it.
    setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
}

TEST(HerramientasRegistros, SelectionOptionIsSavedAndBoxesSwallowEnterAndTab) {
    chSeleccion_Click(true);
    EXPECT_EQ(LeerINI(QStringLiteral("Configuración"), QStringLiteral("Seleccion"), RutaConfig()),
              QStringLiteral("si"));
    chSeleccion_Click(false);
    EXPECT_EQ(LeerINI(QStringLiteral("Configuración"), QStringLiteral("Seleccion"), RutaConfig()),
              QStringLiteral("no"));
    // Each pair is a key code and the code the handler leaves. Enter (13) and Tab (9) are
    // swallowed as 0, while a letter and Backspace (8) pass unchanged.
    const std::pair<int16_t, int16_t> teclas[] = {{13, 0}, {9, 0}, {'a', 'a'}, {8, 8}};
    for (const auto& [tecla, queda] : teclas) {
        int16_t k = tecla;
        txCada_KeyPress(k);
        EXPECT_EQ(k, queda);
    }
}

TEST(HerramientasRegistros, FPModTakesTheSignOfTheDivisor) {
    // Unlike the C++ % operator, the result takes the divisor's sign: -5 mod 2 is 1, and 5 mod -2
    // is -1.
    EXPECT_DOUBLE_EQ(FPMod(5, 2), 1);
    EXPECT_DOUBLE_EQ(FPMod(-5, 2), 1);
    EXPECT_DOUBLE_EQ(FPMod(5, -2), -1);
    EXPECT_DOUBLE_EQ(FPMod(4, 2), 0);
}
