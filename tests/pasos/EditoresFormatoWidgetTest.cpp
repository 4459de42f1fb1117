/*
 * Tests the step-2 range and text editors, EditoresRango and EditoresTextos, on a bare window
 * built by the fixture. The tests cover the start, end, step and digit boxes, the series type, the
 * texts before and after the number, the preview line, the key filters and the Enter focus chain.
 * The fixture copies the page, start and end counts and the step into the job state on each change
 * before any other handler, then creates EditoresRango and passes it to EditoresTextos. Numbers
 * use the C locale and texts come from vqzEsp.ini, so expected strings compare exactly. Errors are
 * read back from the error log under each handler's name.
 */
#include "app/paso2/ControlesPaso2.h"
#include "app/paso2/formato/EditoresTextos.h"
#include "app/paso2/rango/EditoresRango.h"
#include "core/base/AppFolders.h"
#include "core/base/ErrorLog.h"
#include "core/base/INI.h"
#include "core/base/Lenguaje.h"
#include "core/base/Numeros.h"
#include "core/trabajo/EstadoTrabajo.h"
#include "support/CarpetaTemporal.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The step 2 head editors on a bare window, wired as the main window wires them.
class EditoresPaso2 : public ::testing::Test {
protected:
    void SetUp() override {
        CarpetaTemporal::limpiarDatos();
        // The C locale makes number texts predictable; TearDown restores the previous locale.
        setLocaleNumeros(QLocale::c());
        setArchivoLenguaje(QStringLiteral("vqzEsp.ini"));
        auto up = [this](const char* nombre, const char* texto) {
            auto* u = new upDown(&ventana);
            u->setObjectName(nombre);
            u->setText(texto);
            return u;
        };
        auto caja = [this](const char* nombre, const char* texto = "") {
            auto* t = new QLineEdit(&ventana);
            t->setObjectName(nombre);
            t->setText(texto);
            return t;
        };
        auto boton = [this](const char* nombre) {
            auto* b = new QPushButton(nombre, &ventana);
            b->setObjectName(nombre);
            // Buttons start disabled, so an enabled button proves that the editors turned it on.
            b->setEnabled(false);
            return b;
        };
        c.upPag = up("upPag", "10");
        c.upMin = up("upMin", "0");
        c.upTope = up("upTope", "0");
        // The window keeps these boxes' numbers in the job state as they change, before any other handler.
        for (const auto& par : {std::pair{c.upPag, &estado.mConteoPaginas}, std::pair{c.upMin, &estado.mInicioRango},
                                std::pair{c.upTope, &estado.mFinRango}}) {
            upDown* giro = par.first;
            ConteoTrabajo* conteo = par.second;
            // Each count is read once here because its box text was set before the connection.
            conteo->leer(giro->Text());
            QObject::connect(giro, &upDown::Change, &ventana, [giro, conteo] { conteo->leer(giro->Text()); });
        }
        c.upcifras = up("upcifras", "1");
        c.Text3 = caja("Text3", "0");
        estado.mSalto.leer(c.Text3->text());
        QObject::connect(c.Text3, &QLineEdit::textChanged, &ventana,
                         [this](const QString& t) { estado.mSalto.leer(t); });
        c.chCifras = new QCheckBox(&ventana);
        c.chCifras->setChecked(true);
        c.lista2 = new McListBox(&ventana);
        c.lista2->AddItem("Campo1");
        c.lista2->AddItem("Campo2");
        c.TabStrip1 = new QTabBar(&ventana);
        c.TabStrip1->addTab("Serie");
        c.TabStrip1->addTab("Secuencial");
        c.btSeries = boton("btSeries");
        c.btAplicar = boton("btAplicar");
        c.btMas = boton("btMas");
        c.imgListo = new QLabel(&ventana);
        c.lbEstado = new QLabel(&ventana);
        c.lbEjemplo = new QLabel(&ventana);
        c.txAntes = caja("txAntes");
        c.txDespues = caja("txDespues");
        c.txReemplazo = caja("txReemplazo", "0");
        c.cboTipo = new QComboBox(&ventana);
        c.cboTipo->addItems({"A_Z", "Z-A", "0-9", "9-0", "ninguno"});
        // No series type is chosen at the start.
        c.cboTipo->setCurrentIndex(-1);
        c.txInic = caja("txInic");
        c.txSalto = caja("txSalto", "1");
        c.txSerie1 = caja("txSerie1");
        c.txSerie2 = caja("txSerie2");
        for (int i = 0; i < 3; ++i) {
            c.Option3[static_cast<size_t>(i)] = new QRadioButton(&ventana);
        }
        c.Option3[0]->setChecked(true);
        c.Frame17 = new QWidget(&ventana);
        c.Frame17->hide();
        c.txPosX = caja("txPosX", "0");
        c.txPosY = caja("txPosY", "0");
        c.txIncX = caja("txIncX", "0");
        c.txIncY = caja("txIncY", "0");
        c.ct = new ctAsitente(&ventana);
        // StrongFocus lets the wizard control take keyboard focus like the other widgets.
        c.ct->setFocusPolicy(Qt::StrongFocus);
        // The digit box starts disabled while auto-completion is on.
        c.upcifras->setEnabled(false);
        rango = std::make_unique<EditoresRango>(c, estado);
        textos = std::make_unique<EditoresTextos>(c, estado, *rango);
        ventana.show();
        // The window is made active so that focus changes and key events reach its widgets.
        QApplication::setActiveWindow(&ventana);
    }

