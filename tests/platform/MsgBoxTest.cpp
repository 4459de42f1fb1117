/*
 * Tests message boxes, program end and the screen pointer without real windows. MsgBoxGuion queues
 * answers and records each box it shows. FinProgramaGrabado counts the requests to end the
 * program. The pointer setter maps onto Qt's application override cursor.
 */
#include "platform/MsgBox.h"
#include "platform/FinPrograma.h"
#include "platform/Puntero.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(MsgBox, ScriptRecordsBoxesAndAnswersInOrder) {
    MsgBoxGuion guion;
    guion.responder(vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("\u00BFSeguro?"), vbYesNo | vbQuestion), vbNo);
    // with nothing queued the first button answers
    EXPECT_EQ(MsgBox(QStringLiteral("otra"), vbYesNo), vbYes);
    // With vbCritical alone the only button is OK, so vbOK returns; the explicit title "T"
    // replaces the default "Orvelle" seen in the first box.
    EXPECT_EQ(MsgBox(QStringLiteral("aviso"), vbCritical, QStringLiteral("T")), vbOK);
    ASSERT_EQ(guion.mostrados().size(), 3u);
    EXPECT_EQ(guion.mostrados()[0].titulo, QStringLiteral("Orvelle"));
    EXPECT_EQ(guion.mostrados()[0].estilo, vbYesNo | vbQuestion);
    EXPECT_EQ(guion.mostrados()[2].titulo, QStringLiteral("T"));
}

TEST(MsgBox, FinProgramaRecordedInsteadOfEnding) {
    FinProgramaGrabado fin;
    FinPrograma();
    EXPECT_EQ(fin.llamadas(), 1);
}

TEST(MsgBox, PunteroHourglassIsAnOverrideCursorUntilTheDefaultComesBack) {
    setPunteroPantalla(vbHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Going back to vbDefault removes the override entirely rather than pushing an arrow cursor.
    setPunteroPantalla(vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(PunteroPantalla(), vbDefault);
}
