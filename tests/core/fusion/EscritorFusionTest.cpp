/*
 * Checks EscribirRegistros and EscribirTablaTextos on ordinary files: only checked rows are
 * written, in the order they are listed, and no message box is shown. A text the Windows-1252 code
 * page cannot hold stops the write when the caller passes a QString to receive it. A stopped write
 * leaves the previous file as it was, with no other file beside it. When the caller does not ask,
 * or the unicode option is on, the data is written anyway. Without the unicode option, question
 * marks stand in place of letters the code page lacks.
 */
#include "core/fusion/EscritorFusion.h"
#include "core/numeracion/FuenteTextos.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/TablaTextos.h"
#include "platform/MsgBox.h"
#include "support/CarpetaTemporal.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(EscritorFusion, EscribirRegistrosAsksNothingAndWritesOnlyCheckedRows) {
    CarpetaTemporal dir;
    const QString ruta = dir.ruta("a.txt");
    QFile viejo(ruta);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("viejo");
    viejo.close();
    FuenteTextos fuente;
    for (const char* texto : {"1", "2", "3"}) {
        const int32_t r = fuente.agregar(QString::fromLatin1(texto));
        fuente.setTexto(r, 1, QStringLiteral("c") + QString::fromLatin1(texto));
    }
    RegistrosFusion registros;
    registros.campos = QStringList{QStringLiteral("A")};
    registros.fuente = &fuente;
    // Pairs of record and checked flag: record 2 is written before record 1, and record 0 is left
    // out because it is unchecked.
    registros.filas = {{2, true}, {0, false}, {1, true}};
    MsgBoxGuion guion;
    EXPECT_EQ(EscribirRegistros(registros, OpcionesFusion{ruta, FormatoFusion::Barras, false}),
              ResultadoEscritura::Escrito);
    // Each value sits between backslashes on its own CRLF line: the field name A first, then c3
    // and c2 in the order of filas.
    EXPECT_EQ(leerArchivo(ruta), QByteArray("1\r\n\\A\\\r\n\\c3\\\r\n\\c2\\\r\n"));
    // MsgBoxGuion records each message box the code shows, so an empty list means the writer asked
    // the user nothing.
    EXPECT_TRUE(guion.mostrados().empty());
}

TEST(EscritorFusion, EscribirRegistrosATextTheCodePageCannotHoldStopsTheWriteWhenAsked) {
    const QString lodz = QStringLiteral("\u0141\u00F3d\u017A");
    FuenteTextos fuente;
    for (const QString& texto : {QStringLiteral("Lima"), lodz, QStringLiteral("Kyiv \u20AC")}) {
        // Records are keyed 1, 2 and 3, and column 1 holds the text. The euro sign in the third
        // record fits the code page, so only Łódź is outside it.
        const int32_t r = fuente.agregar(QString::number(fuente.cantidad() + 1));
        fuente.setTexto(r, 1, texto);
    }
    struct Caso {
        const char* nombre;
        FormatoFusion formato;
        bool unicode;
        bool preguntar;
        bool marcadoLodz;
        const char* campo;
        ResultadoEscritura esperado;
        QString hallado;
    };
    // Field names are checked before any record, so the CJK field name is the one reported even
    // though Łódź follows. An unchecked Łódź row is never looked at, and a null pointer means no
    // check is made at all.
    const Caso casos[] = {
        {"a record", FormatoFusion::Barras, false, true, true, "A", ResultadoEscritura::FueraDeCodigo, lodz},
        {"csv", FormatoFusion::CSV, false, true, true, "A", ResultadoEscritura::FueraDeCodigo, lodz},
        {"a field name first", FormatoFusion::Barras, false, true, true, "\u4E2D", ResultadoEscritura::FueraDeCodigo,
         QStringLiteral("\u4E2D")},
        {"unchecked, not written", FormatoFusion::Barras, false, true, false, "A", ResultadoEscritura::Escrito, {}},
        {"unicode holds it", FormatoFusion::Barras, true, true, true, "A", ResultadoEscritura::Escrito, {}},
        {"not asked", FormatoFusion::Barras, false, false, true, "A", ResultadoEscritura::Escrito, {}},
    };
    for (const Caso& c : casos) {
        CarpetaTemporal dir;
        const QString ruta = dir.escribir(QStringLiteral("a.txt"), "viejo");
        RegistrosFusion registros;
        registros.campos = QStringList{QString::fromUtf8(c.campo)};
        registros.fuente = &fuente;
        registros.filas = {{0, true}, {1, c.marcadoLodz}, {2, true}};
        QString hallado;
        const ResultadoEscritura r =
            EscribirRegistros(registros, OpcionesFusion{ruta, c.formato, c.unicode, c.preguntar ? &hallado : nullptr});
        EXPECT_EQ(r, c.esperado) << c.nombre;
        EXPECT_EQ(hallado, c.hallado) << c.nombre;
        // A stopped write must leave the old content and only a.txt in the folder, so no temporary
        // or partial file may remain.
        if (r == ResultadoEscritura::FueraDeCodigo) {
            EXPECT_EQ(leerArchivo(ruta), QByteArray("viejo")) << c.nombre;
            EXPECT_EQ(QDir(dir.ruta()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"}) << c.nombre;
        } else if (!c.unicode) {
            EXPECT_EQ(leerArchivo(ruta).contains("\\?\xF3"
                                                 "d?\\"),
                      c.marcadoLodz)
                << c.nombre;
        }
    }
}

TEST(EscritorFusion, EscribirTablaTextosATextTheCodePageCannotHoldStopsTheWriteWhenAsked) {
    CarpetaTemporal dir;
    const QString ruta = dir.escribir(QStringLiteral("t.txt"), "viejo");
    TablaTextos tabla;
    tabla.redimensionar(3, 2);
    tabla.setTexto(0, 0, QStringLiteral("Nombre"));
    tabla.setTexto(0, 1, QStringLiteral("Ciudad"));
    tabla.setTexto(1, 1, QStringLiteral("\u0141\u00F3d\u017A"));
    tabla.setTexto(2, 1, QStringLiteral("\u4E2D"));
    EstadoTrabajo estado;
    QString hallado;
    // With the fourth argument false the table is checked row by row. The first text that cannot
    // be coded, Łódź in row 1, is reported before the CJK character in row 2. The loading flag is
    // cleared even though the write stopped.
    EXPECT_EQ(EscribirTablaTextos(estado, tabla, ruta, false, nullptr, &hallado), ResultadoEscritura::FueraDeCodigo);
    EXPECT_EQ(hallado, QStringLiteral("\u0141\u00F3d\u017A"));
    EXPECT_EQ(leerArchivo(ruta), QByteArray("viejo"));
    EXPECT_FALSE(estado.mCargando);
    EXPECT_EQ(EscribirTablaTextos(estado, tabla, ruta, true, nullptr, &hallado), ResultadoEscritura::Escrito);
    // Without a pointer to receive the text nothing is checked, and the table is written with
    // question marks.
    EXPECT_EQ(EscribirTablaTextos(estado, tabla, ruta, false), ResultadoEscritura::Escrito);
    EXPECT_TRUE(leerArchivo(ruta).contains("\\?\xF3"
                                           "d?\\"));
}
