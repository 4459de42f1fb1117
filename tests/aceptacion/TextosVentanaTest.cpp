#include "support/Usuario.h"

#include "core/base/INI.h"
#include "core/base/IniFile.h"
#include "core/base/Lenguaje.h"
#include "support/TextosVisibles.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace {

// The texts a language file gives, as shown (mnemonic marks removed).
std::set<QString> textosDelArchivo(const QString& archivo) {
    IniFile ini(RutaLenguaje(archivo));
    ini.cargar();
    std::set<QString> textos;
    for (const QString& seccion : {QStringLiteral("Strings"), QStringLiteral("MsgBox")}) {
        for (const QString& clave : ini.claves(seccion)) {
            QString v = ini.valor(seccion, clave).value_or(QString());
            textos.insert(v.remove(u'&').trimmed());
        }
    }
    return textos;
}

// Measures every visible text of the window: each fits its control, no two text controls overlap, no
// frame line runs through one, and each comes from the language file in force.
class MedidorTextos : public Usuario {
protected:
    // Starts a new run in the language of `nuevo`.
    void abrirEn(const char* nuevo) {
        usarIdioma(nuevo);
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), archivo, RutaConfig());
        reiniciar();
    }
    // The language file the texts are checked against from now on.
    void usarIdioma(const char* nuevo) {
        idioma = nuevo;
        archivo = QString::fromLatin1(nuevo);
        textos = textosDelArchivo(archivo);
    }

    // A text the user's job gives (field names, record numbers), not the program.
    static bool esDatoDelTrabajo(const TextoVisible& t) {
        static const QRegularExpression numeros(QStringLiteral("^[0-9 .,:/()#-]*$"));
        // The preview's columns after the first are the job's field names.
        const bool campo =
            t.donde.startsWith(QStringLiteral("LWPrevia")) && !t.donde.endsWith(QStringLiteral("header 1"));
        // A combo box shows one of its entries, or the design's placeholder: the user's choice.
        const bool eleccion = qobject_cast<QComboBox*>(t.control) != nullptr;
        return campo || eleccion || numeros.match(t.texto).hasMatch() || t.texto == QStringLiteral("...");
    }

    bool nombrado(const QString& texto) const {
        const QString t = QString(texto).remove(u'&').trimmed();
        if (textos.count(t)) {
            return true;
        }
        // A status text joins the file's text and a number ("Total ...: 8").
        for (const QString& v : textos) {
            if (v.size() >= 4 && t.startsWith(v)) {
                return true;
            }
        }
        return false;
    }

    void medir(const char* paso) {
        for (const TextoVisible& t : TextosVisibles(ventana.get())) {
            EXPECT_TRUE(t.cabe()) << idioma << ", " << paso << ": " << t.describir();
            if (!esDatoDelTrabajo(t)) {
                EXPECT_TRUE(nombrado(t.texto))
                    << idioma << ", " << paso << ": not in the language file: " << t.describir();
            }
        }
        for (const std::string& par : TextosSuperpuestos(ventana.get())) {
            ADD_FAILURE() << idioma << ", " << paso << ": overlapping texts " << par;
        }
        for (const std::string& falla : MarcosCruzados(ventana.get())) {
            ADD_FAILURE() << idioma << ", " << paso << ": " << falla;
        }
    }

    void estadoNombrado(const char* donde) {
        EXPECT_TRUE(nombrado(c<QLabel>("lbEstado")->text()))
            << idioma << ", " << donde << ": status \"" << c<QLabel>("lbEstado")->text().toStdString() << "\"";
    }

    const char* idioma = "";
    QString archivo;
    std::set<QString> textos;
};

// Every visible text of every step, in each of the four languages, at the stored layout.
class TextosVentana : public MedidorTextos, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MedidorTextos::SetUp();
        abrirEn(GetParam());
    }
};

