/*
 * Tests the skin that dresses widgets. IconosSkin supplies a picture for each element name that
 * has one. Skin::ApplySkinByName gives a button a style sheet, an icon when there is a picture,
 * and the SkinElemento property. Skin::ApplySkin sets a window's palette. Names match exactly, and
 * unknown names leave the widget as it was. While a SkinGrabado exists, each call with a widget is
 * recorded in order, unknown names included.
 */
#include "platform/Skin.h"
#include "platform/IconosSkin.h"
#include "platform/SkinGrabado.h"

#include <QPushButton>
#include <gtest/gtest.h>

TEST(Skin, EveryElementWithAPictureDrawsSomething) {
    for (const QString& nombre : IconosSkin::nombres()) {
        const QImage img = IconosSkin::imagen(nombre);
        ASSERT_FALSE(img.isNull()) << nombre.toStdString();
        // Counts every pixel with any alpha, so a picture that loads but is transparent, or nearly
        // so, fails the check for more than ten.
        int opacos = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                opacos += qAlpha(img.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(opacos, 10) << nombre.toStdString();
        EXPECT_TRUE(Skin::tieneElemento(nombre));
    }
    // BotonAzul is a skin element without a picture: the next test shows that it gets a style but
    // no icon.
    EXPECT_TRUE(IconosSkin::imagen(QStringLiteral("BotonAzul")).isNull());
}

TEST(Skin, ElementsDressAButtonAndUnknownNamesChangeNothing) {
    struct Caso {
        const char* elemento;
        bool estilo;
        bool icono;
    };
    // "Folder" differs from "folder" only in case and is treated as unknown.
    const Caso casos[] = {
        {"folder", true, true},     {"BotonAzul", true, false}, {"Folder", false, false}, // names match exactly
        {"noexiste", false, false}, {"", false, false},
    };
    for (const Caso& caso : casos) {
        QPushButton boton(QStringLiteral("Todos"));
        boton.resize(120, 26);
        Skin().ApplySkinByName(&boton, QString::fromLatin1(caso.elemento));
        EXPECT_EQ(!boton.styleSheet().isEmpty(), caso.estilo) << caso.elemento;
        EXPECT_EQ(!boton.icon().isNull(), caso.icono) << caso.elemento;
        EXPECT_EQ(boton.text(), QStringLiteral("Todos")) << caso.elemento;
        // The SkinElemento property is set exactly when a style is applied, so it marks the
        // widgets that were dressed.
        EXPECT_EQ(boton.property("SkinElemento").isValid(), caso.estilo) << caso.elemento;
    }
}

TEST(Skin, ANarrowPictureButtonShowsItsPictureOnly) {
    QPushButton boton(QStringLiteral("..."));
    // At 28 pixels wide the button moves its text into the tool tip and shows only the icon; the
    // 120-pixel buttons above keep their text.
    boton.resize(28, 26);
    Skin().ApplySkinByName(&boton, QStringLiteral("folder"));
    EXPECT_TRUE(boton.text().isEmpty());
    EXPECT_EQ(boton.toolTip(), QStringLiteral("..."));
    EXPECT_FALSE(boton.icon().isNull());
}

TEST(Skin, TheWholeSkinGivesTheWindowItsBluesAndKeepsItsFrame) {
    QWidget ventana;
    const Qt::WindowFlags banderas = ventana.windowFlags();
    Skin().ApplySkin(&ventana);
    EXPECT_EQ(ventana.palette().color(QPalette::Highlight), QColor(132, 182, 238));
    // Comparing the flags before and after checks that skinning leaves the window frame alone.
    EXPECT_EQ(ventana.windowFlags(), banderas);
    EXPECT_TRUE(ventana.property("Skin").toBool());
}

TEST(Skin, TheRecordingSeesEveryCallInOrderUntilItGoes) {
    QPushButton a;
    a.setObjectName(QStringLiteral("a"));
    QWidget v;
    v.setObjectName(QStringLiteral("v"));
    {
        SkinGrabado grabado;
        Skin s;
        s.ApplySkin(&v);
        s.ApplySkinByName(&a, QStringLiteral("par"));
        s.ApplySkinByName(&a, QStringLiteral("desconocido"));
        // A null widget is not recorded, so four calls leave three entries.
        s.ApplySkinByName(nullptr, QStringLiteral("par"));
        ASSERT_EQ(grabado.llamadas().size(), 3u);
        EXPECT_EQ(grabado.llamadas()[0].control, QStringLiteral("v"));
        EXPECT_TRUE(grabado.llamadas()[0].elemento.isEmpty());
        EXPECT_EQ(grabado.llamadas()[1].elemento, QStringLiteral("par"));
        EXPECT_EQ(grabado.llamadas()[2].elemento, QStringLiteral("desconocido"));
    }
    // Without a recording the skin still works and nothing is kept.
    Skin().ApplySkinByName(&a, QStringLiteral("impar"));
    // With no recording alive, the call reaches the skin again and marks the button with the
    // element name.
    EXPECT_EQ(a.property("SkinElemento").toString(), QStringLiteral("impar"));
}
