/*
 * Checks the final write of the merge list byte for byte. EscribirArchivo picks the text or CSV
 * layout from the file extension and the Unicode option. EscribirArchivoTXT, EscribirArchivoCSV
 * and EscribirArchivoTexto are checked for layout, encoding, refused names, large lists, overwrite
 * questions and failed writes. A MsgBoxGuion double supplies the answer to each question in order
 * and records what was shown. Each case gets its own temporary folder, and DiscoLleno simulates a
 * disk that runs out of room.
 */
#include "support/TrabajoPrueba.h"

#include "app/paso4/EscrituraFinal.h"
#include "core/base/AppFolders.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/fusion/EscritorFusion.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "platform/MsgBox.h"
#include "support/CarpetaTemporal.h"
#include "support/DiscoLleno.h"
#include "widgets/GrillaTexto/GrillaTexto.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Two fields A and B; record 1 (001, X) checked, record 2 (002, Y) unchecked.
struct ListaDosCampos {
    // Column 0 holds the record number; columns 1 and 2 hold the two fields that are written out.
    ListaDosCampos() {
        t.LWPrevia.agregarColumna(QStringLiteral("Registros"), 120);
        t.LWPrevia.agregarColumna(QStringLiteral("A"), 1000);
        t.LWPrevia.agregarColumna(QStringLiteral("B"), 1000);
        agregar(QStringLiteral("000001"), QStringLiteral("001"), QStringLiteral("X"), true);
        agregar(QStringLiteral("000002"), QStringLiteral("002"), QStringLiteral("Y"), false);
    }
    void agregar(const QString& n, const QString& a, const QString& b, bool marcado) {
        const int i = t.LWPrevia.agregar(n);
        t.LWPrevia.setSubItem(i, 1, a);
        t.LWPrevia.setSubItem(i, 2, b);
        // Only checked rows reach the output file.
        t.LWPrevia.setMarcado(i, marcado);
    }
    TrabajoPrueba t;
};

// Builds the expected UTF-16 little-endian bytes: the FF FE byte order mark, then each code unit
// low byte first, so "A" becomes FF FE 41 00.
QByteArray Utf16(const QString& texto) {
    QByteArray b("\xFF\xFE", 2);
    for (QChar c : texto) {
        b.append(char(c.unicode() & 0xFF));
        b.append(char(c.unicode() >> 8));
    }
    return b;
}

// Writes the Unicode key that EscribirArchivo and EscribirArchivoTexto read to choose the
// encoding.
void PonerUnicode(const QString& valor) {
    EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Unicode"), valor, RutaConfig());
}

} // namespace

TEST(EscrituraFinal, EscribirArchivoLayoutsByteForByte) {
    struct Caso {
        const char* nombre;
        const char* unicode;
        QByteArray esperado;
    };
    // Text layout: the field count on the first line, then one line per record with every value
    // wrapped in backslashes, so neighbouring values meet as a double backslash; lines end in
    // CRLF. Only the checked record 001 appears.
    const QString barras = QStringLiteral("2\r\n\\A\\\\B\\\r\n\\001\\\\X\\\r\n");
    // The extension is matched in any case. The CSV layout joins the header with commas and puts a
    // comma after every record value. It stays one byte per character even when Unicode is 1.
    const Caso casos[] = {
        {"l.txt", "0", barras.toLatin1()},
        {"l.TXT", "0", barras.toLatin1()},
        {"l.txt", "1", Utf16(barras)},
        {"l.txt", "01", barras.toLatin1()}, // only exactly "1" turns Unicode on here
        {"l.csv", "1", QByteArray("A,B\r\n001,X,\r\n")},
        {"d.ir/l.txt", "0", barras.toLatin1()},
    };
    for (const Caso& c : casos) {
        CarpetaTemporal dir;
        // The d.ir folder shows that a dot in a folder name is not taken as the file's extension.
        QDir().mkpath(dir.ruta(QStringLiteral("d.ir")));
        PonerUnicode(QString::fromLatin1(c.unicode));
        ListaDosCampos l;
        MsgBoxGuion guion;
        const QString ruta = dir.ruta(QString::fromLatin1(c.nombre));
        EXPECT_EQ(EscribirArchivo(l.t.previa(), ruta), ResultadoEscritura::Escrito) << c.nombre;
        EXPECT_EQ(leerArchivo(ruta), c.esperado) << c.nombre << " unicode " << c.unicode;
        EXPECT_TRUE(guion.mostrados().empty());
    }
}

