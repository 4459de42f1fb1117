/*
 * Exercises the recent-files list of step four. ListaRecientes fills a ListaReporte from the
 * stored entries and handles removing, opening, clearing and sorting them. Entries are stored with
 * AgregarReciente and shown by PrepararListaRecientes. A MsgBoxGuion double answers the questions
 * and AperturaGrabada records what would be opened on the desktop. List rows count from 1, while
 * the model index used for the current row counts from 0.
 */
#include "app/paso3/DescribirTrabajo.h"
#include "app/paso3/PreviaRegistros.h"
#include "app/paso4/ListaRecientes.h"
#include "app/paso4/OpcionesDestino.h"
#include "app/paso4/PasoFinal.h"
#include "core/base/AppFolders.h"
#include "core/base/IniFile.h"
#include "core/base/Lenguaje.h"
#include "core/proyecto/Recientes.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "core/trabajo/factory.h"
#include "platform/Escritorio.h"
#include "platform/MsgBox.h"
#include "platform/Registro.h"
#include "support/CarpetaTemporal.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ListaReporte/ModeloReporte.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Every entry shares the same date and note; only the name and the folder vary.
EntradaReciente entrada(const QString& nombre, const QString& carpeta) {
    return EntradaReciente{nombre, QStringLiteral("14/12/26"), QStringLiteral("nota"), carpeta};
}

// Column 0 reads the item text, which holds the position number; the other columns read subitems.
QStringList columna(const ListaReporte& lista, int j) {
    QStringList out;
    for (int i = 1; i <= lista.cantidad(); ++i) {
        out.append(j == 0 ? lista.texto(i) : lista.subItem(i, j));
    }
    return out;
}

class PasoCuatro : public ::testing::Test {
protected:
    void SetUp() override {
        CarpetaTemporal::limpiarDatos();
        setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
    }
    void TearDown() override { setArchivoLenguaje(QStringLiteral("vqzEsp.ini")); }
    void cargar(const QStringList& nombres) {
        for (const QString& n : nombres) {
            AgregarReciente(entrada(n, dir.ruta() + u'/'));
        }
        // Builds the columns and loads the stored entries into lista.
        recientes.PrepararListaRecientes(QString());
    }
    CarpetaTemporal dir;
    ListaReporte lista;
    ListaRecientes recientes{&lista};
    MsgBoxGuion cajas;
    AperturaGrabada abiertos;
};

} // namespace

