/*
 * Tests how step 3 builds its preview lists of records from a job. There is one row per page and
 * copy, each numbered, with one column per head. Rows are checked or unchecked from the saved
 * marks, listed in forward or reversed order, or taken from the text table's rows for a text job.
 * Each test sets the job and state of a TrabajoPrueba, builds, and reads the lists back through
 * the two helpers here and TrabajoPrueba::fila. The failing builds check the result flag, how many
 * records stayed, the message and the error-log entry. The reversed second view made by
 * btVol_Click, the column widths and the interleaving of three lists come last.
 */
#include "support/TrabajoPrueba.h"

#include "app/paso3/HerramientasRegistros.h"
#include "core/base/ErrorLog.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/proyecto/LectorProyecto.h"
#include "core/proyecto/MarcasProyecto.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "core/trabajo/factory.h"
#include "platform/MsgBox.h"
#include "support/CarpetaTemporal.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/ListaReporte/ModeloReporte.h"

#include <gtest/gtest.h>

namespace {

// Returns the texts of one column for every row. Column 0 holds the record numbers, column 1 the
// first head.
QStringList Columna(const ListaReporte& lista, int columna) {
    QStringList textos;
    for (int i = 1; i <= lista.cantidad(); ++i) {
        textos << lista.subItem(i, columna);
    }
    return textos;
}

// Returns 'S' for each checked row and 'N' for each unchecked one, in list order.
QString Marcas(const ListaReporte& lista) {
    QString m;
    for (int i = 1; i <= lista.cantidad(); ++i) {
        m += lista.marcado(i) ? u'S' : u'N';
    }
    return m;
}

} // namespace

TEST(PreviaRegistros, LlenarLWPReviaManualTabOneRecordPerPage) {
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 10);
    t.trabajo.numeracion.paginas = 10;
    // Ten pages of one head give ten records, listed under a record column and a column for the
    // head. Each row holds the six-digit record number and the head's value.
    const ResultadoPrevia r = t.construir();
    EXPECT_TRUE(r.completo);
    ASSERT_EQ(t.LWPrevia.cantidad(), 10);
    EXPECT_EQ(t.LWPrevia.cantidadColumnas(), 2);
    EXPECT_EQ(t.LWPrevia.textoColumna(1), QStringLiteral("Registros"));
    EXPECT_EQ(t.LWPrevia.textoColumna(2), QStringLiteral("A"));
    EXPECT_EQ(TrabajoPrueba::fila(t.LWPrevia, 1), (QStringList{"000001", "001"}));
    EXPECT_EQ(TrabajoPrueba::fila(t.LWPrevia, 10), (QStringList{"000010", "010"}));
    // A new job has no saved marks, so every record is checked, and the first row is bold.
    EXPECT_EQ(Marcas(t.LWPrevia), QStringLiteral("SSSSSSSSSS"));
    EXPECT_TRUE(t.LWPrevia.negrita(1));
    EXPECT_EQ(t.LWPrevia.colorTexto(1), 0x80000008u) << "no copies, no colour";
}

TEST(PreviaRegistros, LlenarLWPReviaStepAndDescendingRanges) {
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 10, 5);
    t.agregarCabeza(QStringLiteral("B"), 100, 91, 5);
    t.trabajo.numeracion.paginas = 10;
    t.construir();
    // A's values rise by five per page, from 001 to 046, while B's fall by one, from 100 to 091.
    EXPECT_EQ(Columna(t.LWPrevia, 1),
              (QStringList{"001", "006", "011", "016", "021", "026", "031", "036", "041", "046"}));
    EXPECT_EQ(Columna(t.LWPrevia, 2),
              (QStringList{"100", "099", "098", "097", "096", "095", "094", "093", "092", "091"}));
}

