/*
 * Builds the menu bar (File with its New submenu, Language, Help) as named actions kept in m_c,
 * then connects them to the window's handlers. crearMenus must run before conectarManejadores and
 * conectarIdiomas, which use the pointers it fills. The Language entries are checkable, but their
 * marks come only from MarcarLenguaje. After every leaf entry's own handler, the keyboard focus is
 * put back in the shown step's panel.
 */
#include "app/principal/MenuAyuda.h"
#include "app/principal/frmMain.h"

#include "app/principal/Idiomas.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/common/EventosClasicos.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {
// Adds an entry to the menu and names its action after the menu item, as the submenus name theirs.
QAction* accion(QMenu* menu, const char* nombre, const QString& texto) {
    QAction* a = menu->addAction(texto);
    a->setObjectName(QString::fromLatin1(nombre));
    return a;
}

// The new menu belongs to padre. Its own action goes back through accionMenu, so the window keeps
// a handle it can enable or disable, as mnuArchivo_Click does with mnuNuevo.
QMenu* submenu(QWidget* padre, const char* nombre, const QString& texto, QAction*& accionMenu) {
    auto* menu = new QMenu(texto, padre);
    accionMenu = menu->menuAction();
    accionMenu->setObjectName(QString::fromLatin1(nombre));
    return menu;
}

// The menu marks its entries itself; the handlers decide where the mark goes.
void conectarLenguaje(frmMain& ventana, QAction* entrada, void (*manejador)(frmMain&)) {
    // triggered passes the state the menu has just toggled to. Setting the opposite undoes that
    // toggle: clicking an unchecked entry passes true and the entry is unchecked again. Only
    // MarcarLenguaje, called by the handler, may then check it.
    QObject::connect(entrada, &QAction::triggered, &ventana, [&ventana, entrada, manejador](bool marcada) {
        if (entrada->isCheckable()) {
            entrada->setChecked(!marcada);
        }
        manejador(ventana);
    });
}
} // namespace

// The New submenu is a child of the File menu, not of the window; the connecting loop in
// conectarManejadores still finds it among the window's descendants.
void frmMain::crearMenus() {
    QMenuBar* barra = menuBar();
    m_c.menuArchivo = submenu(this, "mnuArchivo", QStringLiteral("&Archivo"), m_c.mnuArchivo);
    barra->addMenu(m_c.menuArchivo);
    m_c.mnuAbrir = accion(m_c.menuArchivo, "mnuAbrir", QStringLiteral("&Abrir"));
    QMenu* nuevo = submenu(m_c.menuArchivo, "mnuNuevo", QStringLiteral("&Nuevo"), m_c.mnuNuevo);
    m_c.menuArchivo->addMenu(nuevo);
    m_c.mnuNum = accion(nuevo, "mnuNum", QStringLiteral("&Numérico incremental"));
    m_c.mnuTexto = accion(nuevo, "mnuTexto", QStringLiteral("&Texto dinámico"));

    QMenu* lenguaje = submenu(this, "mnuLenguaje", QStringLiteral("&Lenguaje"), m_c.mnuLenguaje);
    barra->addMenu(lenguaje);
    m_c.mnuEsp = accion(lenguaje, "mnuEsp", QStringLiteral("&Español"));
    m_c.mnuIng = accion(lenguaje, "mnuIng", QStringLiteral("&Ingles"));
    m_c.mnuAle = accion(lenguaje, "mnuAle", QStringLiteral("&Alemán"));
    m_c.mnuPor = accion(lenguaje, "mnuPor", QStringLiteral("&Portugues"));
    // Checkable so MarcarLenguaje can show the language in force.
    for (QAction* a : {m_c.mnuEsp, m_c.mnuIng, m_c.mnuAle, m_c.mnuPor}) {
        a->setCheckable(true);
    }

    QMenu* ayuda = submenu(this, "mnuAyuda", QStringLiteral("A&yuda"), m_c.mnuAyuda);
    barra->addMenu(ayuda);
    m_c.mnututo = accion(ayuda, "mnututo", QStringLiteral("&Tutoriales en la WEB"));
    ayuda->addSeparator();
    m_c.mnuLicencia = accion(ayuda, "mnuLicencia", QStringLiteral("&Licencia"));
    ayuda->addSeparator();
    m_c.mnuAct = accion(ayuda, "mnuAct", QStringLiteral("&Verificar actualización"));
    m_c.mnuacerca = accion(ayuda, "mnuacerca", QStringLiteral("&Acerca de..."));
}

void frmMain::conectarManejadores() {
    ControlesMain& c = m_c;
    connect(c.menuArchivo, &QMenu::aboutToShow, this, &frmMain::mnuArchivo_Click);
    connect(c.mnuAbrir, &QAction::triggered, this, &frmMain::mnuAbrir_Click);
    connect(c.mnuNum, &QAction::triggered, this, &frmMain::mnuNum_Click);
    connect(c.mnuTexto, &QAction::triggered, this, &frmMain::mnuTexto_Click);
    // Repeats every 50 ms once started; nothing here starts it.
    c.Timer1->setInterval(50);
    c.Timer1->setSingleShot(false);
    connect(c.Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);
    // The page's own change handler runs first; only then does the focus move into the newly shown
    // panel.
    conectarEvento(c.ct, &ctAsitente::CambioPanel, this, [this](int16_t& actual, int16_t& anterior) {
        ct_CambioPanel(actual, anterior);
        FocoEnPanel();
    });
    connect(c.ct, &ctAsitente::Cancelar, this, &frmMain::ct_Cancelar);
    ConectarMenuAyuda(c, this);
    conectarIdiomas();
    // Connected after every item's own handler, so it runs once that handler is done.
    for (const QMenu* menu : findChildren<QMenu*>()) {
        for (QAction* a : menu->actions()) {
            if (!a->menu() && !a->isSeparator()) {
                connect(a, &QAction::triggered, this, &frmMain::FocoEnPanel);
            }
        }
    }
}

void frmMain::conectarIdiomas() {
    conectarLenguaje(*this, m_c.mnuEsp, mnuEsp_Click);
    conectarLenguaje(*this, m_c.mnuIng, mnuIng_Click);
    conectarLenguaje(*this, m_c.mnuAle, mnuAle_Click);
    conectarLenguaje(*this, m_c.mnuPor, mnuPor_Click);
}

// The names match the language files used by the Language menu handlers. Any other name, such as a
// file for another language, leaves all four entries unchecked.
void frmMain::MarcarLenguaje(const QString& archivo) {
    m_c.mnuEsp->setChecked(archivo == QStringLiteral("vqzEsp.ini"));
    m_c.mnuIng->setChecked(archivo == QStringLiteral("vqzIng.ini"));
    m_c.mnuAle->setChecked(archivo == QStringLiteral("vqzAle.ini"));
    m_c.mnuPor->setChecked(archivo == QStringLiteral("vqzPor.ini"));
}
