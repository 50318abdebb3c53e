/*
 * Shows the screens around transaction tags on a fake server: the detail of one tag, the section
 * and picker that put tags on a transaction, and the line of chips in a row. The helpers build the
 * server's JSON; the fixture installs shared models and services before any QML is loaded, because
 * the views reach them by themselves. A test scripts its answers, shows a view and waits for named
 * items to appear. The tests of the line need no server and pass a transaction in directly.
 */
#include "Views/ViewTest.h"

#include "Models/TransactionChanges.h"
#include "Platform/Decoder.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/TagService.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Tags/TagDetailScreen.h"
#include "ViewModels/Tags/TransactionTagsScreen.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace TagScreensViewTests {

constexpr auto screensSummaryPath = "tags/summary/";
constexpr auto screensTransactionsPath = "bank/transactions/";
constexpr auto screensTagsPath = "tags/";

// One transaction as the server sends it, dated today and tagged Trips. The type also sets
// isIncome, so debit and credit give one row of each direction. The id t1 gets a merchant name
// with markup in it, to show whether names are drawn as plain text; any other id gets an ordinary
// one.
nlohmann::json screensRow(const std::string &id, const std::string &type)
{
    // Starting from json::array() makes this a list with one object in it, whatever nlohmann would
    // make of nested braces.
    nlohmann::json tags = nlohmann::json::array();
    tags.push_back({{"id", "trips"}, {"name", "Trips"}});
    return {{"id", id},
            {"transactionDate",
             QDate::currentDate().toString(Qt::ISODate).toStdString() + "T10:00:00Z"},
            {"amount", "42.10"},
            {"transactionType", type},
            {"isIncome", type == "credit"},
            {"merchantName", id == "t1" ? "<b>Blue Coffee</b>" : "Harbour Ferries"},
            {"tags", tags}};
}

// Wraps rows as a page with nothing after it: next is null, so the detail has no more to load.
nlohmann::json screensPage(nlohmann::json rows)
{
    return {{"count", rows.size()}, {"next", nullptr}, {"previous", nullptr}, {"results", rows}};
}

// Totals for the tag used by screensRow. The one unconverted transaction is what brings up the
// note checked in the detail, and the amounts are strings, as in the rows.
nlohmann::json screensSummary()
{
    return {{"currency", "AUD"},
            {"tags",
             {{{"id", "trips"},
               {"name", "Trips"},
               {"transactionCount", 2},
               {"totalOut", "80"},
               {"totalIn", "120.50"},
               {"unconvertedCount", 1}}}}};
}

// An entry in the list of all tags that the picker offers, unlike the short id and name a
// transaction carries.
nlohmann::json screensTag(const std::string &id, const std::string &name)
{
    return {{"id", id},
            {"name", name},
            {"transactionCount", 1},
            {"createdAt", "2025-01-01T00:00:00Z"}};
}

