/*
 * Drives a TagTilesSection in a test window against a fake summary service. A test scripts the
 * answer to the summary request, shows the section, and waits for a tile, a figure or a request
 * count before it checks what is drawn. Further loads are brought about by switching the shared
 * app state from inactive to active, so the next answer has to be scripted before that switch.
 * What a click on a tile opens is read back from the shared inspector.
 */
#include "Views/ViewTest.h"

#include "Services/ClientOverFake.h"
#include "Services/TagService.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Tags/TagTotalsScreen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace TagTilesSectionTests {

constexpr auto tilesSummaryPath = "tags/summary/";

// Puts one unused tag in front of the used ones, so tags[0] is the unused tag and tags[n] is
// tag-n. Odd tags have money both ways, even ones only out, and tag-2 alone has an unconverted
// transaction: tilesSummaryOf(2) gives tag-1 80 out and 120.50 in, and tag-2 15 out and 0 in.
nlohmann::json tilesSummaryOf(int usedTags)
{
    nlohmann::json tags = nlohmann::json::array();
    tags.push_back({{"id", "unused"},
                    {"name", "Unused"},
                    {"transactionCount", 0},
                    {"totalOut", "0"},
                    {"totalIn", "0"},
                    {"unconvertedCount", 0}});
    for (int index = 1; index <= usedTags; ++index)
        tags.push_back({{"id", "tag-" + std::to_string(index)},
                        {"name", index == 1 ? "<b>Trips</b>" : "Tag " + std::to_string(index)},
                        {"transactionCount", index},
                        {"totalOut", index % 2 ? "80" : "15"},
                        {"totalIn", index % 2 ? "120.50" : "0"},
                        {"unconvertedCount", index == 2 ? 1 : 0}});
    return {{"currency", "AUD"}, {"tags", tags}};
}

class TagTilesSectionTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The shared objects are put in place before show() loads the view, and the fixture keeps
        // the same pointers, so a test can switch the app state and read the inspector directly.
        TransactionInspector::setShared(m_inspector);
        MacAppState::setShared(m_appState);
        // The lambda captures the dependencies by value, so it keeps the service alive for as long
        // as it is installed.
        ScreenWiring<TagTotalsScreen>::install(
                [dependencies = TagSummaryViewModel::Dependencies {
                         .service = std::make_shared<TagService>(m_server.client())}] {
                    return dependencies;
                });
    }

    void TearDown() override
    {
        // m_view is inherited, and C++ destroys this class's members before the base's: the view
        // has to go here, while the server, inspector and app state it works with still exist.
        m_view.clear();
        ViewTest::TearDown();
    }

    // Null when the QML fails to load. The section is given a width but no height, so the height
    // the tests read is its own.
    QQuickItem *show()
    {
        QQuickItem *root = m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Rectangle {
                anchors.fill: parent
                color: Theme.palette.screenBackground
                TagTilesSection { objectName: "section"; y: 16; width: parent.width }
            })",
                                             {}, QSize(760, 260));
        return root ? m_view.find(u"section"_s) : nullptr;
    }

    int summaryRequests() const { return m_server.fake.requestCount("GET", tilesSummaryPath); }

    ClientOverFake m_server;
    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
    std::shared_ptr<MacAppState> m_appState = std::make_shared<MacAppState>();
};

TEST_F(TagTilesSectionTest, NineUsedTagsGiveTheFirstEightTilesAndATileOpensItsTag)
{
    // Tag-9 has the highest transaction count of the nine, yet it is the one left out: the tiles
    // follow the order of the answer, not the counts. The unused tag comes first in the answer and
    // takes none of the eight places.
    m_server.fake.script("GET", tilesSummaryPath, Fake::Answer::json(tilesSummaryOf(9)));
    ASSERT_TRUE(show());
    ASSERT_TRUE(m_view.waitFor(u"tag-tile-tag-8"_s));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"tag-tile-tag-9"_s));
    EXPECT_FALSE(m_view.isShown(u"tag-tile-unused"_s));
    EXPECT_TRUE(m_view.isShown(u"tag-tiles"_s));
    screenshotAll(u"tag-tiles"_s);

    m_view.click(u"tag-tile-tag-1"_s);
    ASSERT_TRUE(m_inspector->tag());
    EXPECT_EQ(m_inspector->tag()->name, u"<b>Trips</b>"_s);
    EXPECT_EQ(m_inspector->tagSurface(), TagSurface::home);
}

TEST_F(TagTilesSectionTest, WithoutAUsedTagNothingShowsYetActivatingTheAppReloads)
{
    m_server.fake.script("GET", tilesSummaryPath, Fake::Answer::json(tilesSummaryOf(0)));
    m_appState->setActive(true);
    QQuickItem *section = show();
    ASSERT_TRUE(section);
    // A height of 0 proves nothing before the service has been asked, so the check waits for the
    // request first.
    ASSERT_TRUE(runUntil([&] { return summaryRequests() == 1; }));
    m_view.settle();
    EXPECT_EQ(section->height(), 0);

    // Going inactive first makes the next setActive(true) a real change. The new answer is
    // scripted in between, so that the second request finds it.
    m_appState->setActive(false);
    m_server.fake.script("GET", tilesSummaryPath, Fake::Answer::json(tilesSummaryOf(1)));
    m_appState->setActive(true);
    ASSERT_TRUE(m_view.waitFor(u"tag-tile-tag-1"_s));
    EXPECT_EQ(summaryRequests(), 2);
    m_view.settle();
    EXPECT_GT(section->height(), 0);
}