TEST(EscrituraFinal, EscribirArchivoRefusesOtherExtensions) {
    // Names whose last extension is not txt or csv are refused before any file is created, with
    // one critical OK-only message.
    for (const char* nombre : {"lista.doc", "lista", "lista.txt.bak"}) {
        CarpetaTemporal dir;
        ListaDosCampos l;
        MsgBoxGuion guion;
        const QString ruta = dir.ruta(QString::fromLatin1(nombre));
        EXPECT_EQ(EscribirArchivo(l.t.previa(), ruta), ResultadoEscritura::Rechazado) << nombre;
        EXPECT_FALSE(QFile::exists(ruta));
        ASSERT_EQ(guion.mostrados().size(), 1u);
        EXPECT_EQ(guion.mostrados()[0].texto, Mensaje(QStringLiteral("Msg068")) + QStringLiteral(" *.txt o *.csv"));
        EXPECT_EQ(guion.mostrados()[0].estilo, vbOKOnly | vbCritical);
    }
}

TEST(EscrituraFinal, EscribirArchivoNoCheckedRecordGivesOnlyTheHeaderLines) {
    CarpetaTemporal dir;
    ListaDosCampos l;
    // Unchecks record 001, leaving no row to write.
    l.t.LWPrevia.setMarcado(1, false);
    EXPECT_EQ(EscribirArchivoTXT(l.t.previa(), dir.ruta("a.txt"), false), ResultadoEscritura::Escrito);
    EXPECT_EQ(leerArchivo(dir.ruta("a.txt")), QByteArray("2\r\n\\A\\\\B\\\r\n"));
    EXPECT_EQ(EscribirArchivoCSV(l.t.previa(), dir.ruta("a.csv")), ResultadoEscritura::Escrito);
    EXPECT_EQ(leerArchivo(dir.ruta("a.csv")), QByteArray("A,B\r\n"));
}

TEST(EscrituraFinal, EscribirArchivoTextsAreWrittenAsTheyStandInWindows1252) {
    CarpetaTemporal dir;
    ListaDosCampos l;
    // Holds letters that Windows-1252 maps (é, €), plus a backslash, a quote, the comma separator
    // and a tab.
    l.t.LWPrevia.setSubItem(1, 1, QStringLiteral("é\\\",\t€"));
    l.t.LWPrevia.setSubItem(1, 2, QStringLiteral("中"));
    // The comma that separates the fields and a character the code page lacks are each asked about
    // first; going on writes the comma as it stands and "?" for the other.
    MsgBoxGuion guion;
    guion.responder(vbYes);
    guion.responder(vbYes);
    EXPECT_EQ(EscribirArchivoCSV(l.t.previa(), dir.ruta("a.csv")), ResultadoEscritura::Escrito);
    ASSERT_EQ(guion.mostrados().size(), 2u);
    // The first question quotes the whole value and the separator it contains.
    EXPECT_EQ(guion.mostrados()[0].texto,
              Mensaje(QStringLiteral("Msg121")).arg(QStringLiteral("é\\\",\t€"), QStringLiteral(",")));
    EXPECT_TRUE(guion.mostrados()[1].texto.contains(QStringLiteral("\"中\"")))
        << guion.mostrados()[1].texto.toStdString();
    // é and € become their single Windows-1252 bytes, the other characters stay as they are, and 中
    // becomes ?.
    EXPECT_EQ(leerArchivo(dir.ruta("a.csv")), QByteArray("A,B\r\n\xE9\\\",\t\x80,?,\r\n"));
}

TEST(EscrituraFinal, EscribirArchivoWritesTheCurrentListInItsOrder) {
    CarpetaTemporal dir;
    TrabajoPrueba t;
    t.agregarCabeza(QStringLiteral("A"), 1, 10);
    t.agregarEspecial(2);
    t.trabajo.numeracion.paginas = 2;
    t.construir();
    // btVol_Click reorders the list and one row of LWPrevia1 is then unchecked; the CSV follows
    // the rows as they now stand.
    btVol_Click(t.estado, t.listas(), t.trabajo.campos, false);
    t.LWPrevia1.setMarcado(2, false);
    EXPECT_EQ(EscribirArchivoCSV(t.previa(), dir.ruta("a.csv")), ResultadoEscritura::Escrito);
    EXPECT_EQ(leerArchivo(dir.ruta("a.csv")), QByteArray("A,<ESPECIAL>\r\n002,C2,\r\n001,C2,\r\n001,C1,\r\n"));
}