TEST_P(TextosVentana, EveryStepOfANumericJobShowsItsTextsWholeAndInTheLanguage) {
    pulsar(c<QRadioButton>("Option1", 0));
    medir("step 1");
    escribir(c<upDown>("upCabezas"), "2");
    pulsar(c<QCheckBox>("chEspecial"));
    escribir(c<upDown>("upPag"), "4");
    medir("step 1 filled");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    medir("step 2");
    pulsarPestana(0);
    medir("step 2 automatic");
    pulsar(c<QPushButton>("btMas"));
    medir("step 2 automatic, more options");
    moverRaton(c<QPushButton>("btMas"));
    estadoNombrado("btMas");
    pulsar(c<QPushButton>("btMas"));
    pulsarPestana(1);
    medir("step 2 manual");
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), c<McListBox>("lista2")->ListCount() - 1));
    medir("step 2 copies");
    pulsar(c<QRadioButton>("Option4", 1));
    pulsar(c<QPushButton>("Command1"));
    pulsarPestana(0);
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), 0));
    escribir(c<upDown>("upMin"), "1");
    estadoNombrado("upMin");
    pulsar(c<QPushButton>("btSeries"));
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    medir("step 3");
    for (QPushButton* herramienta : {c<QPushButton>("btSel1"), c<QPushButton>("btDes1"), c<QPushButton>("btSelPar"),
                                     c<QPushButton>("btSelImpar"), c<QPushButton>("btSelCada")}) {
        pulsar(herramienta);
        estadoNombrado(herramienta->objectName().toLatin1().constData());
        medir("step 3 after a record tool");
    }
    moverRaton(c<PictureBox>("fr", 3));
    estadoNombrado("the step panel");
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    medir("step 4");
}

TEST_P(TextosVentana, TheTextTableStepShowsItsTextsWholeAndInTheLanguage) {
    pulsar(c<QRadioButton>("Option1", 0));
    pulsar(c<QRadioButton>("Option2", 1));
    escribir(c<upDown>("upCabezas"), "2");
    escribir(c<upDown>("upPag"), "3");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    medir("step 2 text table");
    pulsarCelda(1, 1);
    estadoNombrado("a cell");
}