// Holds the fake server and the models shared between the test and the views. A test can act on a
// model, such as opening a tag, and watch the view, or click in the view and read the model.
class TagScreensViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // These replace the process-wide instances, so the views and the test work on the same
        // objects.
        TransactionChanges::setShared(m_changes);
        TransactionInspector::setShared(m_inspector);
        // Each installed function hands out a copy of the dependencies it captured. The copies
        // share their services through shared pointers, and those services use the client of
        // m_server, so the scripted answers reach every screen made.
        ScreenWiring<TagDetailScreen>::install(
                [dependencies = TagDetailViewModel::Dependencies {
                         .tags = std::make_shared<TagService>(m_server.client()),
                         .transactions = std::make_shared<BankingService>(m_server.client())}] {
                    return dependencies;
                });
        ScreenWiring<TransactionTagsScreen>::install(
                [dependencies = TransactionTagsScreen::Dependencies {
                         .service = std::make_shared<TagService>(m_server.client()),
                         .changes = m_changes}] { return dependencies; });
    }

    void TearDown() override
    {
        // The view is given a bare pointer to m_sheets, so its items must go before the fixture's
        // members do.
        m_view.clear();
        ViewTest::TearDown();
    }

    // The view takes its tag from the shared inspector, so openTag() has to be called first.
    // Returns false if the source gives no item.
    bool showDetail()
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            TagDetailView {
                anchors.fill: parent
                tag: TransactionInspector.tag
                surface: "home"
            })",
                                 {}, QSize(420, 760))
                != nullptr;
    }

    // Shows the section for one transaction with a sheet host beside it. The host and m_sheets are
    // both needed: the section presents its picker through them, and without them a press on the
    // add button would have nowhere to open it.
    bool showSection(const nlohmann::json &row)
    {
        // The row passes through the decoder, so the section gets a Transaction read from JSON and
        // not one put together by hand.
        const auto transaction
                = Decoder::parse(QByteArray::fromStdString(row.dump())).value<Transaction>();
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Rectangle {
                anchors.fill: parent
                color: Theme.palette.screenBackground
                property PresentedSheets sheets
                property var transaction
                WindowLayout.presentedSheets: sheets
                TransactionTagsSection {
                    x: 20; y: 20; width: parent.width - 40
                    transaction: parent.transaction
                    sheetHost: host
                }
                SheetHost { id: host }
            })",
                                 {{u"sheets"_s, QVariant::fromValue(&m_sheets)},
                                  {u"transaction"_s, QVariant::fromValue(transaction)}},
                                 QSize(520, 640))
                != nullptr;
    }

    ClientOverFake m_server;
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
    PresentedSheets m_sheets;
};

TEST_F(TagScreensViewTest, TheDetailShowsTotalsAndRowsAndARowOpensItsTransaction)
{
    m_inspector->openTag({u"trips"_s, u"Trips"_s}, u"home"_s);
    auto rows = Fake::Answer::json(
            screensPage({screensRow("t1", "debit"), screensRow("t2", "credit")}));
    // Only the rows are held back; the summary may answer at once, and the detail must still show
    // that it is loading.
    rows.held = true;
    m_server.fake.script("GET", screensTransactionsPath, rows);
    m_server.fake.script("GET", screensSummaryPath, Fake::Answer::json(screensSummary()));
    ASSERT_TRUE(showDetail());
    // The held request is asked for before the loading state is checked, which proves that the
    // view did send it.
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    ASSERT_TRUE(m_view.waitFor(u"tag-detail-loading"_s));
    screenshotAll(u"tag-detail-loading"_s);
    m_server.fake.release(*held);
    ASSERT_TRUE(m_view.waitFor(u"tag-detail-row-t2"_s));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"tag-detail-totals"_s));
    EXPECT_TRUE(m_view.isShown(u"tag-detail-unconverted"_s));
    EXPECT_FALSE(m_view.isShown(u"tag-detail-load-more"_s));
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
    screenshotAll(u"tag-detail"_s);

    // The press is read back from the inspector, where the detail leaves the id of the transaction
    // to open.
    m_view.click(u"tag-detail-row-t1"_s);
    EXPECT_EQ(m_inspector->transactionId(), u"t1"_s);
}