TEST_F(PasoCuatro, ShowsTheNewestFirstWithItsPlace) {
    cargar({"a.txt", "b.txt", "c.txt"});
    // Newest entry first, numbered 1 to n.
    EXPECT_EQ(columna(lista, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(columna(lista, 1), (QStringList{"c.txt", "b.txt", "a.txt"}));
    EXPECT_EQ(columna(lista, 2).first(), dir.ruta() + u'/');
    EXPECT_EQ(columna(lista, 4).first(), QStringLiteral("nota"));
    // Column headings and widths are addressed from 1, unlike the column helper above.
    ASSERT_EQ(lista.cantidadColumnas(), 5);
    EXPECT_EQ(lista.textoColumna(1), QStringLiteral("Posici\u00F3n"));
    EXPECT_DOUBLE_EQ(lista.anchoColumna(5), 5000);
    recientes.CargarArchivosRecientes(); // a reload shows each entry once
    EXPECT_EQ(lista.cantidad(), 3);
    // Rebuilding after a switch to English relabels the headings without adding columns.
    setArchivoLenguaje(QStringLiteral("vqzIng.ini"));
    recientes.PrepararListaRecientes(QString());
    EXPECT_EQ(lista.cantidadColumnas(), 5);
    EXPECT_EQ(lista.textoColumna(2), QStringLiteral("File name"));
}

TEST_F(PasoCuatro, WithThirtyEntriesTheNewJobShowsFirstAndTheOldestGoes) {
    QStringList nombres;
    for (int i = 1; i <= 31; ++i) {
        nombres.append(QStringLiteral("j%1.txt").arg(i));
    }
    cargar(nombres);
    // 31 entries go in but only 30 are kept: the newest, j31, comes first and the oldest, j1, is
    // dropped.
    ASSERT_EQ(lista.cantidad(), 30);
    EXPECT_EQ(lista.subItem(1, 1), QStringLiteral("j31.txt"));
    EXPECT_EQ(lista.subItem(30, 1), QStringLiteral("j2.txt"));
}

TEST_F(PasoCuatro, RemovingSelectedRowsAsksAndUpdatesTheFile) {
    cargar({"a.txt", "b.txt", "c.txt"});
    recientes.Command3_Click(); // nothing selected: no question
    EXPECT_TRUE(cajas.mostrados().empty());
    lista.setSeleccionado(1, true);
    lista.setSeleccionado(3, true);
    cajas.responder(vbNo);
    // Selected rows are removed only after a critical yes/no question, so No keeps all three.
    recientes.Command3_Click();
    EXPECT_EQ(lista.cantidad(), 3);
    ASSERT_EQ(cajas.mostrados().size(), 1u);
    EXPECT_EQ(cajas.mostrados()[0].estilo, vbYesNo | vbCritical);
    EXPECT_EQ(cajas.mostrados()[0].texto, Mensaje(QStringLiteral("Msg071")));
    cajas.responder(vbYes);
    recientes.Command3_Click();
    // Yes removes rows 1 and 3 (c.txt and a.txt) from the list and from the stored file, as the
    // reload shows, and renumbers what is left.
    EXPECT_EQ(columna(lista, 1), QStringList{"b.txt"});
    recientes.CargarArchivosRecientes();
    EXPECT_EQ(columna(lista, 1), QStringList{"b.txt"});
    EXPECT_EQ(columna(lista, 0), QStringList{"1"});
}

TEST_F(PasoCuatro, RemovalFollowsTheEntryEvenWhenTheListIsBehind) {
    cargar({"a.txt", "b.txt"});
    AgregarReciente(entrada(QStringLiteral("c.txt"), dir.ruta() + u'/')); // saved without a reload
    lista.setSeleccionado(2, true);                                       // a.txt
    cajas.responder(vbYes);
    // Removal matches the stored entry rather than the row position, so c.txt, stored after the
    // list was loaded, survives and a.txt goes.
    recientes.Command3_Click();
    recientes.CargarArchivosRecientes();
    EXPECT_EQ(columna(lista, 1), (QStringList{"c.txt", "b.txt"}));
}

TEST_F(PasoCuatro, OpeningOnlyOpensMergeFilesAndFolders) {
    dir.escribir(QStringLiteral("a.txt"), "x");
    dir.escribir(QStringLiteral("b.CSV"), "x");
    dir.escribir(QStringLiteral("c.sh"), "x");
    cargar({"a.txt", "b.CSV", "c.sh", "falta.txt"});
    struct Caso {
        int fila;
        bool abre;
    };
    // Newest first, so row 4 is a.txt, 3 is b.CSV, 2 is c.sh and 1 is falta.txt. Only existing txt
    // or csv files, in any case, are opened. Every other row shows one question, answered No.
    for (const Caso& c : {Caso{4, true}, Caso{3, true}, Caso{2, false}, Caso{1, false}}) {
        lista.setCurrentIndex(lista.modelo().index(c.fila - 1, 0));
        cajas.limpiar();
        cajas.responder(vbNo);
        const auto antes = abiertos.abiertos().size();
        recientes.Command4_Click();
        EXPECT_EQ(abiertos.abiertos().size() - antes, c.abre ? 1 : 0) << c.fila;
        EXPECT_EQ(cajas.mostrados().size(), c.abre ? 0u : 1u) << c.fila;
    }
    EXPECT_EQ(abiertos.abiertos(), (QStringList{dir.ruta("a.txt"), dir.ruta("b.CSV")}));
}

TEST_F(PasoCuatro, MissingFileOffersRemoval) {
    cargar({"falta.txt", "otro.txt"});
    lista.setSeleccionado(2, true);
    lista.setCurrentIndex(lista.modelo().index(1, 0));
    cajas.responder(vbYes);
    cajas.responder(vbYes);
    // The current and selected row is falta.txt. Opening it asks whether to remove it, and Yes
    // goes on to the removal question, so the row goes.
    recientes.Command4_Click();
    ASSERT_EQ(cajas.mostrados().size(), 2u);
    EXPECT_EQ(cajas.mostrados()[0].texto, Mensaje(QStringLiteral("Msg072")));
    EXPECT_EQ(cajas.mostrados()[0].estilo, vbYesNo | vbInformation);
    EXPECT_EQ(cajas.mostrados()[1].texto, Mensaje(QStringLiteral("Msg071")));
    EXPECT_EQ(columna(lista, 1), QStringList{"otro.txt"});
}

TEST_F(PasoCuatro, ClearingAsksThenDeletesTheFile) {
    recientes.PrepararListaRecientes(QString());
    // Command5 clears the whole list after a question. After Yes the list empties, the recent file
    // is deleted and Msg073 is the last message shown.
    recientes.Command5_Click(); // empty list: nothing asked
    EXPECT_TRUE(cajas.mostrados().empty());
    cargar({"a.txt"});
    cajas.responder(vbNo);
    recientes.Command5_Click();
    EXPECT_EQ(lista.cantidad(), 1);
    EXPECT_TRUE(QFile::exists(RutaRecientes()));
    cajas.responder(vbYes);
    recientes.Command5_Click();
    EXPECT_EQ(lista.cantidad(), 0);
    EXPECT_FALSE(QFile::exists(RutaRecientes()));
    EXPECT_EQ(cajas.mostrados().back().texto, Mensaje(QStringLiteral("Msg073")));
}

TEST_F(PasoCuatro, ColumnClicksSortDescendingFirstThenTurn) {
    cargar({"b.txt", "c.txt", "a.txt", "10.txt", "2.txt"});
    // The first click sorts descending, and names compare as text, so 2.txt lands after 10.txt in
    // ascending order.
    recientes.ListView1_ColumnClick(1);
    EXPECT_EQ(columna(lista, 1), (QStringList{"c.txt", "b.txt", "a.txt", "2.txt", "10.txt"}));
    recientes.ListView1_ColumnClick(1);
    EXPECT_EQ(columna(lista, 1), (QStringList{"10.txt", "2.txt", "a.txt", "b.txt", "c.txt"}));
    // One direction is shared by all columns and flips on every click, so the third click sorts
    // descending.
    recientes.ListView1_ColumnClick(0); // any column turns the direction again
    EXPECT_EQ(columna(lista, 0), (QStringList{"5", "4", "3", "2", "1"}));
    recientes.CargarArchivosRecientes(); // a reload keeps the sort
    EXPECT_EQ(columna(lista, 0), (QStringList{"5", "4", "3", "2", "1"}));
    // Row 5 still holds 2.txt, the entry at position 1.
    EXPECT_EQ(lista.subItem(5, 1), QStringLiteral("2.txt"));
}
