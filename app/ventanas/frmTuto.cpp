/*
 * Builds and runs the tutorials dialog. The constructor first creates every control, then
 * Form_Load applies the skin and language, sets up the list and fills it from the rows
 * LeerTutoriales reads. m_tutoriales keeps those rows, so each list index maps back to its
 * section. A click on a row reads that section's ubicacion, detalle and web keys, shows the detail
 * and keeps both addresses in hidden labels. The open button tries the location first and the web
 * address only when the location is not found.
 */
#include "app/ventanas/frmTuto.h"
#include "platform/Fuentes.h"

#include "app/ventanas/Piel.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/base/Utilidades.h"
#include "platform/ColorQt.h"
#include "platform/MsgBox.h"
#include "platform/ShellAbrir.h"
#include "widgets/McImageList/McImageList.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/common/CargarIdioma.h"
#include "widgets/common/Controles.h"
#include "widgets/common/NombresAccesibles.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int kTwips = 15;

QRect twips(int x, int y, int w, int h) {
    return QRect(x / kTwips, y / kTwips, w / kTwips, h / kTwips);
}

// Resource pictures tuto0.png to tuto4.png. The same five feed both the hidden image list and the
// legend.
QPixmap icono(int i) {
    return QPixmap(QStringLiteral(":/ventanas/tuto%1.png").arg(i));
}

// Every label is named Label1 and told apart by its control index, as in a control array. The two
// headings take 0 and 1, and the legend rows take 2 to 6.
QLabel* etiqueta(QWidget* padre, int indice, const QString& texto, QRect r, bool negrita) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QStringLiteral("Label1"));
    setIndiceControl(l, indice);
    l->setGeometry(r);
    l->setFont(FuentePrograma(QStringLiteral("Tahoma"), 8, negrita));
    l->setWordWrap(true);
    return l;
}

} // namespace

frmTuto::frmTuto(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTuto"));
    crearControles();
    Form_Load();
}

