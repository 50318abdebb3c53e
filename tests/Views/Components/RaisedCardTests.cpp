/*
 * Renders a RaisedCard on a plain surface and reads single pixels of the screenshot to check its
 * fill, its rounded corners and its clipping, with and without the card's own surface. The sample
 * points depend on the geometry in cardOnSurface, so the two must change together. A last test
 * checks the card's size without rendering.
 */
#include "Shared/AppColorScheme.h"
#include "Views/Components/FrameColours.h"
#include "Views/ViewTest.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using FrameColours::near;
using FrameColours::over;

using RaisedCardTest = ViewTest;

// A 200 × 100 card at (20, 20) holding a block that spills past its right edge.
const QByteArray cardOnSurface = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        property alias drawsCardSurface: card.drawsCardSurface
        width: 400; height: 140
        color: Theme.palette.surface
        RaisedCard {
            id: card
            x: 20; y: 20; width: 200; height: 100
            cornerRadius: 16
            Rectangle { x: 150; y: 40; width: 200; height: 20; color: "#FF00FF" }
        }
    })";

TEST_F(RaisedCardTest, fillsARoundedShapeInEitherAppearanceAndClipsItsContent)
{
    for (const AppColorScheme scheme : {AppColorScheme::light, AppColorScheme::dark}) {
        SCOPED_TRACE(scheme.rawValue().toStdString());
        // The scheme is set before loading, and the palette read below is then the one the card
        // was drawn with.
        useScheme(scheme.rawValue());
        ASSERT_TRUE(m_view.loadSource(cardOnSurface, {}, {400, 140}));
        const QImage frame = m_view.screenshot(u"RaisedCard-"_s + scheme.rawValue());
        const Palette palette = Theme::shared()->palette();

        // (60, 70) is inside the card, left of the block that starts at x = 170. The fill is
        // expected blended over the surface, not as the bare palette colour.
        EXPECT_TRUE(near(frame.pixelColor(60, 70), over(palette.fieldFill, palette.surface)));
        // The corner lies outside the rounding.
        EXPECT_TRUE(near(frame.pixelColor(21, 21), palette.surface));
        // The content shows inside the card and nowhere past its edge.
        EXPECT_EQ(frame.pixelColor(200, 70), QColor(0xFF, 0x00, 0xFF));
        // The block spans x from 170 to 370 and the card ends at 220, so unclipped content would
        // show here.
        EXPECT_TRUE(near(frame.pixelColor(240, 70), palette.surface));
    }
}

TEST_F(RaisedCardTest, withoutItsSurfaceShowsNoFillButStillClips)
{
    useScheme(u"dark");
    ASSERT_TRUE(m_view.loadSource(cardOnSurface, {{u"drawsCardSurface"_s, false}}, {400, 140}));
    const QImage frame = m_view.screenshot(u"RaisedCard-no-surface"_s);
    const Palette palette = Theme::shared()->palette();

    // The point that shows the fill in the test above must now show the bare surface.
    EXPECT_TRUE(near(frame.pixelColor(60, 70), palette.surface));
    EXPECT_TRUE(near(frame.pixelColor(240, 70), palette.surface));
}

TEST_F(RaisedCardTest, takesTheSizeOfItsContent)
{
    QQuickItem *card = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        RaisedCard {
            Rectangle { x: 12; y: 8; width: 100; height: 40 }
        })");
    ASSERT_TRUE(card);
    // The content's offset counts as well as its size: 12 + 100 is 112 and 8 + 40 is 48.
    EXPECT_EQ(card->size(), QSizeF(112, 48));
}

} // namespace