    void TearDown() override { restaurarLocaleNumeros(); }

    // Selects item i and makes it current, which is what counts as a chosen head.
    void elegirCabeza(int i = 0) {
        c.lista2->setSelected(i, true);
        c.lista2->setListIndex(i);
    }
    void manual() { c.TabStrip1->setCurrentIndex(1); }

    // Reads the error-log entry stored under this key in the "frmMain" section.
    QString errorLog(const QString& clave) { return LeerINI("frmMain", clave, RutaErrorLog()); }

    QWidget ventana;
    ControlesPaso2 c;
    EstadoTrabajo estado;
    std::unique_ptr<EditoresRango> rango;
    std::unique_ptr<EditoresTextos> textos;
};

TEST_F(EditoresPaso2, SinCabezaElegidaElInicioVuelveACero) {
    c.upMin->setText("5");
    // With no head chosen, the start is forced back to 0 and the end stays 0.
    EXPECT_EQ(c.upMin->Text(), "0");
    EXPECT_EQ(c.upTope->Text(), "0");
    EXPECT_FALSE(c.btSeries->isEnabled());
}

TEST_F(EditoresPaso2, FinSegunPestanaYSalto) {
    elegirCabeza();
    struct Caso {
        bool manual;
        const char* salto;
        const char* fin;
    } casos[] = {{true, "3", "28"}, {false, "3", "10"}, {true, "1", "10"}, {true, "0", "10"}, {false, "0", "10"}};
    for (const auto& k : casos) {
        c.TabStrip1->setCurrentIndex(k.manual ? 1 : 0);
        c.Text3->setText(k.salto);
        // The start goes to 2 and then to 1 so that a change fires even when it was already 1.
        c.upMin->setText("2");
        c.upMin->setText("1");
        EXPECT_EQ(c.upTope->Text(), k.fin) << k.manual << " " << k.salto;
    }
    // The step box recomputes the end by itself, without a change of the start.
    manual();
    c.Text3->setText("2");
    // Step 2 gives 1 + 2 × 9 = 19.
    EXPECT_EQ(c.upTope->Text(), "19");
    // While the step is being typed (no number yet) one number per page; leaving the box puts "1" back.
    c.Text3->setText("");
    EXPECT_EQ(c.upTope->Text(), "10");
    // Moving focus from Text3 to upMin is what puts the "1" back.
    c.Text3->setFocus();
    c.upMin->setFocus();
    EXPECT_EQ(c.Text3->text(), "1");
}