TEST_F(TagScreensViewTest, APageOfRowsMakesOnlyTheRowsInSightAndTheRestAsTheyCome)
{
    m_inspector->openTag({u"trips"_s, u"Trips"_s}, u"home"_s);
    constexpr int rows = TagDetailViewModel::pageSize;
    nlohmann::json page = nlohmann::json::array();
    // The ids run from t0 to one below the page size, which is why the last row is looked up as
    // rows - 1.
    for (int at = 0; at < rows; ++at)
        page.push_back(screensRow("t" + std::to_string(at), "debit"));
    m_server.fake.script("GET", screensTransactionsPath, Fake::Answer::json(screensPage(page)));
    m_server.fake.script("GET", screensSummaryPath, Fake::Answer::json(screensSummary()));
    ASSERT_TRUE(showDetail());
    ASSERT_TRUE(m_view.waitFor(u"tag-detail-row-t0"_s));
    m_view.settle();
    QQuickItem *detail = m_view.find(u"tag-detail"_s);
    ASSERT_TRUE(detail);
    // The rows made, shown or not, through the items' tree, where the list view parents them.
    const auto madeRows = [detail] {
        QList<QQuickItem *> made;
        // The lambda calls itself, so it needs a named std::function type. It goes through
        // childItems() and not the QObject children, because a view's rows belong to it visually,
        // and it also counts rows that are hidden.
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName().startsWith(u"tag-detail-row-"_s))
                    made.append(child);
                walk(child);
            }
        };
        walk(detail);
        return made;
    };
    // A page 760 high holds some dozen rows under the tag's totals.
    EXPECT_LT(madeRows().size(), rows / 4) << "rows made out of sight";

    QQuickItem *scroller = m_view.find(u"tag-detail-scroll"_s);
    ASSERT_TRUE(scroller);
    // The furthest scroll position is the content's height less the height in view: 5000 of
    // content in a view of 760 would end at 4240.
    scroller->setProperty("contentY",
                          scroller->property("contentHeight").toReal() - scroller->height());
    const QString last = u"tag-detail-row-t"_s + QString::number(rows - 1);
    // Rows are made as they come into view, so the last one may not exist yet and find() can
    // return null. It must also lie within the visible part, since a row can be made and visible a
    // little outside it.
    EXPECT_TRUE(runUntil([&] {
        QQuickItem *row = m_view.find(last);
        return row && row->isVisible() && TestSupport::ViewHarness::isInSight(row);
    })) << "the last row, scrolled to";
    // The bound still holds after the jump, so the rows from the top do not add up with those at
    // the end.
    EXPECT_LT(madeRows().size(), rows / 4);
}

TEST_F(TagScreensViewTest, TheDetailShowsItsEmptyAndErrorStates)
{
    m_inspector->openTag({u"trips"_s, u"Trips"_s}, u"insights"_s);
    m_server.fake.script("GET", screensTransactionsPath,
                         Fake::Answer::json(screensPage(nlohmann::json::array())));
    // With no entry for the tag in the summary there is nothing to total, and the totals must stay
    // hidden.
    m_server.fake.script(
            "GET", screensSummaryPath,
            Fake::Answer::json({{"currency", "AUD"}, {"tags", nlohmann::json::array()}}));
    ASSERT_TRUE(showDetail());
    ASSERT_TRUE(m_view.waitFor(u"tag-detail-empty"_s));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"tag-detail-empty"_s), u"No transactions with this tag this month"_s);
    EXPECT_FALSE(m_view.isShown(u"tag-detail-totals"_s));
    screenshotAll(u"tag-detail-empty"_s);

    m_server.fake.script("GET", screensTransactionsPath, Fake::Answer::json({}, 500));
    m_server.fake.script("GET", screensSummaryPath, Fake::Answer::json(screensSummary()));
    // Raising the shared count tells the open detail that its figures are out of date. It loads
    // again by itself and meets the failing answer scripted above.
    m_changes->setTagTotalsStaleCount(m_changes->tagTotalsStaleCount() + 1);
    ASSERT_TRUE(m_view.waitFor(u"tag-detail-error"_s));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"tag-detail-empty"_s))
            << "the answer stays under its reload's error";
    // This is a separate item from tag-detail-error, and it stays hidden while an earlier answer
    // is on screen.
    EXPECT_FALSE(m_view.isShown(u"tag-detail-failure"_s));
    screenshotAll(u"tag-detail-error"_s);
}