TEST(EscrituraFinal, EscribirArchivoAsksBeforeMoreThanTenThousandRecords) {
    // Exactly 10000 records are written without asking. 10001 brings an informational yes/no
    // question, and answering No writes nothing.
    for (int paginas : {10000, 10001}) {
        CarpetaTemporal dir;
        TrabajoPrueba t;
        t.agregarCabeza(QStringLiteral("A"), 1, 10);
        t.trabajo.numeracion.paginas = paginas;
        t.construir();
        MsgBoxGuion guion;
        guion.responder(vbNo);
        const auto r = EscribirArchivoTXT(t.previa(), dir.ruta("a.txt"), false);
        if (paginas == 10000) {
            EXPECT_EQ(r, ResultadoEscritura::Escrito);
            EXPECT_TRUE(guion.mostrados().empty());
        } else {
            EXPECT_EQ(r, ResultadoEscritura::Rechazado);
            ASSERT_EQ(guion.mostrados().size(), 1u);
            EXPECT_EQ(guion.mostrados()[0].texto, Mensaje(QStringLiteral("Msg004")));
            EXPECT_EQ(guion.mostrados()[0].estilo, vbYesNo | vbInformation);
            EXPECT_FALSE(QFile::exists(dir.ruta("a.txt")));
        }
    }
}

TEST(EscrituraFinal, EscribirArchivoExistingFileIsReplacedOnlyOnYes) {
    CarpetaTemporal dir;
    ListaDosCampos l;
    const QString ruta = dir.escribir(QStringLiteral("a.txt"), "viejo");
    MsgBoxGuion guion;
    // No keeps the old content untouched; the question puts the path between Msg011 and Msg012.
    guion.responder(vbNo);
    EXPECT_EQ(EscribirArchivoTXT(l.t.previa(), ruta, false), ResultadoEscritura::Rechazado);
    EXPECT_EQ(leerArchivo(ruta), QByteArray("viejo"));
    ASSERT_EQ(guion.mostrados().size(), 1u);
    EXPECT_EQ(guion.mostrados()[0].texto, Mensaje(QStringLiteral("Msg011")) + QLatin1Char(' ') + ruta +
                                              QStringLiteral("\r\n") + Mensaje(QStringLiteral("Msg012")));
    EXPECT_EQ(guion.mostrados()[0].titulo, QStringLiteral("Plantilla existente!"));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbYesNo | vbExclamation);

    guion.responder(vbYes);
    EXPECT_EQ(EscribirArchivoTXT(l.t.previa(), ruta, false), ResultadoEscritura::Escrito);
    // Yes replaces the file, whose new content starts with the field count line.
    EXPECT_EQ(leerArchivo(ruta).left(3), QByteArray("2\r\n"));
}

TEST(EscrituraFinal, EscribirArchivoFailureLeavesNoFileAndReportsFailure) {
    CarpetaTemporal dir;
    ListaDosCampos l;
    MsgBoxGuion guion;
    // Writing into folders that do not exist fails without any message, leaving the report to the
    // caller.
    EXPECT_EQ(EscribirArchivoTXT(l.t.previa(), dir.ruta("no/existe/a.txt"), false), ResultadoEscritura::Fallo);
    EXPECT_EQ(EscribirArchivoCSV(l.t.previa(), dir.ruta("no/a.csv")), ResultadoEscritura::Fallo);
    EXPECT_TRUE(guion.mostrados().empty()) << "the Finish step reports a failure";
}

