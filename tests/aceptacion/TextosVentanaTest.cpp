#include "aceptacion/Usuario.h"

#include "core/base/INI.h"
#include "core/base/IniFile.h"
#include "core/base/Lenguaje.h"
#include "support/TextosVisibles.h"
#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/McListBox/McListBox.h"
#include "widgets/PictureBox/PictureBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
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

// Every visible text of every step, in each of the four languages, at the stored layout: each fits its
// control, no two text controls overlap, and each comes from the language file in force.
class TextosVentana : public Usuario, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Usuario::SetUp();
        archivo = QString::fromLatin1(GetParam());
        EscribirINI(QStringLiteral("Configuración"), QStringLiteral("Lenguaje"), archivo, RutaConfig());
        reiniciar();
        textos = textosDelArchivo(archivo);
    }

    // A text the user's job gives (field names, record numbers), not the program.
    static bool esDatoDelTrabajo(const TextoVisible& t) {
        static const QRegularExpression numeros(QStringLiteral("^[0-9 .,:/()#-]*$"));
        // The preview's columns after the first are the job's field names.
        const bool campo =
            t.donde.startsWith(QStringLiteral("LWPrevia")) && !t.donde.endsWith(QStringLiteral("header 1"));
        return campo || numeros.match(t.texto).hasMatch() || t.texto == QStringLiteral("...");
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
            EXPECT_TRUE(t.cabe()) << GetParam() << ", " << paso << ": " << t.describir();
            if (!esDatoDelTrabajo(t)) {
                EXPECT_TRUE(nombrado(t.texto))
                    << GetParam() << ", " << paso << ": not in the language file: " << t.describir();
            }
        }
        for (const std::string& par : TextosSuperpuestos(ventana.get())) {
            ADD_FAILURE() << GetParam() << ", " << paso << ": overlapping texts " << par;
        }
    }

    void estadoNombrado(const char* donde) {
        EXPECT_TRUE(nombrado(c().lbEstado->text()))
            << GetParam() << ", " << donde << ": status \"" << c().lbEstado->text().toStdString() << "\"";
    }

    QString archivo;
    std::set<QString> textos;
};

TEST_P(TextosVentana, EveryStepOfANumericJobShowsItsTextsWholeAndInTheLanguage) {
    pulsar(c().Option1[0]);
    medir("step 1");
    escribir(c().upCabezas, "2");
    pulsar(c().chEspecial);
    escribir(c().upPag, "4");
    medir("step 1 filled");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    medir("step 2");
    pulsarPestana(0);
    medir("step 2 automatic");
    pulsar(c().btMas);
    medir("step 2 automatic, more options");
    moverRaton(c().btMas);
    estadoNombrado("btMas");
    pulsar(c().btMas);
    pulsarPestana(1);
    medir("step 2 manual");
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c().lista2, c().lista2->ListCount() - 1));
    medir("step 2 copies");
    pulsar(c().Option4[1]);
    pulsar(c().Command1);
    pulsarPestana(0);
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c().lista2, 0));
    escribir(c().upMin, "1");
    estadoNombrado("upMin");
    pulsar(c().btSeries);
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    medir("step 3");
    for (QPushButton* herramienta : {c().btSel1, c().btDes1, c().btSelPar, c().btSelImpar, c().btSelCada}) {
        pulsar(herramienta);
        estadoNombrado(herramienta->objectName().toLatin1().constData());
        medir("step 3 after a record tool");
    }
    moverRaton(c().fr[3]);
    estadoNombrado("the step panel");
    siguiente();
    ASSERT_EQ(paso(), 4) << mensajes().toStdString();
    medir("step 4");
}

TEST_P(TextosVentana, TheTextTableStepShowsItsTextsWholeAndInTheLanguage) {
    pulsar(c().Option1[0]);
    pulsar(c().Option2[1]);
    escribir(c().upCabezas, "2");
    escribir(c().upPag, "3");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    medir("step 2 text table");
    pulsarCelda(1, 1);
    estadoNombrado("a cell");
}

INSTANTIATE_TEST_SUITE_P(Idiomas, TextosVentana,
                         ::testing::Values("vqzEsp.ini", "vqzIng.ini", "vqzAle.ini", "vqzPor.ini"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(3, 3);
                         });

} // namespace