TEST_F(TagScreensViewTest, ThePickerPutsATagOnAndTheChipsFollow)
{
    // The transaction already has Trips but not Work, so the picker has one row with a check and
    // one without. The markup in the second name must be shown as it is written.
    m_server.fake.script(
            "GET", screensTagsPath,
            Fake::Answer::json({screensTag("trips", "Trips"), screensTag("work", "<b>Work</b>")}));
    ASSERT_TRUE(showSection(screensRow("t1", "debit")));
    ASSERT_TRUE(m_view.waitFor(u"transaction-tag-chip-trips"_s));
    screenshotAll(u"transaction-tags-section"_s);

    m_view.click(u"add-tag"_s);
    // The press presents the picker over the section's own tags before the event loop runs.
    EXPECT_TRUE(qvariant_cast<QObject *>(
            m_view.presentedSheetProperties().value(u"transactionTags"_s)));
    // The rows depend on the list of tags from the server, so they are waited for, unlike the
    // presenting of the sheet.
    ASSERT_TRUE(m_view.waitFor(u"tag-picker-row-work"_s));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"tag-picker-check-trips"_s));
    EXPECT_FALSE(m_view.isShown(u"tag-picker-check-work"_s));
    screenshotAll(u"tag-picker"_s);

    // The path names the tag and then the transaction. The answer lists all the tags the
    // transaction now has, the old one included, and not just the one added.
    m_server.fake.script("POST", "tags/work/transactions/t1/",
                         Fake::Answer::json({{"tags",
                                              {{{"id", "trips"}, {"name", "Trips"}},
                                               {{"id", "work"}, {"name", "<b>Work</b>"}}}}}));
    m_view.click(u"tag-picker-row-work"_s);
    ASSERT_TRUE(m_view.waitFor(u"transaction-tag-chip-work"_s));
    EXPECT_TRUE(m_view.isShown(u"tag-picker-check-work"_s));
    EXPECT_TRUE(m_view.isShown(u"tag-picker-sheet"_s)) << "the picker stays open";
}

TEST_F(TagScreensViewTest, AnEmptyListInvitesAFirstTagAndARemovalErrorShowsUnderTheChips)
{
    m_server.fake.script("GET", screensTagsPath, Fake::Answer::json(nlohmann::json::array()));
    // The removal is refused with an error code, for which the section must show a sentence the
    // user can act on.
    m_server.fake.script("DELETE", "tags/trips/transactions/t1/",
                         Fake::Answer::json({{"error", "tag_not_found"}}, 404));
    ASSERT_TRUE(showSection(screensRow("t1", "debit")));
    ASSERT_TRUE(m_view.waitFor(u"remove-tag-trips"_s));
    m_view.click(u"remove-tag-trips"_s);
    ASSERT_TRUE(m_view.waitFor(u"transaction-tags-error"_s));
    m_view.settle();
    EXPECT_EQ(
            m_view.text(u"transaction-tags-error"_s),
            u"That tag or transaction no longer exists. Press Ctrl-R to refresh and try again."_s);
    EXPECT_TRUE(m_view.isShown(u"remove-tag-trips"_s)) << "the chip stays";
    screenshotAll(u"transaction-tags-section-error"_s);

    // The picker is opened after the failed removal on purpose: it shares the section's error, and
    // shows it along with its empty state.
    m_view.click(u"add-tag"_s);
    ASSERT_TRUE(m_view.waitFor(u"tag-picker-empty"_s));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"tag-picker-error"_s)) << "the section's error shows at once";
    screenshotAll(u"tag-picker-empty"_s);
}

