/*
 * Explores random rhythms: sequences of PasoRitmo drawn from a seeded generator and played with
 * real input on a freshly opened main window. correr plays one sequence step by step through
 * ejecutar, and after each step a VigiaRitmo checks its rules and may return a Falla. explorar
 * generates rhythms, shrinks each failing one with encoger, prints it with describir, and after
 * that leaves out the rule it broke. m_respuesta passes each step's answer to the message box rule
 * set in ventanaNueva, and m_controles keeps the control clicked at each step for the report.
 */
#include "pantalla/ExploradorRitmos.h"

#include "core/base/AppFolders.h"
#include "widgets/GrillaTexto/GrillaTexto.h"
#include "widgets/ListaReporte/ListaReporte.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QMenuBar>
#include <QTest>
#include <X11/keysym.h>
#include <cstdio>
#include <sstream>

namespace {

// What the rhythms start with on the clipboard.
const QString kPortapapeles = QStringLiteral("Ana\tLima\r\nBeto\tQuito\r\n");

// The answers of a box's buttons, in the order they are shown.
std::vector<int> respuestasDe(int estilo) {
    // The low three bits choose the buttons; any other value gives OK alone.
    switch (estilo & 7) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

// A control as a report names it: its own or its nearest named parent's name, its kind and its caption.
std::string nombreControl(const QWidget* w) {
    QString n;
    // Climbs to the first widget with a name; when no widget up the chain has one, the name is
    // only " [Class]".
    for (const QWidget* p = w; p && n.isEmpty(); p = p->parentWidget()) {
        n = p->objectName();
    }
    n += QStringLiteral(" [") + QString::fromLatin1(w->metaObject()->className()) + u']';
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        n += QStringLiteral(" \"") + b->text() + u'"';
    }
    return n.toStdString();
}

// Only line edits count as a text box here.
bool esCaja(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) != nullptr;
}

} // namespace

// The step's number picks a button modulo the count: 4 on a Yes/No/Cancel box is index 1, No.
int ExploradorRitmos::respuesta(const MensajeMostrado& m) const {
    const std::vector<int> r = respuestasDe(m.estilo);
    return r[static_cast<size_t>(m_respuesta) % r.size()];
}

void ExploradorRitmos::ventanaNueva() {
    // The window goes first, then the other objects in the reverse of the order they are made
    // below.
    ventana.reset();
    dialogos.reset();
    fin.reset();
    guion.reset();
    CarpetaTemporal::limpiarDatos();
    // A file an earlier run wrote under a typed name must not hide this run's Finish.
    QDir(CarpetaDocumentos()).removeRecursively();
    registrarQuillField();
    guion = std::make_unique<MsgBoxGuion>();
    fin = std::make_unique<FinProgramaGrabado>();
    dialogos = std::make_unique<DialogoArchivoGuion>();
    // The rule reads m_respuesta when a box appears, so each box is answered with the current
    // step's choice.
    guion->responderConRegla([this](const MensajeMostrado& m) { return respuesta(m); });
    // Each run starts with the same clipboard, so a paste gives the same text every time.
    QApplication::clipboard()->setText(kPortapapeles);
    abrir();
    procesar();
    // A fatal assertion; correr checks HasFatalFailure right after.
    ASSERT_TRUE(EntradaReal::mostrarActiva(ventana.get())) << "the main window was not mapped and activated";
}

void ExploradorRitmos::iniciar(int inicio) {
    // The step's number chooses the starting state modulo the number of starts; 0 leaves the job
    // as it is when the window opens.
    switch (inicio % static_cast<int>(kInicios.size())) {
    case 1:
        hastaSerieNumerica(2, 3);
        break;
    case 2:
        hastaPreviaNumerica(2, 3);
        break;
    case 3:
        hastaTablaTexto(3, 5);
        break;
    case 4:
        hastaPreviaNumerica(2, 3);
        siguiente();
        break;
    case 5: {
        hastaTablaTexto(2, 3);
        // Row-major over three rows of two cells, from row 1: entry i goes to row 1 + i/2, column
        // i%2, so "Cusco" (i=5) lands at row 3, column 1; empty entries are skipped.
        const char* textos[] = {"Ana", "Lima", "Beto", "", "", "Cusco"};
        for (int i = 0; i < 6; ++i) {
            if (*textos[i]) {
                pulsarCelda(1 + i / 2, i % 2);
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(textos[i]));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                procesar();
            }
        }
        siguiente();
        break;
    }
    default:
        break;
    }
    EntradaReal::procesar(100);
}