TEST(PreviaRegistros, LlenarLWPReviaCopiesGiveOneRecordPerCopyWithAlternatingColours) {
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 10);
    t.agregarEspecial(3);
    t.trabajo.numeracion.paginas = 2;
    t.trabajo.numeracion.asignacionAutomatica = true;
    t.trabajo.numeracion.colocacion = Colocacion::AntesYDespues;
    // Saved marks apply one per built record, copies included. N, S, X, N give N, S, S, N, so a
    // letter such as X leaves its record checked. Records 5 and 6 have no saved mark and stay
    // checked.
    const std::vector<MarcaGuardada> marcas = MarcasGuardadas(QStringLiteral("|N|S|X|N"));
    t.trabajo.marcas = marcas;
    t.construir();
    ASSERT_EQ(t.LWPrevia.cantidad(), 6);
    EXPECT_EQ(Marcas(t.LWPrevia), QStringLiteral("NSSNSS")) << "each copy keeps its own saved mark";
    // The three copies of a page share its record number and differ in column 2, C1 to C3.
    EXPECT_EQ(Columna(t.LWPrevia, 0), (QStringList{"000001", "000001", "000001", "000002", "000002", "000002"}));
    EXPECT_EQ(Columna(t.LWPrevia, 2), (QStringList{"C1", "C2", "C3", "C1", "C2", "C3"}));
    // The text colour changes by page, not by copy: all copies of page 1 take one colour and those
    // of page 2 the other.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(t.LWPrevia.colorTexto(i), 0x800000u);
        EXPECT_EQ(t.LWPrevia.colorTexto(i + 3), 0x008000u);
    }
}

TEST(PreviaRegistros, LlenarLWPReviaReversedBuildListsTheForwardRecordsBackwards) {
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 3, 2);
    t.agregarEspecial(2);
    t.trabajo.numeracion.paginas = 3;
    t.construir();
    QStringList adelante;
    // The forward list read bottom to top, without its record-number column, is what the reversed
    // build must list top to bottom.
    for (int i = t.LWPrevia.cantidad(); i >= 1; --i) {
        adelante << TrabajoPrueba::fila(t.LWPrevia, i).mid(1).join(QLatin1Char('/'));
    }
    t.estado.mSentido = true;
    t.construir();
    ASSERT_EQ(t.LWPrevia.cantidad(), 6);
    QStringList invertida;
    for (int i = 1; i <= t.LWPrevia.cantidad(); ++i) {
        EXPECT_EQ(t.LWPrevia.texto(i), NumeroRegistro(i)) << "numbered by position";
        EXPECT_FALSE(t.LWPrevia.negrita(i));
        EXPECT_EQ(t.LWPrevia.colorTexto(i), 0x80000008u);
        invertida << TrabajoPrueba::fila(t.LWPrevia, i).mid(1).join(QLatin1Char('/'));
    }
    EXPECT_EQ(invertida, adelante);
    // The last page's head value is 005 (1, 3, 5), and its last copy is C2.
    EXPECT_EQ(invertida.first(), QStringLiteral("005/C2"));
    EXPECT_TRUE(t.estado.mSentido) << "the numeric build keeps the direction";
}

TEST(PreviaRegistros, LlenarLWPReviaOverflowStopsTheBuildLogsAndReports) {
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 10);
    // B starts at 2147483647, the largest 32-bit int, so page 2 would need 2147483648 and the
    // build stops there.
    t.agregarCabeza(QStringLiteral("B"), 2147483647, 2147483647);
    t.trabajo.numeracion.paginas = 5;
    const std::vector<MarcaGuardada> marcas = MarcasGuardadas(QStringLiteral("|N"));
    t.trabajo.marcas = marcas;
    const ResultadoPrevia r = t.construir();
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(Marcas(t.LWPrevia), QStringLiteral("S")) << "a build that stopped leaves the saved marks unapplied";
    // The message names the head and the value it could not write.
    const QString detalle =
        Mensaje(QStringLiteral("Msg131")).arg(QStringLiteral("B"), QStringLiteral("2147483648"), QStringLiteral("2"));
    EXPECT_EQ(r.descripcionError, detalle);
    EXPECT_EQ(TextoFalloPrevia(r), QStringLiteral("No se pudieron generar todos los registros: ") + detalle);
    EXPECT_TRUE(detalle.contains(QStringLiteral("\"B\""))) << detalle.toStdString();
    EXPECT_EQ(t.LWPrevia.cantidad(), 1) << "the first page's record stays";
    EXPECT_EQ(LeerINI(QStringLiteral("frmMain"), QStringLiteral("LlenarLWPRevia"), RutaErrorLog()),
              QStringLiteral("6- Overflow"));

    // Reversed, the build starts on page 5, which overflows at once, so nothing is listed.
    t.estado.mSentido = true;
    EXPECT_FALSE(t.construir().completo);
    EXPECT_EQ(t.LWPrevia.cantidad(), 0) << "the reversed build starts on the failing last page";
}