TEST(EscrituraFinal, EscribirArchivoAFullDiskKeepsTheOldFileAndReportsFailure) {
    CarpetaTemporal dir;
    ListaDosCampos l;
    GrillaTexto grilla;
    grilla.setRows(3);
    grilla.setCols(2);
    grilla.setTextMatrix(1, 0, QStringLiteral("un texto largo"));
    EstadoTrabajo estado;
    const QByteArray viejo("viejo");
    for (const char* nombre : {"a.txt", "a.csv", "t.txt"}) {
        const QString ruta = dir.escribir(QString::fromLatin1(nombre), viejo);
        MsgBoxGuion guion;
        // Yes to the overwrite question, so that the write is actually attempted.
        guion.responder(vbYes);
        ResultadoEscritura r = ResultadoEscritura::Escrito;
        {
            // While lleno is in scope, the longer write cannot complete; the scope closes before
            // the file is read back.
            DiscoLleno lleno(8); // the written file is longer
            r = QByteArray(nombre).startsWith('t') ? EscribirArchivoTexto(estado, grilla.modelo(), ruta, {})
                                                   : EscribirArchivo(l.t.previa(), ruta);
        }
        EXPECT_EQ(r, ResultadoEscritura::Fallo) << nombre;
        EXPECT_EQ(leerArchivo(ruta), viejo) << nombre;
        // mCargando is cleared even after a failure.
        EXPECT_FALSE(estado.mCargando);
    }
    // Hidden files are listed too, so any leftover partial or temporary file would show up here.
    EXPECT_EQ(QDir(dir.ruta()).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.csv", "a.txt", "t.txt"}));
}

TEST(EscrituraFinal, EscribirArchivoTextoBlankCellsBecomeNoBreakSpaces) {
    struct Caso {
        const char* unicode;
        bool utf16;
    };
    // A missing key or one not reading as 1 writes ANSI; anything reading as 1 writes UTF-16.
    const Caso casos[] = {{nullptr, false}, {"0", false}, {"x", false}, {"1", true}, {"01", true}};
    for (const Caso& c : casos) {
        CarpetaTemporal dir;
        // Clearing the data makes the nullptr case a missing key. Unlike EscribirArchivo, this
        // writer treats 01 as 1.
        CarpetaTemporal::limpiarDatos();
        if (c.unicode) {
            PonerUnicode(QString::fromLatin1(c.unicode));
        }
        GrillaTexto grilla;
        grilla.setRows(3);
        grilla.setCols(2);
        grilla.setTextMatrix(0, 0, QStringLiteral("X"));
        grilla.setTextMatrix(0, 1, QStringLiteral("Y"));
        grilla.setTextMatrix(1, 0, QStringLiteral("a"));
        // Empty cells and cells holding only spaces are each written as a single no-break space
        // (U+00A0), one byte in ANSI.
        grilla.setTextMatrix(2, 1, QStringLiteral("   "));
        EstadoTrabajo estado;
        QStringList estados;
        const QString ruta = dir.ruta(QStringLiteral("t.csv"));
        EXPECT_EQ(EscribirArchivoTexto(estado, grilla.modelo(), ruta, [&](const QString& s) { estados << s; }),
                  ResultadoEscritura::Escrito);
        const QString texto = QStringLiteral("2\r\n\\X\\\\Y\\\r\n\\a\\\\\u00A0\\\r\n\\\u00A0\\\\\u00A0\\\r\n");
        EXPECT_EQ(leerArchivo(ruta), c.utf16 ? Utf16(texto) : texto.toLatin1()) << (c.unicode ? c.unicode : "none");
        // The progress callback receives Msg013 and then Msg014.
        EXPECT_EQ(estados, (QStringList{Mensaje(QStringLiteral("Msg013")), Mensaje(QStringLiteral("Msg014"))}));
        EXPECT_FALSE(estado.mCargando);
    }
}

TEST(EscrituraFinal, EscribirArchivoTextoEmptyPathAndDeclinedOverwrite) {
    CarpetaTemporal dir;
    GrillaTexto grilla;
    EstadoTrabajo estado;
    // An empty path fails without asking anything.
    EXPECT_EQ(EscribirArchivoTexto(estado, grilla.modelo(), QString(), {}), ResultadoEscritura::Fallo);
    const QString ruta = dir.escribir(QStringLiteral("t.txt"), "viejo");
    MsgBoxGuion guion;
    guion.responder(vbNo);
    EXPECT_EQ(EscribirArchivoTexto(estado, grilla.modelo(), ruta, {}), ResultadoEscritura::Rechazado);
    EXPECT_EQ(leerArchivo(ruta), QByteArray("viejo"));
    ASSERT_EQ(guion.mostrados().size(), 1u);
    // The overwrite question here is titled with the program title.
    EXPECT_EQ(guion.mostrados()[0].titulo, TituloPrograma());
}