// Typing one character at a time between antesDeCaracter and despuesDeCaracter ties a failure to
// that character; once the program has ended, the rest is not typed.
std::optional<VigiaRitmo::Falla> ExploradorRitmos::escribirVigilado(const QString& texto, VigiaRitmo& vigia) {
    for (const char32_t c : texto.toUcs4()) {
        const QString caracter = QString::fromUcs4(&c, 1);
        vigia.antesDeCaracter();
        EntradaReal::escribir(caracter);
        if (auto f = vigia.despuesDeCaracter(caracter)) {
            return f;
        }
        if (vigia.terminado()) {
            break;
        }
    }
    return std::nullopt;
}

void ExploradorRitmos::menu(int entrada) {
    QMenu* archivo = c<QAction>("mnuArchivo")->menu();
    QMenuBar* barra = ventana->menuBar();
    // 0 and 1 open a project, and 1 first scripts the file dialog to choose the test project; 2
    // makes a new numeric job and any other value a new text job.
    const int cual = entrada % static_cast<int>(kMenus.size());
    if (cual == 1) {
        dialogos->elegir(rutaDatosPrueba(QStringLiteral("proyectos/numerico.vqz")));
    }
    EntradaReal::clicEn(barra, barra->actionGeometry(archivo->menuAction()).center());
    // When the menu does not open within 2 s the step does nothing more.
    if (!EntradaReal::esperarHasta([archivo] { return archivo->isVisible(); }, 2000)) {
        return;
    }
    if (cual <= 1) {
        EntradaReal::clicEn(archivo, archivo->actionGeometry(c<QAction>("mnuAbrir")).center());
    } else {
        QAction* nuevo = c<QAction>("mnuNuevo");
        EntradaReal::clicEn(archivo, archivo->actionGeometry(nuevo).center());
        QMenu* sub = nuevo->menu();
        if (EntradaReal::esperarHasta([sub] { return sub->isVisible(); }, 2000)) {
            QAction* item = c<QAction>(cual == 2 ? "mnuNum" : "mnuTexto");
            EntradaReal::clicEn(sub, sub->actionGeometry(item).center());
        }
    }
    EntradaReal::procesar(100);
    // A menu left open by a click that missed closes as the user closes it.
    for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i) {
        EntradaReal::tecla(XK_Escape);
    }
}

