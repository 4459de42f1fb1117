#include "support/Usuario.h"

#include "widgets/McListBox/McListBox.h"
#include "widgets/ctAsitente/ctAsitente.h"
#include "widgets/upDown/upDown.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

using RuntimeErrors = Usuario;

// A project of two heads whose first field name is longer than a list row can hold.
QByteArray proyectoNombreLargo() {
    return "[General]\r\nTipo=Numerico\r\nCabezas=2\r\nPaginas=3\r\n[0]\r\nNombre=" + QByteArray(40000, 'a') +
           "\r\nMin=1\r\nMax=3\r\nCifras=1\r\n[1]\r\nNombre=Ciudad\r\nMin=4\r\nMax=6\r\nCifras=1\r\n";
}

TEST_F(RuntimeErrors, ANameTheListRefusesIsSkippedAndTheOthersStay) {
    const QString ruta = carpeta->escribir("largo.vqz", proyectoNombreLargo());
    pulsar(c<QRadioButton>("Option1", 1));
    dialogos->elegir(ruta);
    // The field list refuses the long name: the handler skips it and goes on with the next one.
    pulsar(c<QPushButton>("btFolder"));
    EXPECT_FALSE(fin->terminado()) << mensajes().toStdString();
    ASSERT_EQ(c<McListBox>("lista")->ListCount(), 1);
    EXPECT_EQ(c<McListBox>("lista")->List(0), "Ciudad");
    EXPECT_EQ(c<upDown>("upCabezas")->Text(), "2");
    EXPECT_TRUE(c<ctAsitente>("ct")->btSiguienteEnabled());
}

} // namespace