TEST_F(EditoresPaso2, AutocompletarCifras) {
    elegirCabeza();
    c.upMin->setText("995");
    // Start 995 over 10 pages ends at 1004, so 4 digits; start 5 ends at 14, so 2 digits. The
    // digit count follows the length of the end.
    EXPECT_EQ(c.upTope->Text(), "1004");
    EXPECT_EQ(c.upcifras->Value(), 4);
    c.upMin->setText("5");
    EXPECT_EQ(c.upTope->Text(), "14");
    EXPECT_EQ(c.upcifras->Value(), 2);
    // Off: the count stays as the user sets it, below the end's length too.
    c.chCifras->setChecked(false);
    EXPECT_TRUE(c.upcifras->Enabled());
    c.upcifras->setText("1");
    c.upMin->setText("995");
    EXPECT_EQ(c.upcifras->Value(), 1);
}

TEST_F(EditoresPaso2, OpcionAutocompletarSeGuarda) {
    elegirCabeza();
    c.upMin->setText("995");
    c.chCifras->setChecked(false);
    // Switching it off stores "0" under AutocompletarCifras/Automatico and enables and focuses the
    // digit box, either the box itself or its inner text field.
    EXPECT_EQ(LeerINI("AutocompletarCifras", "Automatico", RutaConfig()), "0");
    EXPECT_TRUE(c.upcifras->Enabled());
    EXPECT_TRUE(c.upcifras->hasFocus() || c.upcifras->tx()->hasFocus());
    c.upcifras->setText("2");
    c.chCifras->setChecked(true);
    // Switching it back on stores "1", recomputes 4 digits from the end of 1004 and disables the
    // box again.
    EXPECT_EQ(LeerINI("AutocompletarCifras", "Automatico", RutaConfig()), "1");
    EXPECT_EQ(c.upcifras->Value(), 4);
    EXPECT_FALSE(c.upcifras->Enabled());
}

TEST_F(EditoresPaso2, AplicarSeHabilitaConUnRango) {
    elegirCabeza();
    rango->ValidarRangoMinMax(true); // start and end both 0
    EXPECT_FALSE(c.btSeries->isEnabled());
    EXPECT_FALSE(c.btAplicar->isEnabled());
    // An end of 9 enables btSeries. Apply turns on only on the manual tab with a true argument,
    // and a false argument turns it off.
    c.upTope->setText("9");
    rango->ValidarRangoMinMax(true);
    EXPECT_TRUE(c.btSeries->isEnabled());
    EXPECT_FALSE(c.btAplicar->isEnabled());
    EXPECT_TRUE(c.imgListo->isHidden());
    manual();
    rango->ValidarRangoMinMax(true);
    EXPECT_TRUE(c.btAplicar->isEnabled());
    rango->ValidarRangoMinMax(false);
    EXPECT_FALSE(c.btAplicar->isEnabled());
}

TEST_F(EditoresPaso2, LineaDeEstadoCuentaLosNumeros) {
    elegirCabeza();
    c.lbEstado->setText("antes");
    // With one page, start 5 ends at 5 and the status line keeps its old text; with 10 pages it
    // reports 10 numbers.
    c.upPag->setText("1");
    c.upMin->setText("5");
    EXPECT_EQ(c.upTope->Text(), "5");
    EXPECT_EQ(c.lbEstado->text(), "antes");
    c.upPag->setText("10");
    c.upMin->setText("1");
    EXPECT_EQ(c.lbEstado->text(), "Total de números a imprimir para cabezal seleccionado: 10");
    // Manual tab with step 3: 1, 4, ..., 28 are ten numbers.
    manual();
    c.Text3->setText("3");
    EXPECT_EQ(c.upTope->Text(), "28");
    EXPECT_EQ(c.lbEstado->text(), "Total de números a imprimir para cabezal seleccionado: 10");
}