std::optional<VigiaRitmo::Falla> ExploradorRitmos::ejecutar(const PasoRitmo& p, VigiaRitmo& vigia, QWidget*& clicado) {
    using T = PasoRitmo::Tipo;
    // Cleared so that a step without a click reports no control.
    clicado = nullptr;
    m_respuesta = p.respuesta;
    switch (p.tipo) {
    case T::Inicio:
        break;
    case T::Texto:
        return escribirVigilado(p.texto, vigia);
    case T::Tecla: {
        const TeclaRitmo& t = kTeclas[static_cast<size_t>(p.n) % kTeclas.size()];
        // An unmodified space, Backspace or Delete into a line edit counts as typing, checked as "
        // " for space and an empty string for the others.
        const bool tecleo = t.modificadores == Qt::NoModifier &&
                            (t.keysym == XK_space || t.keysym == XK_BackSpace || t.keysym == XK_Delete);
        if (tecleo && esCaja(QApplication::focusWidget())) {
            vigia.antesDeCaracter();
            EntradaReal::tecla(t.keysym);
            return vigia.despuesDeCaracter(t.keysym == XK_space ? QStringLiteral(" ") : QString());
        }
        EntradaReal::tecla(t.keysym, Qt::KeyboardModifiers(t.modificadores));
        break;
    }
    case T::Clic:
    case T::Reposo: {
        const std::vector<QWidget*> controles = vigia.controlesMostrados();
        if (controles.empty()) {
            break;
        }
        QWidget* w = controles[static_cast<size_t>(p.n) % controles.size()];
        // Cancelar ends the rhythm: picked less often than the others, to let rhythms run long.
        if (w == c<ctAsitente>("ct")->btCancelar() && p.x > 300) {
            w = controles[static_cast<size_t>(p.n + 1) % controles.size()];
        }
        // p.x and p.y are thousandths of the widget's size: 500 on an 80-pixel-wide button is x =
        // 40.
        QPoint punto(p.x * w->width() / 1000, p.y * w->height() / 1000);
        // Radio buttons and check boxes are hit at x = 7, buttons at the centre, and a tab bar on
        // tab (p.x / 10) modulo the tab count.
        if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
            punto = QPoint(7, w->height() / 2);
        } else if (qobject_cast<QPushButton*>(w)) {
            punto = w->rect().center();
        } else if (auto* tira = qobject_cast<QTabBar*>(w); tira && tira->count() > 0) {
            punto = tira->tabRect((p.x / 10) % tira->count()).center();
        }
        // Rest only hovers for 900 ms without clicking, so clicado stays null.
        if (p.tipo == T::Reposo) {
            EntradaReal::moverA(w, punto);
            EntradaReal::procesar(900);
            break;
        }
        clicado = w;
        if (p.doble) {
            EntradaReal::dobleClicEn(w, punto);
        } else {
            EntradaReal::clicEn(w, punto);
        }
        break;
    }
    case T::ClicCelda:
    case T::Arrastre: {
        GrillaTexto* g = vigia.grillaMostrada();
        if (!g || g->Rows() < 1 || g->Cols() < 1) {
            break;
        }
        // Row and column are taken modulo the grid's size, so any step values name a cell.
        const auto celda = [g](int fila, int columna) {
            return g->visualRect(g->model()->index(fila % g->Rows(), columna % g->Cols()));
        };
        const QRect a = celda(p.y, p.x);
        // A cell scrolled out of view ends the step without input.
        if (!g->viewport()->rect().contains(a.center())) {
            break;
        }
        clicado = g->viewport();
        if (p.tipo == T::ClicCelda) {
            EntradaReal::clicEn(g->viewport(), a.center());
            break;
        }
        const QRect b = celda(p.y2, p.x2);
        EntradaReal::moverA(g->viewport(), a.center());
        EntradaReal::pulsarBoton();
        // Passing through a point near the middle, 3 pixels to the right, gives the grid motion
        // between press and release instead of one jump.
        EntradaReal::moverA(g->viewport(), (a.center() + b.center()) / 2 + QPoint(3, 0));
        EntradaReal::moverA(g->viewport(), b.center());
        EntradaReal::soltarBoton();
        break;
    }
    case T::Rueda: {
        std::vector<QWidget*> listas;
        for (QWidget* w : vigia.controlesMostrados()) {
            // Only children of item views, that is their viewports, can take the wheel.
            if (w->parentWidget() && qobject_cast<QAbstractItemView*>(w->parentWidget())) {
                listas.push_back(w);
            }
        }
        if (listas.empty()) {
            break;
        }
        EntradaReal::moverAlCentro(listas[static_cast<size_t>(p.n) % listas.size()]);
        EntradaReal::rueda(p.x);
        break;
    }
    case T::Menu:
        menu(p.n);
        break;
    case T::Cierre:
        EntradaReal::tecla(XK_F4, Qt::AltModifier);
        // Alt+F4 waits up to a second for the program to end.
        EntradaReal::esperarHasta([&vigia] { return vigia.terminado(); }, 1000);
        break;
    case T::Finalizar: {
        // Finish only runs on step 4 with Final enabled; otherwise the step does nothing.
        if (vigia.paso() != 4 || !c<ctAsitente>("ct")->btFinalEnabled()) {
            break;
        }
        // Each Finish gets a new numbered destination file.
        escribir(c<QLineEdit>("txPath"), carpeta->ruta(QStringLiteral("salida%1.txt").arg(++m_destinos)));
        // Called again after the path is typed, so what despues compares starts from just before
        // the click.
        vigia.antes();
        clicado = c<ctAsitente>("ct")->btFinal();
        EntradaReal::clicEn(clicado);
        break;
    }
    }
    return std::nullopt;
}

std::optional<ExploradorRitmos::Fallo> ExploradorRitmos::correr(const std::vector<PasoRitmo>& pasos,
                                                                const QSet<QString>& omitidas) {
    ventanaNueva();
    std::size_t i = 0;
    // Only a first step can be a start; a start anywhere else does nothing in ejecutar.
    if (!pasos.empty() && pasos.front().tipo == PasoRitmo::Tipo::Inicio) {
        iniciar(pasos.front().n);
        i = 1;
    }
    // A fatal failure while opening or starting gives no result, and explorar stops on it.
    if (::testing::Test::HasFatalFailure()) {
        return std::nullopt;
    }
    VigiaRitmo vigia(*ventana, *guion, *fin, omitidas);
    // One name per step, left empty for a step that clicked nothing.
    m_controles.assign(pasos.size(), std::string());
    for (; i < pasos.size(); ++i) {
        vigia.antes();
        QWidget* clicado = nullptr;
        std::optional<VigiaRitmo::Falla> falla = ejecutar(pasos[i], vigia, clicado);
        m_controles[i] = clicado ? nombreControl(clicado) : std::string();
        // With ORV_RITMOS_TRAZA set, each step prints its control, the step reached and the
        // focused widget.
        if (qEnvironmentVariableIsSet("ORV_RITMOS_TRAZA")) {
            QWidget* foco = QApplication::focusWidget();
            std::fprintf(stderr, "  %zu. %s (%s) -> step %d, focus %s%s\n", i, pasos[i].describir().c_str(),
                         m_controles[i].c_str(), vigia.paso(), foco ? qPrintable(foco->objectName()) : "(none)",
                         foco ? qPrintable(QStringLiteral(" [%1]").arg(foco->metaObject()->className())) : "");
        }
        // A failure while typing comes first; otherwise the watcher checks the step after it.
        if (!falla) {
            falla = vigia.despues(pasos[i], clicado);
        }
        if (falla) {
            return Fallo{i, *falla};
        }
        if (vigia.terminado()) {
            break;
        }
    }
    return std::nullopt;
}