TEST(PreviaRegistros, LlenarLWPReviaDigitCountBeyondSixteenBitsStopsAtTheFirstRecord) {
    TrabajoPrueba t;
    // A digit count of 40000 does not fit a signed 16-bit value (at most 32767), so even the first
    // record overflows.
    t.agregarCabeza(QStringLiteral("A"), 1, 10, 0, 40000);
    t.trabajo.numeracion.paginas = 3;
    const ResultadoPrevia r = t.construir();
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(t.LWPrevia.cantidad(), 0);
    EXPECT_EQ(LeerINI(QStringLiteral("frmMain"), QStringLiteral("LlenarLWPRevia"), RutaErrorLog()),
              QStringLiteral("6- Overflow"));
}

TEST(PreviaRegistros, LlenarLWPReviaMissingHeadHasNoDigitCountAndStopsAtTheFirstRecord) {
    TrabajoPrueba t;
    // With a null head beside a field name, the first record finds no digit count and the build
    // stops with a type mismatch logged.
    t.estado.mCabezas.push_back(nullptr);
    t.trabajo.campos << QStringLiteral("A");
    t.trabajo.numeracion.paginas = 3;
    const ResultadoPrevia r = t.construir();
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(t.LWPrevia.cantidad(), 0);
    EXPECT_EQ(LeerINI(QStringLiteral("frmMain"), QStringLiteral("LlenarLWPRevia"), RutaErrorLog()),
              QStringLiteral("13- Type mismatch"));
}

TEST(PreviaRegistros, LlenarLWPReviaNewJobKeepsEveryMarkAndLogsNothing) {
    CarpetaTemporal::limpiarDatos(); // the error log of an earlier test
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 10);
    t.trabajo.numeracion.paginas = 4;
    EXPECT_TRUE(t.construir().completo);
    EXPECT_EQ(Marcas(t.LWPrevia), QStringLiteral("SSSS"));
    // Nothing was logged, so the error-log entry reads as kVacio.
    EXPECT_EQ(LeerINI(QStringLiteral("frmMain"), QStringLiteral("LlenarLWPRevia"), RutaErrorLog()), kVacio);
}

TEST(PreviaRegistros, LlenarLWPReviaSavedMarksApplyToTheirRecords) {
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 10);
    t.trabajo.numeracion.paginas = 3;
    const std::vector<MarcaGuardada> marcas = MarcasGuardadas(QStringLiteral("|S|N"));
    t.trabajo.marcas = marcas;
    t.construir();
    EXPECT_EQ(Marcas(t.LWPrevia), QStringLiteral("SNS")) << "record 3 has no saved mark and stays checked";

    // A reversed build takes the marks in the order it lists its records: the first mark is the first
    // record shown, the last page's.
    t.estado.mSentido = true;
    t.construir();
    EXPECT_EQ(Marcas(t.LWPrevia), QStringLiteral("SNS"));
    // Reversed, the first mark N goes to the first record listed, page 3, so row 1 is the
    // unchecked one.
    const std::vector<MarcaGuardada> otras = MarcasGuardadas(QStringLiteral("|N|S|S"));
    t.trabajo.marcas = otras;
    t.construir();
    EXPECT_EQ(Marcas(t.LWPrevia), QStringLiteral("NSS"));
    EXPECT_EQ(TrabajoPrueba::fila(t.LWPrevia, 1).at(1), QStringLiteral("003")) << "the unchecked one is page 3";
}