TEST_F(TagTilesSectionTest, AFailedReloadKeepsTheTiles)
{
    m_server.fake.script("GET", tilesSummaryPath, Fake::Answer::json(tilesSummaryOf(2)));
    ASSERT_TRUE(show());
    ASSERT_TRUE(m_view.waitFor(u"tag-tile-tag-2"_s));
    m_server.fake.script("GET", tilesSummaryPath, Fake::Answer::json({}, 500));
    m_appState->setActive(false);
    m_appState->setActive(true);
    // The tiles are expected to stay as they are, so there is no new item to wait for; the request
    // count shows that the reload took place.
    ASSERT_TRUE(runUntil([&] { return summaryRequests() == 2; }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"tag-tile-tag-2"_s));
}

// A tile's figures as they stand, the hidden ones left out.
QList<QQuickItem *> shownFiguresOf(QQuickItem *card)
{
    QList<QQuickItem *> figures;
    // Walks the visual children breadth first, starting with the card itself. isVisible() is also
    // false for an item whose parent is hidden, so figures in a hidden group are left out too.
    QList<QQuickItem *> pending {card};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (item->objectName() == u"tag-tile-figure"_s && item->isVisible())
            figures.append(item);
        pending.append(item->childItems());
    }
    return figures;
}

QStringList textsOf(const QList<QQuickItem *> &figures)
{
    QStringList texts;
    for (const QQuickItem *figure : figures)
        texts.append(figure->property("text").toString());
    return texts;
}

// A reload makes a tile's figures anew: each still stands on its own line, none drawn over
// another, whether a line comes, goes or only changes its figure.
TEST_F(TagTilesSectionTest, AReloadKeepsEachOfATilesFiguresOnItsOwnLine)
{
    m_server.fake.script("GET", tilesSummaryPath, Fake::Answer::json(tilesSummaryOf(2)));
    ASSERT_TRUE(show());
    ASSERT_TRUE(m_view.waitFor(u"tag-tile-tag-2"_s));
    nlohmann::json changed = tilesSummaryOf(2);
    // Tag-1 changes a figure and gains an unconverted transaction, while tag-2 gets money in and
    // loses its unconverted one. The second pass takes all of this back, so both tiles are checked
    // in both directions.
    changed["tags"][1]["totalOut"] = "55.96";
    changed["tags"][1]["unconvertedCount"] = 1;
    changed["tags"][2]["totalIn"] = "12.00";
    changed["tags"][2]["unconvertedCount"] = 0;
    const auto firstTileTexts = [&] {
        QQuickItem *card = m_view.find(u"tag-tile-tag-1"_s);
        // A tile that is not there at the moment reads as an empty list.
        return card ? textsOf(shownFiguresOf(card)) : QStringList();
    };
    for (const nlohmann::json &answer : {changed, tilesSummaryOf(2)}) {
        m_server.fake.script("GET", tilesSummaryPath, Fake::Answer::json(answer));
        // Read before the activation, as the wait below needs the old texts to compare with. Tag-1
        // differs between the two answers, so its texts change in both passes.
        const QStringList before = firstTileTexts();
        m_appState->setActive(false);
        m_appState->setActive(true);
        // The request reaching the service is not yet its answer on screen: wait for the
        // figures themselves, or the check below could run between the answer and its layout.
        ASSERT_TRUE(runUntil([&] { return firstTileTexts() != before; }));
        // The figures the reload replaced go, as the window's event loop would have them go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_view.settle();
        for (const QString &tile : {u"tag-tile-tag-1"_s, u"tag-tile-tag-2"_s}) {
            SCOPED_TRACE(tile.toStdString());
            QQuickItem *card = m_view.find(tile);
            ASSERT_TRUE(card);
            const QList<QQuickItem *> figures = shownFiguresOf(card);
            // With fewer than two figures the loops below would compare nothing and pass.
            ASSERT_GE(figures.size(), 2);
            for (qsizetype at = 0; at < figures.size(); ++at) {
                const QRectF rect = figures.at(at)->mapRectToItem(
                        card, QRectF(QPointF(), figures.at(at)->size()));
                // Starting at at + 1 takes each pair once: three figures give 0-1, 0-2 and 1-2.
                // Both rectangles are mapped to the card, as figures may have different parents,
                // and lines that merely share an edge do not count as intersecting.
                for (qsizetype other = at + 1; other < figures.size(); ++other)
                    EXPECT_FALSE(rect.intersects(figures.at(other)->mapRectToItem(
                            card, QRectF(QPointF(), figures.at(other)->size()))))
                            << figures.at(at)->property("text").toString().toStdString() << " over "
                            << figures.at(other)->property("text").toString().toStdString();
            }
        }
        EXPECT_EQ(m_view.unreadableTexts(), QStringList());
    }
    screenshotAll(u"tag-tiles-reloaded"_s);
}

} // namespace TagTilesSectionTests