// For 9 steps the chunk is 4: cutting steps 1–4 is tried, then 5–8, and then chunks of 2 and 1.
// Step 0 is always kept. A cut that still breaks the same rule stays, the sequence is cut off
// after the step that failed, and the same place is tried again.
std::vector<PasoRitmo> ExploradorRitmos::encoger(std::vector<PasoRitmo> pasos, const std::string& regla,
                                                 const QSet<QString>& omitidas) {
    // Chunks of halving size, the start kept: each cut stays when the rest still breaks the same rule.
    for (std::size_t trozo = std::max<std::size_t>(1, (pasos.size() - 1) / 2); trozo >= 1; trozo /= 2) {
        for (std::size_t desde = 1; desde < pasos.size();) {
            std::vector<PasoRitmo> prueba(pasos.begin(), pasos.begin() + static_cast<std::ptrdiff_t>(desde));
            const std::size_t hasta = std::min(pasos.size(), desde + trozo);
            prueba.insert(prueba.end(), pasos.begin() + static_cast<std::ptrdiff_t>(hasta), pasos.end());
            const std::optional<Fallo> f = correr(prueba, omitidas);
            if (f && f->falla.regla == regla) {
                prueba.resize(f->paso + 1);
                pasos = prueba;
            } else {
                desde += trozo;
            }
        }
        if (trozo == 1) {
            break;
        }
    }
    return pasos;
}

// The controls are listed only where one was clicked at that step.
std::string ExploradorRitmos::describir(const Hallazgo& h) {
    std::ostringstream o;
    o << "rule " << h.falla.regla << " broken (seed " << h.semilla << ", rhythm " << h.ritmo << "): " << h.falla.detalle
      << "\n  shortest sequence (" << h.pasos.size() << " steps):\n";
    for (std::size_t i = 0; i < h.pasos.size(); ++i) {
        o << "    " << i << ". " << h.pasos[i].describir();
        if (i < h.controles.size() && !h.controles[i].empty()) {
            o << " -> " << h.controles[i];
        }
        o << "\n";
    }
    return o.str();
}

std::vector<ExploradorRitmos::Hallazgo> ExploradorRitmos::explorar(const Opciones& op) {
    std::vector<Hallazgo> hallazgos;
    std::mt19937 azar(op.semilla);
    // A negative time makes the deadline never expire, for a search with no time limit.
    const QDeadlineTimer limite(op.segundos > 0 ? op.segundos * 1000LL : -1);
    QSet<QString> omitidas = op.omitidas;
    // A rhythm count of 0 means no limit on the number of rhythms.
    for (int k = 0; op.ritmos == 0 || k < op.ritmos; ++k) {
        const std::vector<PasoRitmo> pasos = GenerarRitmo(azar, op.pasosPorRitmo);
        // Rhythms before desde are still generated, so rhythm k is the same for a seed whatever
        // desde is.
        if (k < op.desde) {
            continue;
        }
        if (op.segundos > 0 && limite.hasExpired()) {
            break;
        }
        std::optional<Fallo> f = correr(pasos, omitidas);
        if (::testing::Test::HasFatalFailure()) {
            break;
        }
        if (!f) {
            continue;
        }
        // Steps after the failing one are dropped.
        Hallazgo h{op.semilla, k, std::vector<PasoRitmo>(pasos.begin(), pasos.begin() + f->paso + 1), m_controles,
                   f->falla};
        if (op.encoger) {
            h.pasos = encoger(h.pasos, f->falla.regla, omitidas);
            // The shortened sequence is played again, so the reported failure and controls are the
            // ones it gives.
            if (const std::optional<Fallo> ultimo = correr(h.pasos, omitidas); ultimo) {
                h.falla = ultimo->falla;
                h.controles = m_controles;
            }
        }
        std::fprintf(stderr, "%s\n", describir(h).c_str());
        hallazgos.push_back(h);
        // Each rule is reported once; the search goes on for the others.
        omitidas.insert(QString::fromStdString(f->falla.regla));
    }
    return hallazgos;
}