TEST(PreviaRegistros, LlenarLWPReviaSavedMarkStringIsOneMarkPerBuiltRecord) {
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 10);
    t.trabajo.numeracion.paginas = 4;
    t.construir();
    // Record 2 is unchecked, and record 3 is selected for the delete below.
    t.LWPrevia.setMarcado(2, false);
    t.LWPrevia.setSeleccionado(3, true);
    MsgBoxGuion guion;
    EXPECT_FALSE(btDel_Click(t.listas())) << "MsgBox answers Yes when nothing is queued";
    ASSERT_EQ(t.LWPrevia.cantidad(), 3);
    EXPECT_EQ(CadenaMarcasPrevia(t.estado, t.listas()), QStringLiteral("|S|N|N|S")) << "a deleted record saves N";

    btVol_Click(t.estado, t.listas(), t.trabajo.campos, false);
    t.LWPrevia1.setMarcado(1, false); // record 4, now first
    // Saved reversed, the file is built from its last page when it is opened: the marks go in that order.
    EXPECT_EQ(CadenaMarcasPrevia(t.estado, t.listas()), QStringLiteral("|N|N|N|S"));
    EXPECT_EQ(CadenaMarcasPrevia(t.estado, t.listas(), true), QStringLiteral("|S|N|N|N"))
        << "a text job is always built in the table's order";

    // Rebuilding from this string keeps the job reversed and lists pages 4 to 1. The three N marks
    // go to pages 4, 3 and 2, and S goes to page 1.
    const std::vector<MarcaGuardada> marcas = MarcasGuardadas(QStringLiteral("|N|N|N|S"));
    t.trabajo.marcas = marcas;
    t.construir();
    ASSERT_TRUE(t.estado.mSentido) << "the switch left the job reversed";
    EXPECT_EQ(Marcas(t.LWPrevia), QStringLiteral("NNNS"));
}

TEST(PreviaRegistros, LlenarLWPReviaEveryBuildMakesTheMainListCurrent) {
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 10);
    t.trabajo.numeracion.paginas = 3;
    t.construir();
    btVol_Click(t.estado, t.listas(), t.trabajo.campos, false);
    ASSERT_FALSE(t.estado.mPreviaPrincipal);
    ASSERT_EQ(t.LWPrevia1.cantidad(), 3);
    // Building again makes the main list current, and it empties and hides the second view.
    t.construir();
    EXPECT_TRUE(t.estado.mPreviaPrincipal);
    EXPECT_EQ(t.LWPrevia1.cantidad(), 0);
    EXPECT_TRUE(t.LWPrevia1.isHidden());
}

TEST(PreviaRegistros, btVol_ClickReversesIntoTheSecondListAndBack) {
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 10);
    t.agregarEspecial(2);
    t.trabajo.numeracion.paginas = 3;
    t.construir();
    // Record 2 is unchecked before the switch, and the main list is shown so that its hiding can
    // be checked.
    t.LWPrevia.setMarcado(2, false);
    t.LWPrevia.show();
    btVol_Click(t.estado, t.listas(), t.trabajo.campos, false);
    EXPECT_TRUE(t.estado.mSentido);
    EXPECT_FALSE(t.estado.mPreviaPrincipal);
    EXPECT_TRUE(t.LWPrevia.isHidden());
    EXPECT_FALSE(t.LWPrevia1.isHidden());
    ASSERT_EQ(t.LWPrevia1.cantidad(), 6);
    // The second view is the main list upside down: row i matches row 7 - i, with marks and
    // colours carried over, and every row is bold.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(TrabajoPrueba::fila(t.LWPrevia1, i), TrabajoPrueba::fila(t.LWPrevia, 7 - i));
        EXPECT_EQ(t.LWPrevia1.marcado(i), t.LWPrevia.marcado(7 - i));
        EXPECT_EQ(t.LWPrevia1.colorTexto(i), t.LWPrevia.colorTexto(7 - i));
        EXPECT_TRUE(t.LWPrevia1.negrita(i));
    }
    // Row 1 of the second view is row 6 of the main list, so unchecking it gives SNSSSN after
    // switching back.
    t.LWPrevia1.setMarcado(1, false);
    btVol_Click(t.estado, t.listas(), t.trabajo.campos, false);
    EXPECT_FALSE(t.estado.mSentido);
    EXPECT_TRUE(t.estado.mPreviaPrincipal);
    EXPECT_FALSE(t.LWPrevia.isHidden());
    EXPECT_TRUE(t.LWPrevia1.isHidden());
    EXPECT_EQ(Marcas(t.LWPrevia), QStringLiteral("SNSSSN")) << "a mark set in the reversed view is the record's";
}