TEST_F(EditoresPaso2, DesbordamientoSeRegistraYAplicarQuedaApagado) {
    elegirCabeza();
    manual();
    // 99999 pages on the manual tab. Step 30000 would need an end of 1 + 30000 × 99998, which is
    // not taken: the end keeps its old value, Apply goes off, and the next start change logs "6-
    // Overflow".
    c.upPag->setText("99999");
    c.upMin->setText("1");
    ASSERT_TRUE(c.btAplicar->isEnabled());
    const QString fin = c.upTope->Text();
    c.Text3->setText("30000");
    EXPECT_EQ(c.upTope->Text(), fin);
    EXPECT_FALSE(c.btAplicar->isEnabled());
    c.upMin->setText("2");
    EXPECT_EQ(c.upTope->Text(), fin);
    EXPECT_EQ(errorLog("upMin_Change"), "6- Overflow");
    // A text change elsewhere does not bring Apply back while the end is stale.
    c.txAntes->setText("N-");
    EXPECT_FALSE(c.btAplicar->isEnabled());
    // A valid range again.
    c.Text3->setText("3");
    c.upMin->setText("1");
    // Step 3 gives 1 + 3 × 99998 = 299995.
    EXPECT_EQ(c.upTope->Text(), "299995");
    EXPECT_TRUE(c.btAplicar->isEnabled());
}

TEST_F(EditoresPaso2, InicioBorradoUnaEntradaDeErrorYVuelveACero) {
    elegirCabeza();
    c.upMin->setText("5");
    // Clearing the start logs "13- Type mismatch" and resets the start to 0, so the end becomes 0
    // + 10 − 1 = 9.
    c.upMin->setText("");
    EXPECT_EQ(errorLog("upMin_Change"), "13- Type mismatch");
    EXPECT_EQ(c.upMin->Text(), "0");
    EXPECT_EQ(c.upTope->Text(), "9");
}

TEST_F(EditoresPaso2, LineaDeVistaPrevia) {
    elegirCabeza();
    // With the digit count fixed at 3, start 7 is padded to 007 between N- and -A.
    c.chCifras->setChecked(false);
    c.upcifras->setText("3");
    c.txAntes->setText("N-");
    c.txDespues->setText("-A");
    c.upMin->setText("7");
    EXPECT_EQ(c.lbEjemplo->text(), "Vista previa: N-007-A");
    // The fill text takes the place of the zero padding, so 7 becomes ab7.
    c.txReemplazo->setText("ab");
    EXPECT_EQ(c.lbEjemplo->text(), "Vista previa: N-ab7-A");
    // Series A_Z inside [ and ]: Option3[0] puts the series before the number, Option3[1] puts it
    // after, and Option3[2] puts it on both sides.
    c.cboTipo->setCurrentIndex(0);
    c.txSerie1->setText("[");
    c.txSerie2->setText("]");
    EXPECT_EQ(c.lbEjemplo->text(), "Vista previa: N-[A]ab7-A");
    c.Option3[1]->setChecked(true);
    EXPECT_EQ(c.lbEjemplo->text(), "Vista previa: N-ab7[A]-A");
    c.Option3[2]->setChecked(true);
    EXPECT_EQ(c.lbEjemplo->text(), "Vista previa: N-[A]ab7[A]-A");
    // The example gives the head's first and last values, 7 and 7 + 10 − 1 = 16, without the
    // series. The fill is cut to one character for the two-digit end, which gives b16.
    EXPECT_EQ(textos->TextoEjemploCabeza(), "\t (N-ab7-A | N-b16-A) ");
}

