/*
 * Checks a TagsInsightsCard in a test window against a fake summary service: when it takes no
 * room, when it shows a message, rows or a failure, and what a click on a row opens. Each test
 * scripts an answer before the step that requests it, which is the first show, a raised stale
 * count or the retry button. It then waits for an item or a request and lets the view settle
 * before checking, and finds an opened tag in the inspector that fixture and view share.
 */
#include "Views/ViewTest.h"

#include "Models/TransactionChanges.h"
#include "Services/ClientOverFake.h"
#include "Services/TagService.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Tags/TagTotalsScreen.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace TagsInsightsCardTests {

constexpr auto summaryPath = "tags/summary/";

// Used tags come first and unused ones after them, so tags[0] is tag-1. summaryOf(12, 1) counts 1
// to 12 transactions for the first twelve tags and 0 for tag-13. Unused tags carry the same totals
// as used ones, so only the count tells them apart.
nlohmann::json summaryOf(int usedTags, int unusedTags = 0)
{
    // Made an array explicitly, because with no tags the loop adds nothing and a plain json value
    // would be sent as null instead of an empty list.
    nlohmann::json tags = nlohmann::json::array();
    for (int index = 1; index <= usedTags + unusedTags; ++index)
        tags.push_back({{"id", "tag-" + std::to_string(index)},
                        {"name", index == 1 ? "<b>Trips</b>" : "Tag " + std::to_string(index)},
                        {"transactionCount", index <= usedTags ? index : 0},
                        {"totalOut", "-120.50"},
                        {"totalIn", "80"},
                        {"unconvertedCount", 0}});
    return {{"currency", "AUD"}, {"tags", tags}};
}

class TagsInsightsCardTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        TransactionInspector::setShared(m_inspector);
        ScreenWiring<TagTotalsScreen>::install(
                [dependencies = TagSummaryViewModel::Dependencies {
                         .service = std::make_shared<TagService>(m_server.client())}] {
                    return dependencies;
                });
    }

    void TearDown() override
    {
        // The inherited view would otherwise outlive the server and inspector, which are destroyed
        // with this class before the base.
        m_view.clear();
        ViewTest::TearDown();
    }

    QQuickItem *show()
    {
        QQuickItem *card = m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Rectangle {
                anchors.fill: parent
                color: Theme.palette.screenBackground
                TagsInsightsCard { objectName: "card"; y: 16; width: parent.width }
            })",
                                             {}, QSize(640, 1100));
        return card ? m_view.find(u"card"_s) : nullptr;
    }

    // Counts the item itself and then everything below it, so a card whose twelve rows are parted
    // by visible dividers gives 11. A hidden divider adds 0, but its children are still searched.
    // The item must not be null.
    static int visibleDividersIn(QQuickItem *item)
    {
        int count = item->objectName() == u"tags-card-divider"_s && item->isVisible() ? 1 : 0;
        for (QQuickItem *child : item->childItems())
            count += visibleDividersIn(child);
        return count;
    }

    ClientOverFake m_server;
    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
};

TEST_F(TagsInsightsCardTest, AUserWithoutTagsSeesNothingUntilAnAnswerListsOne)
{
    m_server.fake.script("GET", summaryPath, Fake::Answer::json(summaryOf(0)));
    QQuickItem *card = show();
    ASSERT_TRUE(card);
    // The card is at height 0 before any answer too, so the check has to wait until the request
    // has been made.
    ASSERT_TRUE(runUntil([&] { return m_server.fake.requestCount("GET", summaryPath) == 1; }));
    m_view.settle();
    EXPECT_EQ(card->height(), 0);
    EXPECT_FALSE(m_view.isShown(u"tags-card"_s));

    // Two tags without transactions: the user now has tags, so the card appears, but with a
    // message in place of rows.
    m_server.fake.script("GET", summaryPath, Fake::Answer::json(summaryOf(0, 2)));
    const auto changes = TransactionChanges::shared();
    // The count lives in a shared object that may already hold some value. Adding one to what is
    // there makes it a change in any case, and that change brings the reload.
    changes->setTagTotalsStaleCount(changes->tagTotalsStaleCount() + 1);
    ASSERT_TRUE(m_view.waitFor(u"tags-card-empty"_s));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"tags-card-empty"_s), u"No tagged transactions this month."_s);
    screenshotAll(u"tags-insights-card-empty"_s);
}