TEST(PreviaRegistros, LlenarLWPReviaTextJobListsTheGridRowsAndClearsTheDirection) {
    TrabajoPrueba t;
    GrillaTexto grilla;
    // The grid is 3 × 2: the header holds X and Y, row 1 holds 'a' and ' b ', and row 2 is left
    // empty.
    grilla.setRows(3);
    grilla.setCols(2);
    grilla.setTextMatrix(0, 0, QStringLiteral("X"));
    grilla.setTextMatrix(0, 1, QStringLiteral("Y"));
    grilla.setTextMatrix(1, 0, QStringLiteral("a"));
    grilla.setTextMatrix(1, 1, QStringLiteral(" b "));
    t.estado.mCabezas = {NuevaCabezaVacia(), NuevaCabezaVacia()};
    t.trabajo.campos = QStringList{"X", "Y"};
    t.trabajo.proyectoTexto = true;
    t.trabajo.tabla = &grilla.modelo();
    t.estado.mSentido = true;
    bool callado = true;
    // callado stays true only if every EnterCell during the build comes while mCargando is set.
    QObject::connect(&grilla, &GrillaTexto::EnterCell, [&] { callado = callado && t.estado.mCargando; });
    EXPECT_TRUE(t.construir().completo);
    EXPECT_TRUE(callado);
    // The text job clears the reversed direction, leaves loading off and makes the main list
    // current.
    EXPECT_FALSE(t.estado.mSentido);
    EXPECT_FALSE(t.estado.mCargando);
    EXPECT_TRUE(t.estado.mPreviaPrincipal);
    ASSERT_EQ(t.LWPrevia.cantidad(), 2);
    // Cell texts are taken as they are, with their spaces kept.
    EXPECT_EQ(TrabajoPrueba::fila(t.LWPrevia, 1), (QStringList{"000001", "a", " b "}));
    EXPECT_EQ(TrabajoPrueba::fila(t.LWPrevia, 2), (QStringList{"000002", "", ""})) << "empty rows are records too";
    EXPECT_FALSE(t.LWPrevia.negrita(1));
    EXPECT_EQ(t.estado.mCabezas[1]->nombre(), QStringLiteral("Y")) << "a text job names its heads";
}

TEST(PreviaRegistros, PrepararListaPreviaColumnsShareTheWidthLeftByTheRecordColumn) {
    TrabajoPrueba t;
    t.LWPrevia.resize(200, 100); // 3000 twips
    PrepararListaPrevia(t.LWPrevia, t.estado, QStringList{"A", "B", "C"}, false);
    ASSERT_EQ(t.LWPrevia.cantidadColumnas(), 4);
    // The record column takes the width AnchoColumnaRegistros gives for its title. The three head
    // columns share the rest equally.
    const double registros = AnchoColumnaRegistros(t.LWPrevia, QStringLiteral("Registros"));
    EXPECT_DOUBLE_EQ(t.LWPrevia.anchoColumna(1), registros);
    EXPECT_FLOAT_EQ(float(t.LWPrevia.anchoColumna(2)), float((3000 - registros) / 3));
    // With no fields, only the record column is left.
    PrepararListaPrevia(t.LWPrevia, t.estado, QStringList{}, false);
    EXPECT_EQ(t.LWPrevia.cantidadColumnas(), 1);
}

TEST(PreviaRegistros, AlinearOrdenarInterleavesThreeLists) {
    // Row 1 holds three lists, each split at '\\'. The result takes the first item of each, then
    // the second, each followed by '|'; row 0's 'x' does not appear.
    const std::vector<std::vector<QString>> tabla{{"x"}, {"a\\b", "1\\2", "p\\q"}};
    EXPECT_EQ(AlinearOrdenar(tabla, 1), QStringLiteral("a|1|p|b|2|q|"));
}

TEST(PreviaRegistros, btVol_ClickHiddenMainListComesBackAsTheCurrentOne) {
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 10);
    t.trabajo.numeracion.paginas = 3;
    t.construir();
    t.LWPrevia.hide(); // as the step change leaves it while building
    t.estado.mPreviaPrincipal = false;
    // With the main list hidden and not marked as current, the switch shows the main list again as
    // the current one and leaves the second view empty, though the direction still flips to
    // reversed.
    btVol_Click(t.estado, t.listas(), t.trabajo.campos, false);
    EXPECT_FALSE(t.LWPrevia.isHidden());
    EXPECT_TRUE(t.LWPrevia1.isHidden());
    EXPECT_TRUE(t.estado.mPreviaPrincipal);
    EXPECT_TRUE(t.estado.mSentido);
    EXPECT_EQ(t.LWPrevia.cantidad(), 3) << "the main list keeps its records";
    EXPECT_EQ(t.LWPrevia1.cantidad(), 0);
}