TEST_F(EditoresPaso2, TipoDeSerie) {
    estado.mContadorAntes = 5;
    // Type 3 starts the series at "9", resets mContadorAntes and shows btMas.
    c.cboTipo->setCurrentIndex(3);
    EXPECT_EQ(c.txInic->text(), "9");
    EXPECT_EQ(estado.mContadorAntes, 0);
    EXPECT_TRUE(c.txSerie1->isEnabled());
    EXPECT_FALSE(c.btMas->isHidden());
    c.txSerie1->setText("x");
    // Type 4 clears and disables the series boxes, hides btMas and greys the start box's
    // background.
    c.cboTipo->setCurrentIndex(4);
    EXPECT_EQ(c.txInic->text(), "");
    EXPECT_EQ(c.txSerie1->text(), "");
    EXPECT_FALSE(c.txInic->isEnabled());
    EXPECT_FALSE(c.txSalto->isEnabled());
    EXPECT_TRUE(c.btMas->isHidden());
    EXPECT_EQ(c.txInic->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
}

TEST_F(EditoresPaso2, SerieDeLasCabezas) {
    // Each call to CalcularMacro moves the A_Z series on by one and wraps after Z, so the 27th
    // call gives A. Type 3 counts down from 9.
    c.cboTipo->setCurrentIndex(0);
    QStringList s;
    for (int i = 0; i < 28; ++i) {
        s << textos->CalcularMacro();
    }
    EXPECT_EQ(s.first(), "A");
    EXPECT_EQ(s.at(25), "Z");
    EXPECT_EQ(s.at(26), "A");
    EXPECT_EQ(s.at(27), "B");
    c.cboTipo->setCurrentIndex(3);
    EXPECT_EQ(textos->CalcularMacro(), "9");
    EXPECT_EQ(textos->CalcularMacro(), "8");
}

TEST_F(EditoresPaso2, FiltrosDeTeclas) {
    // The digit type keeps only digits. The letter type keeps only letters, including ñ sent as
    // text with an unknown key.
    c.cboTipo->setCurrentIndex(2); // digits
    c.txInic->clear();
    QTest::keyClicks(c.txInic, "a1b2");
    EXPECT_EQ(c.txInic->text(), "12");
    c.cboTipo->setCurrentIndex(0); // letters
    c.txInic->clear();
    QTest::keyClicks(c.txInic, "a1");
    QKeyEvent enie(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ñ"));
    QApplication::sendEvent(c.txInic, &enie);
    QTest::keyClicks(c.txInic, "2");
    EXPECT_EQ(c.txInic->text(), QStringLiteral("añ"));
    // txAntes drops both "," and "/", txReemplazo drops only "/" after its starting "0", and Text3
    // drops "/".
    QTest::keyClicks(c.txAntes, "a,b/c");
    EXPECT_EQ(c.txAntes->text(), "abc");
    QTest::keyClicks(c.txReemplazo, ",/");
    EXPECT_EQ(c.txReemplazo->text(), "0,");
    QTest::keyClicks(c.Text3, "/5");
    EXPECT_EQ(c.Text3->text(), "05");
}

TEST_F(EditoresPaso2, EnterMueveElFoco) {
    c.cboTipo->setCurrentIndex(0);
    struct Paso {
        QWidget* desde;
        QWidget* hasta;
    };
    const Paso pasos[] = {
        {c.txInic, c.txSerie1},   {c.txSerie1, c.txSerie2}, {c.txSerie2, c.txSalto},  {c.txSalto, c.txAntes},
        {c.txAntes, c.txDespues}, {c.txDespues, c.btMas},   {c.txReemplazo, c.Text3}, {c.Text3, c.chCifras},
        {c.chCifras, c.cboTipo},  {c.txPosX, c.txPosY},     {c.txPosY, c.txIncX},     {c.txIncX, c.txIncY},
    };
    // btMas is enabled because a disabled widget cannot take focus, and without that the txDespues
    // step would fail.
    c.btMas->setEnabled(true);
    for (const auto& p : pasos) {
        p.desde->setFocus();
        ASSERT_TRUE(p.desde->hasFocus()) << p.desde->objectName().toStdString();
        QTest::keyClick(p.desde, Qt::Key_Return);
        EXPECT_TRUE(p.hasta->hasFocus()) << p.desde->objectName().toStdString() << " -> "
                                         << (QApplication::focusWidget()
                                                 ? QApplication::focusWidget()->objectName().toStdString()
                                                 : "");
    }
    // Enter in the start box goes on to the fill box.
    c.upMin->setFocus();
    // Enter is sent to the inner text field of upMin, where keystrokes arrive.
    QTest::keyClick(c.upMin->tx(), Qt::Key_Return);
    EXPECT_TRUE(c.txReemplazo->hasFocus());
}

} // namespace
