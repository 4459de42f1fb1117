/*
 * Tests the member table of the QuillEdit interface. MiembrosQuillEdit lists the properties and
 * methods in interface order, with their dispatch ids, kinds and help strings. EventosQuillEdit
 * lists the events separately. BuscarMiembro finds one entry by name.
 */
#include "PruebaQuillEdit.h"
#include "quillfield/MiembrosQuillEdit.h"

using namespace QuillField;

TEST(Miembros, InterfaceOrderHelpStringsAndDispatchIds) {
    const QStringList orden = {"BackColor",
                               "ForeColor",
                               "Enabled",
                               "Font",
                               "Appearance",
                               "BackStyle",
                               "BorderStyle",
                               "Refresh",
                               "Alignment",
                               "Mayusculas",
                               "Text",
                               "Numérico",
                               "SeleccionarEntrar",
                               "Monetario",
                               "Porcentaje",
                               "Caption",
                               "CaptionBackColor",
                               "CaptionFont",
                               "CaptionForeColor",
                               "MaxLength",
                               "Locked",
                               "BorderColor",
                               "BorderWidth",
                               "Shape",
                               "SelText",
                               "SelStart",
                               "SelLength"};
    QStringList nombres;
    QSet<int32_t> ids;
    // The ids go into a set, so a set as large as the list shows that no two members share an id.
    for (const MiembroQuillEdit& m : MiembrosQuillEdit()) {
        nombres.append(QString::fromUtf8(m.nombre));
        ids.insert(m.dispId);
    }
    EXPECT_EQ(nombres, orden);
    EXPECT_EQ(ids.size(), orden.size());
    // Text holds dispatch id 0, the one the dispatch test reads through Invoke(0, ...).
    EXPECT_EQ(BuscarMiembro(QStringLiteral("Text"))->dispId, 0);
    EXPECT_EQ(BuscarMiembro(QStringLiteral("Refresh"))->tipo, TipoMiembro::Metodo);
    // Mayusculas has an empty help string rather than a null pointer; EXPECT_STREQ tells the two
    // apart.
    EXPECT_STREQ(BuscarMiembro(QStringLiteral("Mayusculas"))->ayuda, "");
    // The help text is compared exactly as stored, character for character.
    EXPECT_EQ(QString::fromUtf8(BuscarMiembro(QStringLiteral("Porcentaje"))->ayuda),
              QStringLiteral("Devuelve o establece si el control muestra el sigo de porcentaje al perder el foco"));
    // CaptionBackColor has the same help text as BackColor; STREQ compares the content, not the
    // pointer.
    EXPECT_STREQ(BuscarMiembro(QStringLiteral("CaptionBackColor"))->ayuda,
                 BuscarMiembro(QStringLiteral("BackColor"))->ayuda);
    QStringList eventos;
    // Events come from their own list, apart from the members, which is why GetIDsOfNames does not
    // find KeyPress.
    for (const MiembroQuillEdit& m : EventosQuillEdit()) {
        eventos.append(QString::fromUtf8(m.nombre));
    }
    EXPECT_EQ(eventos, (QStringList{"Change", "Click", "DblClick", "KeyDown", "KeyPress", "KeyUp", "MouseDown",
                                    "MouseMove", "MouseUp"}));
}
