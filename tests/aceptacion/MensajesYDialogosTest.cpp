// What the window's messages, save dialog and default copy labels look like to the user.
#include "support/Usuario.h"

#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

class MensajesYDialogos : public Usuario {
protected:
    // Relative luminance of an sRGB colour, as contrast ratios are measured.
    static double luminancia(const QColor& c) {
        auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    }
    static double contraste(const QColor& a, const QColor& b) {
        const double la = luminancia(a);
        const double lb = luminancia(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }
};

TEST_F(MensajesYDialogos, DefaultCopyLabelsStandOutFromTheirBoxes) {
    pulsar(c<QRadioButton>("Option1", 0));
    escribir(c<upDown>("upCabezas"), "1");
    pulsar(c<QCheckBox>("chEspecial"));
    escribir(c<upDown>("upPag"), "2");
    siguiente();
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();
    ASSERT_NO_FATAL_FAILURE(pulsarFila(c<McListBox>("lista2"), c<McListBox>("lista2")->ListCount() - 1));
    pulsar(c<QRadioButton>("Option4", 2));
    for (int i = 0; i < 3; ++i) {
        QLineEdit* etiqueta = c<QLineEdit>("Text1", i);
        ASSERT_TRUE(etiqueta->isVisible()) << i;
        if (etiqueta->hasFocus()) {
            continue; // the box being edited shows its text in black
        }
        // The box as painted: its background beside the text, and the colour the label is drawn in.
        const QImage imagen = etiqueta->grab().toImage();
        const QColor fondo = imagen.pixelColor(imagen.width() - 4, imagen.height() / 2);
        const QColor texto = etiqueta->palette().color(QPalette::Text);
        EXPECT_GE(contraste(texto, fondo), 1.6)
            << i << " text " << texto.name().toStdString() << " on " << fondo.name().toStdString();
    }
}

TEST_F(MensajesYDialogos, AMessageIsCentredOnTheWindowThatAsks) {
    // A project file of a kind the program does not know: the folder button refuses it with a message.
    dialogos->elegir(carpeta->escribir("otro.vqz", "[General]\r\nTipo=Otro\r\n"));
    pulsar(c<QRadioButton>("Option1", 1));
    // The window away from the screen's centre, and no longer active: a file dialog has just closed and
    // the window manager has not given the focus back yet.
    ventana->move(0, 0);
    procesar();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    guion.reset(); // the real message box
    QPointer<QWidget> padre;
    QRect caja;
    bool visto = false;
    QTimer cerrar;
    cerrar.setInterval(10);
    QObject::connect(&cerrar, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                visto = true;
                padre = box->parentWidget();
                caja = box->frameGeometry();
                box->done(QMessageBox::Ok);
            }
        }
    });
    cerrar.start();
    QTest::mouseClick(c<QPushButton>("btFolder"), Qt::LeftButton);
    cerrar.stop();
    ASSERT_TRUE(visto);
    EXPECT_EQ(padre, ventana.get());
    const QPoint centro = ventana->frameGeometry().center();
    EXPECT_LE((caja.center() - centro).manhattanLength(), 40)
        << "box at " << caja.center().x() << "," << caja.center().y() << ", window centre " << centro.x() << ","
        << centro.y();
}

TEST_F(MensajesYDialogos, ABareNameInTheSaveDialogTakesTheChosenFiltersExtension) {
    struct Caso {
        int filtro;
        const char* nombre;
        const char* archivo;
        char separador;
    };
    for (const Caso& caso : {Caso{2, "lote", "lote.csv", ','}, Caso{1, "serie", "serie.txt", '\\'}}) {
        SCOPED_TRACE(caso.archivo);
        reiniciar();
        ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(1, 3));
        siguiente();
        ASSERT_EQ(paso(), 4) << mensajes().toStdString();
        dialogos->elegir(carpeta->ruta(QString::fromLatin1(caso.nombre)), caso.filtro);
        pulsar(c<QPushButton>("btExaminar"));
        const QString esperado = carpeta->ruta(QString::fromLatin1(caso.archivo));
        EXPECT_EQ(c<QLineEdit>("txPath")->text(), esperado);
        if (!c<QCheckBox>("Check3")->isChecked()) {
            pulsar(c<QCheckBox>("Check3"));
        }
        guion->responder(vbNo);
        finalizar();
        const QByteArray escrito = leerArchivo(esperado);
        ASSERT_FALSE(escrito.isEmpty()) << mensajes().toStdString();
        EXPECT_TRUE(escrito.contains(caso.separador)) << escrito.toStdString();
        EXPECT_EQ(escrito.contains('\\'), caso.separador == '\\') << escrito.toStdString();
    }
}

} // namespace
