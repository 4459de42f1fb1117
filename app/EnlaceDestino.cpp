/*
 * Wires step 4 of the main window: the destination box, its options, the comment, the recent-files
 * list and the wizard bar's Finish. Finish gathers the step 4 controls and callbacks into a
 * ControlesFinal and passes it, with the job state, to ct_Final. The job description is built only
 * when ct_Final calls back for it, from the settings and options shown at that moment.
 */
#include "app/EnlaceDestino.h"

#include "app/EnlaceApariencia.h"
#include "app/frmMain.h"
#include "app/paso2/Paso2.h"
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

// Starts from the step 2 series settings, then adds the head count, the page count and the comment
// text as they stand in their controls.
AjustesGenerales AjustesDeVentana(frmMain& ventana) {
    ControlesMain& c = ventana.controles();
    AjustesGenerales g;
    ventana.paso2().LeerAjustesSerie(g);
    g.cabezas = c.upCabezas->Text();
    g.paginas = c.upPag->Text();
    g.comentario = c.Text2->toPlainText();
    return g;
}

void FinalizarTrabajo(frmMain& ventana, ListaRecientes& recientes) {
    ControlesMain& c = ventana.controles();
    EstadoTrabajo& e = ventana.estado();
    ControlesFinal f;
    f.txPath = c.txPath;
    f.Check3 = c.Check3;
    f.Option2_1 = c.Option2[1];
    f.lbEstado = c.lbEstado;
    f.listas = ListasPrevia{c.LWPrevia, c.LWPrevia1};
    f.Grid1 = c.Grid1;
    f.recientes = &recientes;
    f.setFinalEnabled = [&ventana](bool habilitado) { ventana.setFinalHabilitado(habilitado); };
    // Everything is captured by reference, so the form and settings are read when ct_Final asks
    // for them, not when this function runs.
    f.describirTrabajo = [&ventana, &c, &e] {
        // The form depends on which of Option2's two buttons is checked, on whether Frame4 is
        // enabled as seen from Frame2, on whether Option1(1) is checked, and on the job's stored
        // project type.
        const FormaProyecto forma =
            ElegirFormaProyecto(c.Option2[0]->isChecked(), c.Option2[1]->isChecked(), c.Frame4->isEnabledTo(c.Frame2),
                                c.Option1[1]->isChecked(), e.mTipoProyecto);
        return DescribirTrabajo(e, AjustesDeVentana(ventana), forma, ListasPrevia{c.LWPrevia, c.LWPrevia1}, c.Grid1);
    };
    f.cerrarVentana = [&ventana] { ventana.close(); };
    ct_Final(e, f);
}

// Every connection uses the window as its context, so they all end when the window is destroyed;
// recientes is captured by reference and must stay alive as long as those connections.
void ConectarDestino(frmMain& ventana, ListaRecientes& recientes) {
    ControlesMain& c = ventana.controles();
    EstadoTrabajo& e = ventana.estado();
    QObject::connect(c.ct, &ctAsitente::Final, &ventana,
                     [&ventana, &recientes] { FinalizarTrabajo(ventana, recientes); });
    QObject::connect(c.btExaminar, &QPushButton::clicked, &ventana,
                     [&ventana, &c, &e] { btExaminar_Click(&ventana, e, c.txPath); });
    QObject::connect(c.btCarpeta, &QPushButton::clicked, &ventana, [&c] { btCarpeta_Click(c.txPath); });
    QObject::connect(c.Check1, &QCheckBox::toggled, &ventana, [&c] { Check1_Click(c.Check1); });
    // After Check3_Click, MarcoComentario redraws the comment frame on every toggle.
    QObject::connect(c.Check3, &QCheckBox::toggled, &ventana, [&ventana, &c] {
        Check3_Click(c.Check3, c.Picture1, c.Text2);
        MarcoComentario(ventana);
    });
    conectarEvento(EventosIntrinsecos::de(c.Text2), &EventosIntrinsecos::KeyPress, &ventana,
                   [](int& KeyAscii) { Text2_KeyPress(KeyAscii); });
    conectarEvento(EventosIntrinsecos::de(c.txPath), &EventosIntrinsecos::KeyPress, &ventana,
                   [&c](int& KeyAscii) { txPath_KeyPress(c.txPath, KeyAscii); });
    // Each edit of the path runs txPath_Change, which receives a callback to turn Finish on or
    // off.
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
