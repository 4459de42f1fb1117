#include "support/Usuario.h"

#include "widgets/ListaReporte/ListaReporte.h"
#include "widgets/ctAsitente/ctAsitente.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Counts the paints of one control and keeps the status line each one was painted beside.
class Pinturas : public QObject {
public:
    Pinturas(QWidget* control, const QLabel* estado) : m_estado(estado) { control->installEventFilter(this); }
    QStringList estados;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            estados << m_estado->text();
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    const QLabel* m_estado;
};

class PinturaPrevia : public Usuario {};

// Entering step 3 shows its panel at once, with the list hidden while the records are built; the panel is
// not painted a second time when the fill ends, only the list that appears and the status line.
TEST_F(PinturaPrevia, ThePanelIsPaintedOnceOnEntering) {
    ASSERT_NO_FATAL_FAILURE(hastaPreviaNumerica(2, 3));
    pulsar(c<ctAsitente>("ct")->btAnterior());
    ASSERT_EQ(paso(), 2) << mensajes().toStdString();

    Pinturas herramienta(c<QPushButton>("btSel1"), c<QLabel>("lbEstado"));
    Pinturas lista(c<ListaReporte>("LWPrevia")->viewport(), c<QLabel>("lbEstado"));
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    procesar();

    EXPECT_EQ(herramienta.estados.size(), 1) << herramienta.estados.join(u'|').toStdString();
    ASSERT_FALSE(lista.estados.isEmpty());
    EXPECT_EQ(lista.estados.back(), QStringLiteral("Terminado"));
    EXPECT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 3);
}

// A preview that scrolls both ways: its rows are painted once, with the status line the build ends on,
// however the scroll bars, the focus and the status line change as the page comes up.
TEST_F(PinturaPrevia, TheRowsArePaintedOnceWhenTheBuildEnds) {
    ASSERT_NO_FATAL_FAILURE(hastaSerieNumerica(40, 60));
    Pinturas lista(c<ListaReporte>("LWPrevia")->viewport(), c<QLabel>("lbEstado"));
    siguiente();
    ASSERT_EQ(paso(), 3) << mensajes().toStdString();
    procesar();

    EXPECT_EQ(lista.estados.join(u'|').toStdString(), "Terminado");
    EXPECT_EQ(c<ListaReporte>("LWPrevia")->cantidad(), 60);
    EXPECT_TRUE(c<ListaReporte>("LWPrevia")->hasFocus());
}

} // namespace