TEST_P(TextosVentana, HintsOfTheDestinationButtonsAndIntervalBoxesDescribeTheirOwnControl) {
    // Words that tell the two destination buttons apart (choosing the file, opening its folder) and the
    // two interval boxes (records checked, records left out between runs).
    const struct {
        const char* archivo;
        const char* eligeArchivo;
        const char* abreCarpeta;
        const char* marcados;
        const char* sinMarcar;
    } palabras[] = {
        {"vqzEsp.ini", "archivo", "carpeta", "a marcar", "sin marcar"},
        {"vqzIng.ini", "file", "folder", "to check", "unchecked"},
        {"vqzAle.ini", "Zieldatei", "Zielordner", "zu markierenden", "nicht markiert"},
        {"vqzPor.ini", "arquivo", "pasta", "a marcar", "sem marcar"},
    };
    const auto p = std::find_if(std::begin(palabras), std::end(palabras),
                                [&](const auto& x) { return archivo == QLatin1String(x.archivo); });
    ASSERT_NE(p, std::end(palabras));
    hastaPreviaNumerica(1, 2);
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    const auto pista = [&](QWidget* control) {
        moverRaton(control);
        return c<QLabel>("lbEstado")->text();
    };
    const QString cada = pista(c<QLineEdit>("txCada"));
    const QString cada1 = pista(c<QLineEdit>("txCada1"));
    EXPECT_TRUE(cada.contains(QString::fromUtf8(p->marcados))) << cada.toStdString();
    EXPECT_FALSE(cada.contains(QString::fromUtf8(p->sinMarcar))) << cada.toStdString();
    EXPECT_TRUE(cada1.contains(QString::fromUtf8(p->sinMarcar))) << cada1.toStdString();
    siguiente();
    ASSERT_EQ(paso(), 4);
    const QString examinar = pista(c<QPushButton>("btExaminar"));
    const QString carpetaPista = pista(c<QPushButton>("btCarpeta"));
    EXPECT_TRUE(examinar.contains(QString::fromUtf8(p->eligeArchivo))) << examinar.toStdString();
    EXPECT_FALSE(examinar.contains(QString::fromUtf8(p->abreCarpeta))) << examinar.toStdString();
    EXPECT_TRUE(carpetaPista.contains(QString::fromUtf8(p->abreCarpeta))) << carpetaPista.toStdString();
    // A screen reader names the buttons by what they do, as the status line does.
    for (QWidget* boton :
         {static_cast<QWidget*>(c<QPushButton>("btExaminar")), static_cast<QWidget*>(c<QPushButton>("btCarpeta"))}) {
        const QString nombre = boton->accessibleName();
        EXPECT_TRUE(nombre.isEmpty() || nombre == pista(boton)) << nombre.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextosVentana,
                         ::testing::Values("vqzEsp.ini", "vqzIng.ini", "vqzAle.ini", "vqzPor.ini"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(3, 3);
                         });

// A language chosen from the menu that applies at once, at each step: nothing of the old one stays.
using LanguageSwitch = MedidorTextos;

TEST_F(LanguageSwitch, AnImmediateSwitchRedrawsEveryVisibleText) {
    abrirEn("vqzEsp.ini");
    const auto cambiar = [this](const char* nuevo) {
        usarIdioma(nuevo);
        (archivo == QStringLiteral("vqzAle.ini") ? c<QAction>("mnuAle") : c<QAction>("mnuPor"))->trigger();
        procesar();
    };
    hastaPreviaNumerica(2, 4);
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    cambiar("vqzAle.ini");
    medir("step 3");
    estadoNombrado("step 3");
    pulsar(c<ctAsitente>("ct")->btAnterior());
    ASSERT_EQ(paso(), 2);
    pulsarPestana(1);
    cambiar("vqzPor.ini");
    medir("step 2 manual");
    estadoNombrado("step 2 manual");
    pulsarPestana(0);
    medir("step 2 automatic");
    siguiente();
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    cambiar("vqzAle.ini");
    medir("step 4");
    estadoNombrado("step 4");
}

// Language switches by the menu, as a user tries them one after another: Spanish (its restart declined),
// then German, then Portuguese. What the window then draws must be what a run started in Portuguese draws.
class RedibujoIdioma : public MedidorTextos {
protected:
    void cambiarTresVeces() {
        guion->responder(vbNo);
        c<QAction>("mnuEsp")->trigger();
        procesar();
        c<QAction>("mnuAle")->trigger();
        procesar();
        c<QAction>("mnuPor")->trigger();
        procesar();
    }
    // A one-head numeric job at step 2, numbered by the series button.
    void hastaPaso2() { hastaSerieNumerica(1, 2); }
    // What a panel draws itself (its captioned frame), without the controls it holds.
    QImage dibujo(const char* panel) { return c<PictureBox>(QString::fromLatin1(panel))->imagen(); }
    QStringList titulosRecientes() {
        const QHeaderView* cabecera = c<ListaReporte>("ListView1")->horizontalHeader();
        QStringList t;
        for (int i = 0; i < cabecera->count(); ++i) {
            if (!cabecera->isSectionHidden(i)) {
                t << cabecera->model()->headerData(i, Qt::Horizontal).toString();
            }
        }
        return t;
    }
};

TEST_F(RedibujoIdioma, SwitchesAtStepTwoRedrawStepFoursFramesAndTitles) {
    abrirEn("vqzEsp.ini");
    ASSERT_NO_FATAL_FAILURE(hastaPaso2());
    cambiarTresVeces();
    siguiente();
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    const QImage comentario = dibujo("Picture1");
    const QImage destino = dibujo("Frame15");
    const QImage recientes = dibujo("Picture7");
    const QStringList titulos = titulosRecientes();

    abrirEn("vqzPor.ini");
    ASSERT_NO_FATAL_FAILURE(hastaPaso2());
    siguiente();
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    EXPECT_TRUE(comentario == dibujo("Picture1")) << "the comment frame's caption";
    EXPECT_TRUE(destino == dibujo("Frame15")) << "the destination frame's caption";
    EXPECT_TRUE(recientes == dibujo("Picture7")) << "the recent files frame's caption";
    ASSERT_EQ(titulosRecientes().value(0), QString::fromUtf8("Posição"));
    EXPECT_EQ(titulos, titulosRecientes());
}

TEST_F(RedibujoIdioma, SwitchesRedrawTheKindFrameEnabledOrNot) {
    // The kind frame is greyed while an existing project is the source, and drawn again when it is not.
    for (const int origen : {1, 0}) {
        SCOPED_TRACE(origen == 1 ? "existing project" : "new job");
        abrirEn("vqzEsp.ini");
        pulsar(c<QRadioButton>("Option1", 0));
        pulsar(c<QRadioButton>("Option1", 1));
        cambiarTresVeces();
        if (origen == 0) {
            pulsar(c<QRadioButton>("Option1", 0));
        }
        const QImage cambiado = dibujo("Frame4");

        abrirEn("vqzPor.ini");
        pulsar(c<QRadioButton>("Option1", 0));
        pulsar(c<QRadioButton>("Option1", 1));
        if (origen == 0) {
            pulsar(c<QRadioButton>("Option1", 0));
        }
        EXPECT_TRUE(cambiado == dibujo("Frame4"));
    }
}

} // namespace