TEST_F(TagScreensViewTest, ARowsTagsLineShowsTwoChipsAndCountsTheRest)
{
    // Five tags, of which the second has no name and is left out, so four remain to be shown or
    // counted.
    Transaction tagged;
    tagged.id = u"t1"_s;
    tagged.tags = QList<TransactionTagRef> {{u"1"_s, u"<b>x</b>"_s},
                                            {u"2"_s, QString()},
                                            {u"3"_s, u"Weekend away with friends"_s},
                                            {u"4"_s, u"Work"_s},
                                            {u"5"_s, u"Gifts"_s}};
    ASSERT_TRUE(m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Rectangle {
                anchors.fill: parent
                color: Theme.palette.screenBackground
                property var transaction
                TransactionTagsLine {
                    objectName: "line"
                    x: 20; y: 20
                    room: parent.width - 40
                    width: Math.min(implicitWidth, room)
                    transaction: parent.transaction
                }
                TransactionTagsLine { objectName: "no-line"; y: 60 }
            })",
                                  {{u"transaction"_s, QVariant::fromValue(tagged)}},
                                  QSize(260, 100)));
    m_view.settle();
    // One chip fits and stands for one of the four named tags, so the count is 4 - 1 = 3.
    EXPECT_EQ(m_view.text(u"transaction-tags-more"_s), u"+3"_s)
            << "the long second name does not stand whole beside the first";
    // The spoken name is not bound by the room: it gives two names and counts the other two, where
    // the drawn line gives one name and +3.
    EXPECT_EQ(m_view.accessibleName(u"line"_s),
              u"Tags: <b>x</b>, Weekend away with friends, and 2 more"_s);
    EXPECT_FALSE(m_view.isShown(u"no-line"_s)) << "no tag takes no room";
    screenshotAll(u"transaction-tags-line"_s);
}

// A line narrower than its chips counts a chip it cannot show whole rather than cut its name to
// a word: each name shown reads whole, and the line keeps to its room.
TEST_F(TagScreensViewTest, ANarrowTagsLineCountsTheChipsThatDoNotStandWhole)
{
    // Two limits work together. With a room of 110 only Trips fits, so Work lunches is counted as
    // +1. With 300 both fit, but a line shows two chips at most, so Gifts is counted.
    const struct
    {
        const char *name;
        QStringList tags;
        int room;
        QStringList shown;
    } cases[] = {
            {"room for both",
             {u"Trips"_s, u"Work lunches"_s},
             300,
             {u"Trips"_s, u"Work lunches"_s}},
            {"room for one", {u"Trips"_s, u"Work lunches"_s}, 110, {u"Trips"_s, u"+1"_s}},
            {"a third counted",
             {u"Trips"_s, u"Work lunches"_s, u"Gifts"_s},
             300,
             {u"Trips"_s, u"Work lunches"_s, u"+1"_s}},
    };
    for (const auto &[name, tags, room, shown] : cases) {
        SCOPED_TRACE(name);
        Transaction tagged;
        tagged.id = u"t1"_s;
        QList<TransactionTagRef> refs;
        // The name serves as the id as well, which is enough here because the names in a row
        // differ.
        for (const QString &tag : tags)
            refs.append({tag, tag});
        tagged.tags = refs;
        // The room is passed apart from the view's size, which stays at 320, so one window can
        // show both a wide and a narrow line.
        ASSERT_TRUE(m_view.loadSource(
                R"(
                import QtQuick
                import Pelfin
                Item {
                    anchors.fill: parent
                    property var transaction
                    property real room
                    TransactionTagsLine {
                        objectName: "line"
                        room: parent.room
                        width: Math.min(implicitWidth, room)
                        transaction: parent.transaction
                    }
                })",
                {{u"transaction"_s, QVariant::fromValue(tagged)}, {u"room"_s, room}},
                QSize(320, 60)));
        m_view.settle();
        // Icons are drawn as characters from the private use area of their font and would turn up
        // among the texts. Empty texts are tested for first, because front() needs at least one
        // character.
        QStringList words = m_view.shownTexts();
        words.removeIf([](const QString &text) {
            return text.isEmpty() || text.front().category() == QChar::Other_PrivateUse;
        });
        EXPECT_EQ(words, shown) << "the chips' names and the count, symbols aside";
        EXPECT_EQ(m_view.unreadableTexts(), QStringList());
        // The width is checked apart from the words: a line could show the right names and still
        // reach past its room.
        EXPECT_LE(m_view.find(u"line"_s)->width(), room);
    }
}

} // namespace TagScreensViewTests