void frmTuto::crearControles() {
    setWindowTitle(QStringLiteral("Tutoriales existentes"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // 8625 by 6945 twips gives a fixed size of 575 by 463 pixels.
    setFixedSize(8625 / kTwips, 6945 / kTwips);

    auto* picture1 = new QFrame(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setGeometry(twips(120, 120, 8415, 6375));
    picture1->setAutoFillBackground(true);
    QPalette blanco = picture1->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    picture1->setPalette(blanco);

    QLabel* rotuloLista =
        etiqueta(picture1, 0, QStringLiteral("Tutoriales existentes:"), twips(120, 180, 4215, 255), true);

    // The image list is never shown. It only holds the five pictures that Form_Load gives the list
    // box.
    m_imagenes = new McImageList(this);
    m_imagenes->setObjectName(QStringLiteral("McImageList1"));
    m_imagenes->hide();
    for (int i = 0; i < 5; ++i) {
        m_imagenes->setAddNewImage(icono(i));
    }

    m_lista = new McListBox(picture1);
    m_lista->setObjectName(QStringLiteral("lista"));
    m_lista->setGeometry(twips(120, 480, 4215, 3255));
    connect(m_lista, &McListBox::Click, this, &frmTuto::lista_Click);
    NombrarConRotulo(m_lista, rotuloLista);

    // The legend: one row per kind, with the kind's picture.
    const QString leyendas[] = {
        QStringLiteral("Tutorial creación de plantillas tipo Numérica."),
        QStringLiteral("Tutorial creación de plantillas tipo Texto."),
        QStringLiteral("Tutorial aprendizaje general del programa."),
        QStringLiteral("Tutorial creación de etiquetas."),
        QStringLiteral("Tutorial creación de tarjetas."),
    };
    for (int i = 0; i < 5; ++i) {
        // Rows are 630 twips (42 pixels) apart and 480 twips (32 pixels) high, so row 4 starts at
        // 3000 twips, which is 200 pixels.
        const int top = 480 + i * 630;
        auto* imagen = new QLabel(picture1);
        imagen->setObjectName(QStringLiteral("Image1"));
        setIndiceControl(imagen, i);
        imagen->setGeometry(twips(4560, top, 480, 480));
        imagen->setPixmap(icono(i));
        etiqueta(picture1, i + 2, leyendas[i], twips(5040, top, 3255, 480), false);
    }

    QLabel* rotuloDetalle =
        etiqueta(picture1, 1, QStringLiteral("Detalle del tutorial seleccionado:"), twips(240, 4080, 4215, 255), true);
    // Shape1 and Shape2 share one rectangle: Shape1 is filled with the skin's light colour in
    // Form_Load, and Shape2 draws only a box border over it.
    m_shape1 = new QFrame(picture1);
    m_shape1->setObjectName(QStringLiteral("Shape1"));
    m_shape1->setGeometry(twips(240, 4380, 7935, 1820));
    m_shape1->setAutoFillBackground(true);
    auto* shape2 = new QFrame(picture1);
    shape2->setObjectName(QStringLiteral("Shape2"));
    shape2->setGeometry(twips(240, 4380, 7935, 1820));
    shape2->setFrameShape(QFrame::Box);

    m_text1 = new QPlainTextEdit(picture1);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(twips(360, 4440, 7695, 1700));
    m_text1->setReadOnly(true);
    NombrarConRotulo(m_text1, rotuloDetalle);

    // These hidden labels carry the chosen tutorial's location and web address from the row click
    // to the open button.
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->hide();
    m_label3 = new QLabel(this);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->hide();

    m_command2 = new QPushButton(QStringLiteral("&Ver Tutorial Seleccionado"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setGeometry(twips(4680, 6480, 2415, 375));
    // Disabled until a row whose section has a location is clicked.
    m_command2->setEnabled(false);
    m_command2->setAutoDefault(false);
    connect(m_command2, &QPushButton::clicked, this, &frmTuto::Command2_Click);

    m_command1 = new QPushButton(QStringLiteral("&Salir"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(twips(7200, 6480, 1095, 375));
    m_command1->setAutoDefault(false);
    connect(m_command1, &QPushButton::clicked, this, &frmTuto::Command1_Click);

    // Esc leaves whatever has the focus: the list takes every key for itself and would keep it.
    auto* salir = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    salir->setContext(Qt::WindowShortcut);
    connect(salir, &QShortcut::activated, this, &frmTuto::Command1_Click);
}

void frmTuto::Form_Load() {
    AplicarPiel(this);
    CargarIdioma(this, ArchivoLenguaje());
    setWindowTitle(TextoIdioma(QStringLiteral("frmTuto.Caption"), QStringLiteral("Tutoriales existentes"),
                               QStringLiteral("Tutoriales existentes")));
    m_lista->setShowIcon(true);
    m_lista->setFullRowSelect(true);
    m_lista->setAutoHideScrollBars(true);
    m_lista->setIconExtractSize(0);
    m_lista->setRowHeight(35);
    // The list draws its icons from the hidden image list, attached before any row is added.
    m_lista->setImageList(m_imagenes);
    PonerNombresAccesibles(this);
    CargarTutoriales();
    QPalette p = m_shape1->palette();
    p.setColor(QPalette::Window, aQColor(ColorClaro()));
    m_shape1->setPalette(p);
    // Nothing starts selected, so the detail stays empty and the open button disabled until the
    // user clicks a row.
    m_lista->DesSelectAll();
}

void frmTuto::CargarTutoriales() {
    // Rows are added in the order LeerTutoriales returns them, so list index i matches
    // m_tutoriales.filas[i], which seccionDeFila relies on.
    m_tutoriales = LeerTutoriales(RutaTutoriales());
    for (const FilaTutorial& fila : m_tutoriales.filas) {
        m_lista->AddItem(fila.texto, -1, fila.icono);
    }
}

QString frmTuto::seccionDeFila(int fila) const {
    // Out-of-range rows, including -1 for no selection, give an empty section.
    if (fila < 0 || fila >= static_cast<int>(m_tutoriales.filas.size())) {
        return QString();
    }
    // value() returns an empty text when the row's section index has no entry.
    return m_tutoriales.secciones.value(m_tutoriales.filas[static_cast<size_t>(fila)].seccion);
}

void frmTuto::lista_Click() {
    const int fila = m_lista->ListIndex();
    // A click with no valid selection changes nothing and leaves the previous detail on show.
    if (fila < 0 || fila >= static_cast<int>(m_tutoriales.filas.size())) {
        return;
    }
    const QString seccion = seccionDeFila(fila);
    // Everything is cleared and the button disabled first, so a section without a location cannot
    // keep the previous tutorial's address.
    m_text1->clear();
    m_label2->clear();
    m_label3->clear();
    m_command2->setEnabled(false);

    const QString archivo = RutaTutoriales();
    const QString ubicacion = LeerINI(seccion, QStringLiteral("ubicacion"), archivo);
    const QString detalle = LeerINI(seccion, QStringLiteral("detalle"), archivo);
    const QString web = LeerINI(seccion, QStringLiteral("web"), archivo);
    // Each key is compared with kVacio, and only other values are shown or kept.
    if (detalle != kVacio) {
        // DecodificarLineas restores the line breaks of the stored detail, and each CR LF pair
        // becomes the single newline the text box uses.
        m_text1->setPlainText(DecodificarLineas(detalle).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    if (ubicacion != kVacio) {
        m_label2->setText(ubicacion);
        m_command2->setEnabled(true);
    }
    if (web != kVacio) {
        m_label3->setText(web);
    }
}

void frmTuto::Command2_Click() {
    // The button is disabled at once so a second click cannot open the tutorial again. Only the
    // next row click with a location enables it again.
    m_command2->setEnabled(false);
    // Any result other than not found counts as opened, and the web address is then not tried.
    if (ShellAbrir(m_label2->text()) != kShellNoEncontrado) {
        return;
    }
    // The web address is tried only after the location is not found. The warning shows only when
    // it is not found either.
    if (ShellAbrir(m_label3->text()) == kShellNoEncontrado) {
        MsgBox(QStringLiteral("Falló el intenteo de apertura del tutorial"), vbExclamation);
    }
}

void frmTuto::Command1_Click() {
    // Leaving is a rejection, and the Esc shortcut also ends here.
    reject();
}
