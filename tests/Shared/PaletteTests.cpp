#include "Shared/Palette.h"
#include "TestSupport/QtPrinters.h"

#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

TEST(PaletteTest, readsHexTextsByTheirTrimmedLength)
{
    const struct
    {
        QString text;
        QColor color;
    } cases[] = {
            {u"#2ECC8F"_s, QColor(0x2E, 0xCC, 0x8F)},
            {u"2ECC8F"_s, QColor(0x2E, 0xCC, 0x8F)},
            {u"  #2ECC8F \n"_s, QColor(0x2E, 0xCC, 0x8F)},
            {u"#2ecc8f"_s, QColor(0x2E, 0xCC, 0x8F)},
            {u"##2ECC8F;"_s, QColor(0x2E, 0xCC, 0x8F)},
            {u"#802ECC8F"_s, QColor(0x2E, 0xCC, 0x8F, 0x80)},
            {u"#002ECC8F"_s, QColor(0x2E, 0xCC, 0x8F, 0)},
            // Any other length is opaque black, whatever the digits.
            {u""_s, QColor(0, 0, 0)},
            {u"#"_s, QColor(0, 0, 0)},
            {u"#FFF"_s, QColor(0, 0, 0)},
            {u"#FFFFFFF"_s, QColor(0, 0, 0)},
            {u"#FFFFFFFFF"_s, QColor(0, 0, 0)},
            // Reading stops at the first character that is not a hexadecimal digit; the length
            // still decides how the digits read so far are taken.
            {u"#12345G"_s, QColor(0x01, 0x23, 0x45)},
            {u"#GGGGGG"_s, QColor(0, 0, 0)},
            {u"#2E CC 8F"_s, QColor(0, 0, 0x2E, 0)},
            {u"0x2ECC8F"_s, QColor(0, 0, 0, 0)},
            // Letters of any script are kept at the ends and count towards the length.
            {u"#2ECC8\u00C5"_s, QColor(0x02, 0xEC, 0xC8)},
    };
    for (const auto &[text, color] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Palette::colorFromHex(text), color);
    }
}

TEST(PaletteTest, onlyTheSurfaceFillAndTextColoursFollowTheAppearance)
{
    const Palette &light = Palette::forScheme(Palette::ColorScheme::light);
    const Palette &dark = Palette::forScheme(Palette::ColorScheme::dark);

    for (const QColor Palette::*fixed :
         {&Palette::brand, &Palette::brandDark, &Palette::warning, &Palette::danger,
          &Palette::indigo, &Palette::blue, &Palette::purple, &Palette::pink, &Palette::orange,
          &Palette::cyan}) {
        EXPECT_EQ(light.*fixed, dark.*fixed);
        EXPECT_EQ((light.*fixed).alpha(), 255);
    }
    for (const Palette *palette : {&light, &dark}) {
        EXPECT_EQ(palette->screenBackground, palette->surface);
        EXPECT_EQ(palette->surface.alpha(), 255);
    }
    // Text must stand out from the surface: dark on light, light on dark.
    EXPECT_LT(light.text.lightness(), light.surface.lightness());
    EXPECT_LT(light.secondaryText.lightness(), light.surface.lightness());
    EXPECT_GT(dark.text.lightness(), dark.surface.lightness());
    EXPECT_GT(dark.secondaryText.lightness(), dark.surface.lightness());
    EXPECT_GT(light.text.alpha(), light.secondaryText.alpha());
    EXPECT_GT(dark.text.alpha(), dark.secondaryText.alpha());
    EXPECT_GT(light.fieldBorder.alpha(), light.fieldFill.alpha());
    EXPECT_GT(dark.fieldBorder.alpha(), dark.fieldFill.alpha());
}

} // namespace
