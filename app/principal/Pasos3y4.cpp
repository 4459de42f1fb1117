// The main window's side of steps 3 and 4: it makes their pages and answers what they ask of the
// window and of the earlier steps.
#include "app/principal/frmMain.h"

#include "app/paso1/Paso1.h"
#include "app/paso2/Paso2.h"
#include "app/paso3/DescribirTrabajo.h"
#include "app/paso3/Paso3.h"
#include "app/paso4/Paso4.h"
#include "app/principal/DisenoMain.h"
#include "core/base/Numeros.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/upDown/upDown.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

// Both pages get panels 3 and 4 and the shared state m_e. Their callbacks capture this and reach
// m_paso2 and m_paso3 only when called, so step 4's previa and registrosPrincipal need m_paso3 to
// exist by then, not at construction.
void frmMain::crearPasos3y4() {
    const ConstructorDiseno construir = ConstruirFilasDiseno;
    Paso3::Llamadas previa;
    previa.mostrarEstado = [this](const QString& texto) { m_c.lbEstado->setText(texto); };
    previa.proyectoTexto = [this] { return proyectoTexto(); };
    m_paso3 = std::make_unique<Paso3>(m_c.fr[3], m_e, std::move(previa), construir);

    Paso4::Llamadas destino;
    destino.mostrarEstado = [this](const QString& texto) { m_c.lbEstado->setText(texto); };
    destino.proyectoTexto = [this] { return proyectoTexto(); };
    destino.grilla = [this] { return &m_paso2->tablaTextos(); };
    destino.describirTrabajo = [this] { return describirTrabajo(); };
    destino.cerrarVentana = [this] { close(); };
    destino.previa = [this] { return m_paso3->previa(); };
    destino.registrosPrincipal = [this] { return m_paso3->registrosPrincipal(); };
    m_paso4 = std::make_unique<Paso4>(m_c.fr[4], m_e, std::move(destino), construir);
}

// Gathers what step 3's preview needs: field names, whether the project is text, step 2's table
// and the numbering options.
TrabajoPrevia frmMain::trabajoPrevia() const {
    TrabajoPrevia trabajo;
    trabajo.campos = NombresCampos(m_e);
    trabajo.proyectoTexto = m_paso1->texto();
    trabajo.tabla = &m_paso2->tablaTextos();
    OpcionesNumeracion& o = trabajo.numeracion;
    // A page count that is not numeric gives 0 pages. A numeric count of 12 gives 12.
    o.paginas = m_e.mConteoPaginas.numerico() ? m_e.mConteoPaginas.valor() : 0;
    m_paso2->LeerOpcionesSerie(o);
    return trabajo;
}

// Series settings come from step 2, the head and page counts from the shared state, and the
// comment from step 4. The project form is then chosen from the shared state, and step 3's marks
// and step 2's table go with them into DescribirTrabajo.
DescripcionTrabajo frmMain::describirTrabajo() {
    AjustesGenerales g;
    m_paso2->LeerAjustesSerie(g);
    g.cabezas = m_e.mConteoCabezas;
    g.paginas = m_e.mConteoPaginas;
    g.comentario = m_paso4->comentario();
    const FormaProyecto forma = ElegirFormaProyecto(m_e);
    return DescribirTrabajo(m_e, g, forma, m_paso3->marcasProyecto(), &m_paso2->tablaTextos());
}
