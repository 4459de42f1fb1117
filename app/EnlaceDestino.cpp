#include "app/EnlaceDestino.h"

#include "app/EnlaceApariencia.h"
#include "app/frmMain.h"
#include "app/paso1/Paso1.h"
#include "app/paso3/DescribirTrabajo.h"
#include "app/paso4/ListaRecientes.h"
#include "app/paso4/OpcionesDestino.h"
#include "app/paso4/PasoFinal.h"
#include "core/trabajo/DescripcionTrabajo.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/common/EventosIntrinsecos.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

AjustesGenerales AjustesDeVentana(frmMain& ventana) {
    ControlesMain& c = ventana.controles();
    AjustesGenerales g;
    g.modoSerie = c.TabStrip1->currentIndex() == 0;
    g.macroTipo = c.cboTipo->currentIndex();
    g.macroValorInicial = c.txInic->text();
    g.macroTextoAntes = c.txSerie1->text();
    g.macroTextoDespues = c.txSerie2->text();
    g.macroIncremento = c.txSalto->text();
    g.macroOpcion = c.Option3[0]->isChecked() ? 0 : (c.Option3[1]->isChecked() ? 1 : 2);
    g.macroPosX = c.txPosX->text();
    g.macroPosY = c.txPosY->text();
    g.macroIncX = c.txIncX->text();
    g.macroIncY = c.txIncY->text();
    g.cabezas = ventana.paso1().textoCabezas();
    g.paginas = ventana.paso1().textoPaginas();
    g.comentario = c.Text2->toPlainText();
    g.salto = c.Text3->text();
    return g;
}

void FinalizarTrabajo(frmMain& ventana, ListaRecientes& recientes) {
    ControlesMain& c = ventana.controles();
    EstadoTrabajo& e = ventana.estado();
    ControlesFinal f;
    f.txPath = c.txPath;
    f.Check3 = c.Check3;
    f.Option2_1 = ventana.paso1().controlesParaCabezas().Option2_1;
    f.lbEstado = c.lbEstado;
    f.listas = ListasPrevia{c.LWPrevia, c.LWPrevia1};
    f.Grid1 = c.Grid1;
    f.recientes = &recientes;
    f.setFinalEnabled = [&ventana](bool habilitado) { ventana.setFinalHabilitado(habilitado); };
    f.describirTrabajo = [&ventana, &c, &e] {
        const FormaProyecto forma =
            ElegirFormaProyecto(ventana.paso1().numerico(), ventana.paso1().texto(), ventana.paso1().tipoElegible(),
                                ventana.paso1().existente(), e.mTipoProyecto);
        return DescribirTrabajo(e, AjustesDeVentana(ventana), forma, ListasPrevia{c.LWPrevia, c.LWPrevia1}, c.Grid1);
    };
    f.cerrarVentana = [&ventana] { ventana.close(); };
    ct_Final(e, f);
}

void ConectarDestino(frmMain& ventana, ListaRecientes& recientes) {
    ControlesMain& c = ventana.controles();
    EstadoTrabajo& e = ventana.estado();
    QObject::connect(c.ct, &ctAsitente::Final, &ventana,
                     [&ventana, &recientes] { FinalizarTrabajo(ventana, recientes); });
    QObject::connect(c.btExaminar, &QPushButton::clicked, &ventana,
                     [&ventana, &c, &e] { btExaminar_Click(&ventana, e, c.txPath); });
    QObject::connect(c.btCarpeta, &QPushButton::clicked, &ventana, [&c] { btCarpeta_Click(c.txPath); });
    QObject::connect(c.Check1, &QCheckBox::toggled, &ventana, [&c] { Check1_Click(c.Check1); });
    QObject::connect(c.Check3, &QCheckBox::toggled, &ventana, [&ventana, &c] {
        Check3_Click(c.Check3, c.Picture1, c.Text2);
        MarcoComentario(ventana);
    });
    conectarEvento(EventosIntrinsecos::de(c.Text2), &EventosIntrinsecos::KeyPress, &ventana,
                   [](int& KeyAscii) { Text2_KeyPress(KeyAscii); });
    conectarEvento(EventosIntrinsecos::de(c.txPath), &EventosIntrinsecos::KeyPress, &ventana,
                   [&c](int& KeyAscii) { txPath_KeyPress(c.txPath, KeyAscii); });
    QObject::connect(c.txPath, &QLineEdit::textChanged, &ventana, [&ventana, &c] {
        txPath_Change(c.txPath, [&ventana](bool habilitado) { ventana.setFinalHabilitado(habilitado); });
    });
    QObject::connect(c.Command3, &QPushButton::clicked, &ventana, [&recientes] { recientes.Command3_Click(); });
    QObject::connect(c.Command4, &QPushButton::clicked, &ventana, [&recientes] { recientes.Command4_Click(); });
    QObject::connect(c.Command5, &QPushButton::clicked, &ventana, [&recientes] { recientes.Command5_Click(); });
    // The only connection of the column sort: each click turns the direction once.
    QObject::connect(c.ListView1->horizontalHeader(), &QHeaderView::sectionClicked, &ventana,
                     [&recientes](int columna) { recientes.ListView1_ColumnClick(columna); });
}
