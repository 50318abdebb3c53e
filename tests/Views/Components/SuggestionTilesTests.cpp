/*
 * Loads small QML scenes into the fixture's view and checks how cards size themselves, how a group
 * places its tiles and how a tile reads to assistive technology. The first tests use SquareAtLeast
 * alone, so its sizing rule is checked apart from any text. Two later tests share one QML source
 * for a group of three tiles, whose long title is passed in at load, so that the same scene serves
 * with long and with short text. Items are looked up by objectName after the load that creates
 * them.
 */
#include "Views/ViewTest.h"

#include "TestSupport/QtPrinters.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using SuggestionTilesTest = ViewTest;

TEST_F(SuggestionTilesTest, aCardIsItsWidthSquareUnlessItsContentNeedsMore)
{
    struct Case
    {
        const char *name;
        // No value means the card's width is never assigned, which is a different case from a
        // width of zero.
        std::optional<qreal> width;
        QSizeF content;
        QSizeF card;
    };
    // The side is the given width, or the content's width without one, and the height grows past
    // it only for taller content. A width of 150 with content 60 by 180 gives 150 by 180; no width
    // with content 60 by 40 gives 60 by 60.
    const Case cases[] {
            {"short content in a 150 column", 150, {60, 90}, {150, 150}},
            {"tall content in a 150 column", 150, {60, 180}, {150, 180}},
            {"no width: the content's own width", std::nullopt, {60, 40}, {60, 60}},
            {"no width, tall content", std::nullopt, {60, 90}, {60, 90}},
    };
    for (const Case &square : cases) {
        SCOPED_TRACE(square.name);
        QVariantMap properties {{u"contentWidth"_s, square.content.width()},
                                {u"contentHeight"_s, square.content.height()}};
        // Left out, cardWidth keeps its default of -1 and the completion handler in the scene
        // skips the assignment, so the card has to size itself from its content.
        if (square.width)
            properties.insert(u"cardWidth"_s, *square.width);
        // The second rectangle is larger than every expected card, so a card that made room for it
        // as well would fail the size check.
        QQuickItem *root = m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                property real contentWidth
                property real contentHeight
                property real cardWidth: -1
                SquareAtLeast {
                    objectName: "card"
                    Component.onCompleted: if (parent.cardWidth >= 0) width = parent.cardWidth
                    Rectangle {
                        objectName: "content"
                        implicitWidth: parent.parent.contentWidth
                        implicitHeight: parent.parent.contentHeight
                    }
                    Rectangle { objectName: "ignored"; x: 7; y: 7; width: 500; height: 500 }
                }
            })",
                                             properties);
        ASSERT_TRUE(root);
        const QQuickItem *card = m_view.find(u"card"_s);
        EXPECT_EQ(card->size(), square.card);
        const QQuickItem *content = m_view.find(u"content"_s);
        // The content declares only an implicit size, so its actual size has to come from the
        // card: in the first case 60 by 90 is stretched to 150 by 150.
        EXPECT_EQ(QRectF(content->position(), content->size()), QRectF({0, 0}, square.card))
                << "the content is offered exactly the card";
        // A further child keeps the geometry it declared; the card neither moves nor resizes it.
        const QQuickItem *ignored = m_view.find(u"ignored"_s);
        EXPECT_EQ(QRectF(ignored->position(), ignored->size()), QRectF(7, 7, 500, 500));
    }
}

TEST_F(SuggestionTilesTest, aSquareWithoutContentHasNoSize)
{
    QQuickItem *square = m_view.loadSource("import Pelfin\nSquareAtLeast {}\n");
    ASSERT_TRUE(square);
    EXPECT_EQ(square->size(), QSizeF(0, 0));
}

// Two columns in 310 points: 150 each, 10 apart.
constexpr auto groupSource = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        id: page
        property string longTitle
        width: 310
        height: group.implicitHeight
        color: Theme.palette.surface
        SuggestionTiles {
            id: group
            width: parent.width
            title: "Ideas for you"
            SuggestionTile {
                objectName: "short-tile"
                icon: "fork.knife"
                iconColor: Theme.palette.orange
                title: "Dining"
                detail: "Set a limit"
                action: "Create budget"
            }
            SuggestionTile {
                objectName: "long-tile"
                icon: "cart.fill"
                title: page.longTitle
                detail: "You spent more on groceries this month than in any of the last six"
                action: "Review groceries and see where the money went this month"
                actionColor: Theme.palette.indigo
            }
            SuggestionTile {
                objectName: "third-tile"
                title: "Savings"
                detail: "Put a little away"
                action: "Start a goal"
            }
        }
    })";

TEST_F(SuggestionTilesTest, tilesTakeTheirColumnsWidthAndGrowOnlyForLongContent)
{
    const QString longTitle
            = u"Groceries are climbing faster than any other category you track this year"_s;
    ASSERT_TRUE(m_view.loadSource(groupSource, {{u"longTitle"_s, longTitle}}, {310, 520}));
    screenshotAll(u"SuggestionTiles"_s);

    const QQuickItem *shortTile = m_view.find(u"short-tile"_s);
    EXPECT_EQ(shortTile->size(), QSizeF(150, 150));
    const QQuickItem *longTile = m_view.find(u"long-tile"_s);
    EXPECT_EQ(longTile->width(), 150);
    EXPECT_GT(longTile->height(), 150);
    // The second tile is one column and one gap to the right: 150 + 10.
    EXPECT_EQ(longTile->x() - shortTile->x(), 160);
    // With two columns the third tile wraps to the next row, below the first.
    EXPECT_GT(m_view.find(u"third-tile"_s)->y(), shortTile->y() + shortTile->height());

    // The search starts at the long tile, not at the window, so that texts of the same name in its
    // neighbours cannot be picked up.
    const QList<QQuickItem *> titles
            = longTile->findChildren<QQuickItem *>(u"suggestion-tile-title"_s);
    ASSERT_EQ(titles.size(), 1);
    // The title stays within two lines, while the action below must run past two without being
    // cut. Such text is what makes this tile taller than its width.
    EXPECT_LE(titles.first()->property("lineCount").toInt(), 2);
    const QList<QQuickItem *> actions
            = longTile->findChildren<QQuickItem *>(u"suggestion-tile-action"_s);
    ASSERT_EQ(actions.size(), 1);
    EXPECT_GT(actions.first()->property("lineCount").toInt(), 2)
            << "the call to action has no line limit of its own";
    EXPECT_FALSE(actions.first()->property("truncated").toBool());
}

TEST_F(SuggestionTilesTest, aTileIsReadAsOneElement)
{
    ASSERT_TRUE(m_view.loadSource(groupSource, {{u"longTitle"_s, u"Groceries"_s}}, {310, 520}));
    // The name joins title, detail and action with commas; the icon adds nothing to it.
    EXPECT_EQ(m_view.accessibleName(u"short-tile"_s), u"Dining, Set a limit, Create budget"_s);
    // Qt's accessibility cache owns the interface, so the test must not delete it.
    QAccessibleInterface *tile
            = QAccessible::queryAccessibleInterface(m_view.find(u"short-tile"_s));
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->childCount(), 0) << "its icon and texts are not read on their own";
}

TEST_F(SuggestionTilesTest, aGroupWithoutTilesShowsItsTitleOverAnEmptyGrid)
{
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        SuggestionTiles { width: 310; title: "Ideas for you" }
    )"));
    EXPECT_EQ(m_view.text(u"suggestion-tiles-title"_s), u"Ideas for you"_s);
    EXPECT_EQ(m_view.find(u"suggestion-tiles-grid"_s)->height(), 0);
}

} // namespace