TEST_F(TagsInsightsCardTest, TwelveRowsHaveElevenDividersAndARowOpensItsTag)
{
    m_server.fake.script("GET", summaryPath, Fake::Answer::json(summaryOf(12, 1)));
    ASSERT_TRUE(show());
    ASSERT_TRUE(m_view.waitFor(u"tags-card-row-tag-12"_s));
    m_view.settle();
    // Dividers stand between rows only, one fewer than the twelve used tags; the thirteenth tag
    // gets neither a row nor a divider.
    EXPECT_EQ(visibleDividersIn(m_view.find(u"card"_s)), 11);
    EXPECT_FALSE(m_view.isShown(u"tags-card-row-tag-13"_s)) << "a tag unused in the period";
    screenshotAll(u"tags-insights-card"_s);

    m_view.click(u"tags-card-row-tag-1"_s);
    ASSERT_TRUE(m_inspector->tag());
    EXPECT_EQ(m_inspector->tag()->id, u"tag-1"_s);
    EXPECT_EQ(m_inspector->tag()->name, u"<b>Trips</b>"_s);
    EXPECT_EQ(m_inspector->tagSurface(), TagSurface::insights);
}

TEST_F(TagsInsightsCardTest, OnlyMoneyThatCameInIsDrawnAsGoodNews)
{
    nlohmann::json summary = summaryOf(3);
    // Tag-1 keeps its 80 in, tag-2 gets a zero written with decimals and tag-3 a text that is no
    // number. Only the first may take the brand colour.
    summary["tags"][1]["totalIn"] = "0.00";
    summary["tags"][2]["totalIn"] = "not a figure";
    m_server.fake.script("GET", summaryPath, Fake::Answer::json(summary));
    ASSERT_TRUE(show());
    ASSERT_TRUE(m_view.waitFor(u"tags-card-row-tag-3"_s));
    m_view.settle();
    const Palette &palette = Theme::shared()->palette();
    // Follows the found item without a null check, so it may only be called once the rows exist;
    // the wait for the last row above sees to that.
    const auto inColour = [&](const QString &id) {
        return m_view.find(u"tags-card-row-in-"_s + id)->property("color").value<QColor>();
    };
    EXPECT_EQ(inColour(u"tag-1"_s), palette.brand) << "$80.00 in";
    EXPECT_EQ(m_view.text(u"tags-card-row-in-tag-2"_s), u"In $0.00"_s);
    EXPECT_EQ(inColour(u"tag-2"_s), palette.secondaryText) << "nothing in";
    EXPECT_EQ(inColour(u"tag-3"_s), palette.secondaryText) << "an unreadable total shows as 0";
}

TEST_F(TagsInsightsCardTest, AFirstLoadThatFailsIsToldInPlaceOfTheCardUntilTryAgainBringsIt)
{
    m_server.fake.script("GET", summaryPath, Fake::Answer::json({}, 500));
    QQuickItem *card = show();
    ASSERT_TRUE(card);
    ASSERT_TRUE(m_view.waitFor(u"tags-insights-error"_s));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"tags-card"_s));
    EXPECT_GT(card->height(), 0) << "the failure takes its room";
    screenshotAll(u"tags-insights-card-error"_s);

    // The good answer has to be in place before the click, since the click sends the request.
    m_server.fake.script("GET", summaryPath, Fake::Answer::json(summaryOf(1)));
    m_view.click(u"tags-insights-error-retry"_s);
    ASSERT_TRUE(m_view.waitFor(u"tags-card-row-tag-1"_s));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"tags-insights-error"_s));
}

} // namespace TagsInsightsCardTests
