/*
 * Drives a TransactionsScreen against a fake server and checks what its layouts, month list,
 * search, filters sheet, chips, export and inspector show. Requests go from the screen's services
 * through ClientOverFake to routes set up by the fixture, and the answers come back
 * asynchronously, so tests wait with runUntil() or runTask() before reading a loaded result. The
 * sidebar, inspector, router, categories and defaults belong to the fixture and are shared by
 * successive screens of one test. A test sets the window width through SidebarState::apply() and
 * usually gets a loaded screen from appeared().
 */
#include "ViewModels/Transactions/TransactionsScreen.h"

#include "NewYorkInGermanTest.h"
#include "Services/BankingService.h"
#include "Services/CategoryStore.h"
#include "Services/ClientOverFake.h"
#include "Services/OffboardedStore.h"
#include "Services/TagService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/StoppedClock.h"
#include "TestSupport/TemporaryExportFolder.h"
#include "TransactionPages.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Transactions/SectionTransactionRow.h"
#include "ViewModels/Transactions/TransactionSectionRow.h"
#include "ViewModels/Transactions/TransactionsContentWidth.h"
#include "ViewModels/Window/SidebarState.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace TransactionsScreenTests {

// The income flag follows from the type, so the two cannot disagree in a fixture row: "credit"
// gives income, the default "debit" a purchase.
nlohmann::json purchase(const std::string &id, const std::string &date, const std::string &amount,
                        const std::string &category, const std::string &merchant,
                        const std::string &type = "debit")
{
    return {{"id", id},
            {"transactionDate", date},
            {"amount", amount},
            {"transactionType", type},
            {"isIncome", type == "credit"},
            {"category", category},
            {"merchantName", merchant}};
}

// Three purchases and a pay in March 2025, one purchase in February and one in January.
std::vector<nlohmann::json> history()
{
    // Newest first. The dates are read against m_now, 20 March 2025, which makes March the month
    // first shown. The last row has no merchant name, which the row actions rely on.
    return {purchase("m1", "2025-03-18T15:00:00Z", "20.00", "Groceries", "Fresh Mart"),
            purchase("m2", "2025-03-10T15:00:00Z", "1000.00", "Income", "Acme Payroll", "credit"),
            purchase("m3", "2025-03-05T15:00:00Z", "15.00", "Dining", "Corner Cafe"),
            purchase("f1", "2025-02-14T15:00:00Z", "42.50", "Dining", "Blue Bistro"),
            purchase("j1", "2025-01-05T15:00:00Z", "9.99", "Entertainment", "")};
}

nlohmann::json tags(int count)
{
    // Starting from an explicit array makes a count of 0 an empty JSON list rather than null.
    nlohmann::json list = nlohmann::json::array();
    for (int index = 1; index <= count; ++index)
        list.push_back({{"id", "tag-" + std::to_string(index)},
                        {"name", "Tag " + std::to_string(index)},
                        {"transactionCount", 1},
                        {"lastOpenedAt", nullptr},
                        {"createdAt", "2025-01-01T00:00:00Z"}});
    return list;
}

// Works on chips and on month lines alike, as both answer get(row) with a map holding an "id".
// Among the month lines the result mixes section headers and transactions.
QStringList ids(KeyedListModelBase *model)
{
    QStringList list;
    for (int row = 0; row < model->rowCount(); ++row)
        list.append(model->get(row).value(u"id"_s).toString());
    return list;
}

// The month list's sections by their headers' ids, in order.
QStringList sectionIds(KeyedListModelBase *lines)
{
    QStringList list;
    for (int row = 0; row < lines->rowCount(); ++row) {
        if (lines->get(row).value(u"isHeader"_s).toBool())
            list.append(lines->get(row).value(u"id"_s).toString());
    }
    return list;
}

// The values of a section's header; empty when the month list has no such section.
QVariantMap sectionHeader(KeyedListModelBase *lines, const QString &sectionID)
{
    // A header's id is the section's id itself, so a search through all line ids finds its row;
    // indexOf() gives -1 when there is none.
    const qsizetype row = ids(lines).indexOf(sectionID);
    return row < 0 ? QVariantMap() : lines->get(int(row)).value(u"section"_s).toMap();
}

// The ids of the transactions listed under a section, in order; with the card's last one marked
// with a closing "]".
QStringList sectionTransactions(KeyedListModelBase *lines, const QString &sectionID)
{
    // A header carries its values under "section" and a transaction line under "row", so headers
    // are skipped before "row" is read. A card holding m1 and then m3 gives "m1", "m3]".
    QStringList list;
    for (int row = 0; row < lines->rowCount(); ++row) {
        const QVariantMap line = lines->get(row);
        if (line.value(u"isHeader"_s).toBool() || line.value(u"sectionID"_s) != sectionID)
            continue;
        list.append(line.value(u"row"_s).toMap().value(u"id"_s).toString()
                    + (line.value(u"endsSection"_s).toBool() ? u"]"_s : QString()));
    }
    return list;
}

// The table is asked by transactionIdAt(), so the result holds plain transaction ids, unlike the
// ids of the month lines, which carry more than the transaction's id.
QStringList ids(const TransactionTableModel *table)
{
    QStringList list;
    for (int row = 0; row < table->rowCount(); ++row)
        list.append(table->transactionIdAt(row));
    return list;
}

// Owns what a screen depends on, so that one test can build several screens over the same stores
// and see what outlasts them. The members' order matters: the client and the defaults come before
// the stores built from them, and the screen comes last.
class TransactionsScreenTest : public NewYorkInGermanTest
{
protected:
    void SetUp() override
    {
        NewYorkInGermanTest::SetUp();
        // The history is built anew for each request and answered through TransactionPages, which
        // is given the request as well, so the answer can depend on what was asked.
        m_client.fake.route("GET", "bank/transactions/", [](const Fake::RecordedRequest &request) {
            return TransactionPages::answer(history(), request);
        });
        serveTags(tags(3));
        // Choosing a tag chip posts that the tag was opened, so the route has to exist for tests
        // that choose one.
        m_client.fake.route("POST", "tags/{id}/opened/", [](const Fake::RecordedRequest &) {
            return Fake::Answer::json(nlohmann::json::object());
        });
    }

    void TearDown() override
    {
        // The screen goes first, while the client, the stores and what the base class set up are
        // still in place.
        m_screen.reset();
        NewYorkInGermanTest::TearDown();
    }

    // A test may call this again after SetUp() to serve another list, but before appeared(), which
    // loads the tags. The list is moved into the route's handler, which then answers from its own
    // copy.
    void serveTags(nlohmann::json list)
    {
        m_client.fake.route("GET", "tags/",
                            [list = std::move(list)](const Fake::RecordedRequest &) {
                                return Fake::Answer::json(list);
                            });
    }

    TransactionsScreen::Dependencies dependencies() { return dependencies(m_client.client()); }
    // The client given here serves the transactions and tags services; the offboarded and category
    // stores stay those of the fixture. That lets the demo test bring a client of its own.
    TransactionsScreen::Dependencies dependencies(APIClient &client)
    {
        return {.transactions = std::make_shared<BankingService>(client),
                .tags = std::make_shared<TagService>(client),
                .offboarded = m_offboarded,
                .sidebar = m_sidebar,
                .inspector = m_inspector,
                .router = m_router,
                .categories = m_categories,
                .defaults = m_defaults.get(),
                .now = [this] {
                    return m_now;
                }};
    }

    // A screen that has come on screen and loaded.
    TransactionsScreen &appeared()
    {
        // Replaces the screen of an earlier call, so a reference returned by that call must not be
        // used any more.
        m_screen = std::make_unique<TransactionsScreen>(dependencies());
        m_screen->appear();
        // Waits for the transactions and the tags both, as tests read chips and rows straight
        // after. The wait needs at least one transaction, so a test of an empty history has to
        // build its screen itself. EXPECT is used since ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(runUntil([this] {
            return !m_screen->model().allTransactions().isEmpty()
                    && !m_screen->tagList().isLoading();
        }));
        return *m_screen;
    }

    // Declared before m_defaults, so it is in place when the defaults are opened and outlasts
    // them.
    TestSupport::ScopedPreferences m_preferences;
    ClientOverFake m_client;
    TestSupport::TemporaryExportFolder m_exports;
    std::unique_ptr<UserDefaults> m_defaults = UserDefaults::open(u"test.transactionsScreen"_s);
    // Noon on 20 March 2025 in New York puts March at the head of the twelve month chips, with
    // February at 1 and December 2024 at 3.
    QDateTime m_now {QDate(2025, 3, 20), QTime(12, 0), QTimeZone("America/New_York")};
    std::shared_ptr<OffboardedStore> m_offboarded = OffboardedStore::create(
            std::make_shared<BankingService>(m_client.client()), [](const AnalyticsSignal &) {});
    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    // Keeps a plain pointer to the defaults, which therefore have to be declared above it.
    std::shared_ptr<CategoryStore> m_categories
            = CategoryStore::create({std::make_shared<BankingService>(m_client.client()),
                                     m_defaults.get(), [] { return u"en"_s; }, false});
    // Declared last and so destroyed first, before the shared state it was built with. It is empty
    // until appeared() or the test itself makes a screen.
    std::unique_ptr<TransactionsScreen> m_screen;
};

// Pins the order in which the conditions win. Waiting gives the loader whatever else holds; then a
// notice without transactions gives the placeholder, even after a failure; then a failure shows
// itself. Past these the width decides, and the filters and matches count in the narrow layout
// alone: a wide screen with a filter and no match stays Wide.
TEST(TransactionsScreenContent, FollowsTheHistoryNoticeWidthAndFilters)
{
    using Content = TransactionsScreen::Content;
    using History = AnswerState;
    struct Case
    {
        const char *name;
        History history;
        bool hasNotice, hasTransactions, isWide, filtersActive, hasMatches;
        Content expected;
    };
    const Case cases[] = {
            {"loader even with a notice", History::waiting, true, false, true, false, false,
             Content::Loader},
            {"loader until something is received", History::waiting, false, false, false, false,
             false, Content::Loader},
            {"a failure before anything came", History::failed, false, false, true, false, false,
             Content::Failed},
            {"a failure with a notice saying why", History::failed, true, false, true, false, false,
             Content::Offboarded},
            {"notice with nothing loaded", History::received, true, false, true, false, false,
             Content::Offboarded},
            {"notice with transactions", History::received, true, true, true, false, false,
             Content::Wide},
            {"a received empty history", History::received, false, false, false, false, false,
             Content::Narrow},
            {"wide with a filter", History::received, false, true, true, true, false,
             Content::Wide},
            {"narrow", History::received, false, true, false, false, false, Content::Narrow},
            {"narrow filtered", History::received, false, true, false, true, true,
             Content::NarrowFiltered},
            {"narrow without a match", History::received, false, true, false, true, false,
             Content::NarrowNoMatch},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TransactionsScreen::contentFor(c.history, c.hasNotice, c.hasTransactions,
                                                 c.isWide, c.filtersActive, c.hasMatches),
                  c.expected)
                << c.name;
}

// The cases put the sidebar at 210 and the inspector at 360: 1200 - 210 = 990, and 990 - 360 =
// 630. Without a choice the sidebar counts from a window of 820 on, so 819 stays whole and 820
// leaves 610. A choice wins over that limit: true means collapsed and keeps 1200, while false
// takes 210 even from 800.
TEST(TransactionsScreenContent, WidthLeavesOutTheSidebarUnlessCollapsed)
{
    struct Case
    {
        double window;
        std::optional<bool> choice;
        bool withInspector;
        double expected;
    };
    const Case cases[] = {
            {1200, std::nullopt, false, 990}, {1200, std::nullopt, true, 630},
            {819, std::nullopt, false, 819},  {820, std::nullopt, false, 610},
            {1200, true, false, 1200},        {800, false, false, 590},
            {800, std::nullopt, true, 440},
    };
    for (const Case &c : cases)
        EXPECT_EQ(transactionsContentWidth(c.window, c.choice, c.withInspector), c.expected)
                << c.window << " " << c.choice.value_or(-1) << " " << c.withInspector;
}

TEST_F(TransactionsScreenTest, NarrowBelow330WhateverTheInspector)
{
    TransactionsScreen &screen = appeared();
    // These widths are far below 820, so the sidebar takes nothing and the window's width is the
    // content's: 329.9 is narrow and 330 already wide.
    m_sidebar->apply(329.9);
    EXPECT_EQ(screen.content(), TransactionsScreen::Content::Narrow);
    m_sidebar->apply(330);
    EXPECT_EQ(screen.content(), TransactionsScreen::Content::Wide);
    // An open inspector would leave less than nothing of 330, yet the layout has to stay wide: the
    // choice between the layouts does not subtract it.
    m_inspector->setTransaction(screen.model().allTransactions().first());
    EXPECT_EQ(screen.content(), TransactionsScreen::Content::Wide);
    EXPECT_TRUE(screen.chartsToggleEnabled());
}

TEST_F(TransactionsScreenTest, SearchesEveryLoadedMonthOnTheDevice)
{
    TransactionsScreen &screen = appeared();
    QAbstractItemModelTester tester(screen.table(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The narrow layout is the one that tells a filtered list and a missing match apart by its
    // content, which the steps below wait for.
    m_sidebar->apply(320);
    const std::size_t pagesBefore = m_client.fake.requestCount("GET", "bank/transactions/");

    // A blank search is kept as typed but does not count as a filter, so the month stays on show.
    screen.setSearch(u" "_s);
    EXPECT_EQ(screen.search(), u" "_s);
    EXPECT_FALSE(screen.filtersActive());
    EXPECT_EQ(screen.content(), TransactionsScreen::Content::Narrow);

    // Each content the screen shows on its way to the search's matches.
    QList<TransactionsScreen::Content> shown;
    // Collects the states in between, which waiting for the final one would miss: a passing
    // NarrowNoMatch would flash "no results" before the search had been run.
    const QMetaObject::Connection showing = QObject::connect(
            &screen, &TransactionsScreen::contentChanged, [&] { shown.append(screen.content()); });
    // The odd case matches "Blue Bistro" all the same, and the match lies in February while March
    // is the chosen month.
    screen.setSearch(u"bISTRO"_s);
    ASSERT_TRUE(runUntil(
            [&] { return screen.content() == TransactionsScreen::Content::NarrowFiltered; }));
    // The next search is meant to reach NarrowNoMatch, so the recording ends before it.
    QObject::disconnect(showing);
    EXPECT_FALSE(shown.contains(TransactionsScreen::Content::NarrowNoMatch))
            << "the search was told unmatched before its pass answered";
    EXPECT_EQ(ids(screen.table()), QStringList {u"f1"_s});
    EXPECT_FALSE(screen.chartsToggleEnabled());

    screen.setSearch(u"zzz"_s);
    ASSERT_TRUE(runUntil(
            [&] { return screen.content() == TransactionsScreen::Content::NarrowNoMatch; }));
    EXPECT_EQ(screen.noMatchTitle(), u"No results for zzz"_s);
    EXPECT_EQ(m_client.fake.requestCount("GET", "bank/transactions/"), pagesBefore);

    // The chosen month was kept through the searches, and its rows are back without a wait.
    screen.clearSearch();
    EXPECT_EQ(ids(screen.table()), (QStringList {u"m1"_s, u"m2"_s, u"m3"_s}));
}

// The wide layout's month figures go as a search's rows land in the table and come back with the
// month's: a list this long is built on a worker, and until it lands the table shows the rows
// before it, with the figures that went with them.
TEST_F(TransactionsScreenTest, TheMonthsFiguresGoAndComeBackWithTheTablesRows)
{
    std::vector<nlohmann::json> busyMarch = history();
    for (int row = 0; row < 1'200; ++row) {
        // Appended rather than added to a literal, which GCC 12 misreads as an overflow.
        std::string id = "b";
        id += std::to_string(row);
        // Together with March's three rows of history() this makes 1,203 rows in the month. Even
        // rows are "Farm Market", so a search for "market" finds 600; "Fresh Mart" does not
        // contain the word.
        busyMarch.push_back(purchase(id, "2025-03-12T15:00:00Z", "5.00", "Groceries",
                                     row % 2 ? "Corner Shop" : "Farm Market"));
    }
    m_client.fake.route("GET", "bank/transactions/",
                        [busyMarch](const Fake::RecordedRequest &request) {
                            return TransactionPages::answer(busyMarch, request);
                        });
    // The width is set before the screen loads, so the month goes to the wide layout's table from
    // the start.
    m_sidebar->apply(1200);
    TransactionsScreen &screen = appeared();
    const TransactionTableModel *table = screen.table();
    // The row count alone could be met while a build is still under way, so the wait asks for the
    // table to be at rest too.
    ASSERT_TRUE(runUntil([&] { return table->rowCount() == 1'203 && !table->isBuilding(); }));
    EXPECT_TRUE(screen.showsMonthFigures());
    // The rows the table shows as the figures go or come back.
    QList<int> rowsAtEachChange;
    // The count is taken inside the signal's handler, as it ties the figures to the rows: read
    // later, it could not tell whether both changed together.
    QObject::connect(&screen, &TransactionsScreen::showsMonthFiguresChanged, &screen,
                     [&] { rowsAtEachChange.append(table->rowCount()); });

    screen.setSearch(u"market"_s);
    EXPECT_TRUE(screen.filtersActive());
    EXPECT_TRUE(screen.showsMonthFigures()) << "the search's rows have not landed";
    ASSERT_TRUE(runUntil([&] { return !screen.showsMonthFigures(); }));
    screen.clearSearch();
    EXPECT_FALSE(screen.showsMonthFigures()) << "the month's rows have not landed";
    ASSERT_TRUE(runUntil([&] { return screen.showsMonthFigures(); }));
    // The figures go when the 600 matches are already in the table and return when the 1,203 rows
    // of the month are, with no further change in between.
    EXPECT_EQ(rowsAtEachChange, (QList<int> {600, 1'203}));
}

TEST_F(TransactionsScreenTest, TagChipsPutAFilteredTagBeyondTheSixFirstAndATapAgainClearsIt)
{
    // Ten tags are more than the six chips on show, which leaves tag-9 outside until it is chosen.
    serveTags(tags(10));
    TransactionsScreen &screen = appeared();
    QAbstractItemModelTester tester(screen.tagChips(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(screen.tagChips()->rowCount(), 6);

    // The chosen tag is put in front and the count stays six, so tag-6 drops off the end.
    screen.selectTagChip(u"tag-9"_s);
    EXPECT_EQ(
            ids(screen.tagChips()),
            (QStringList {u"tag-9"_s, u"tag-1"_s, u"tag-2"_s, u"tag-3"_s, u"tag-4"_s, u"tag-5"_s}));
    EXPECT_TRUE(screen.tagChips()->get(0).value(u"isSelected"_s).toBool());
    ASSERT_TRUE(screen.model().filters().tag);
    EXPECT_EQ(screen.model().filters().tag->name, u"Tag 9"_s);
    // The post is sent in the background, so its arrival has to be waited for.
    EXPECT_TRUE(runUntil(
            [&] { return m_client.fake.requestCount("POST", "tags/tag-9/opened/") == 1; }));

    // The second tap removes the filter, restores the usual order and does not report the tag as
    // opened again.
    screen.selectTagChip(u"tag-9"_s);
    EXPECT_FALSE(screen.model().filters().tag);
    EXPECT_EQ(ids(screen.tagChips()).first(), u"tag-1"_s);
    EXPECT_EQ(m_client.fake.requestCount("POST", "tags/tag-9/opened/"), 1u);
}

TEST_F(TransactionsScreenTest, TheFiltersSheetDropsADeletedTagOnlyAfterTheTagsLoad)
{
    struct Case
    {
        const char *name;
        int tagsStatus;
        bool tagKept;
    };
    // A tag missing from a list that loaded has been deleted, so the filter on it goes. A failed
    // load proves nothing about the tag, so the filter stays.
    for (const Case c : {Case {"loaded", 200, false}, Case {"failed", 500, true}}) {
        TransactionsScreen &screen = appeared();
        TransactionFilters filters;
        filters.tag = TransactionTagRef {u"gone"_s, u"Gone"_s};
        screen.model().setFilters(filters);
        // Scripted after appeared(), so that the screen's own first tag load does not use up the
        // answer meant for the sheet's refresh. The body is the same in both cases; the status
        // makes the difference.
        m_client.fake.script("GET", "tags/", Fake::Answer::json(tags(2), c.tagsStatus));

        screen.openFilters();
        TransactionFiltersSheetModel *sheet = screen.filtersSheet();
        ASSERT_NE(sheet, nullptr);
        runTask(sheet->refreshTags());
        EXPECT_EQ(screen.model().filters().tag.has_value(), c.tagKept) << c.name;
        // After the failure the sheet has no tags to offer, although the screen's first load had
        // brought three.
        EXPECT_EQ(sheet->hasTags(), c.tagsStatus == 200) << c.name;
    }
}

TEST_F(TransactionsScreenTest, ClosingTheFiltersSheetStopsItsTagRefresh)
{
    TransactionsScreen &screen = appeared();
    TransactionFilters filters;
    filters.tag = TransactionTagRef {u"gone"_s, u"Gone"_s};
    screen.model().setFilters(filters);
    // The hold has to be set before the refresh starts, or the request would be answered before
    // the sheet could be closed on it.
    m_client.holdNext("GET", "tags/");
    screen.openFilters();
    auto refreshing = screen.filtersSheet()->refreshTags();
    const auto held = m_client.heldRequest();
    ASSERT_TRUE(held);

    // Closing must end the waiting task and also drop its connection to the server. The filter's
    // tag stays, since a stopped refresh has not shown that it was deleted.
    screen.filtersSheetClosed();
    EXPECT_TRUE(runUntil([&] { return refreshing.isReady(); }));
    EXPECT_TRUE(runUntil([&] { return m_client.fake.wasClosedByClient(*held); }));
    EXPECT_TRUE(screen.model().filters().tag);
    EXPECT_NE(screen.filtersSheet(), nullptr);
}

// Each opening of the filters hands over a model of its own; an opening while the sheet stands
// asks for nothing, and the model of a closed sheet stays, stopped, until the next opening.
TEST_F(TransactionsScreenTest, EachOpeningOfTheFiltersHandsOverANewModelAndOneAtATime)
{
    TransactionsScreen &screen = appeared();
    QSignalSpy asked(&screen, &TransactionsScreen::filtersSheetRequested);
    screen.openFilters();
    ASSERT_EQ(asked.count(), 1);
    // A QPointer turns null when its object is deleted, which lets the end of the test see the
    // first model go without touching freed memory.
    const QPointer first = asked.at(0).at(0).value<TransactionFiltersSheetModel *>();
    EXPECT_EQ(first, screen.filtersSheet());
    screen.openFilters();
    EXPECT_EQ(asked.count(), 1);

    screen.filtersSheetClosed();
    EXPECT_EQ(screen.filtersSheet(), first.get()) << "kept for the sheet that is going";
    screen.openFilters();
    ASSERT_EQ(asked.count(), 2);
    EXPECT_NE(asked.at(1).at(0).value<TransactionFiltersSheetModel *>(), first.get());
    // Objects given up with deleteLater() go when their deferred delete event is delivered; no
    // event loop runs here, so the events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the closed sheet's model goes with the next opening";
}

TEST_F(TransactionsScreenTest, ClearEmptiesTheSearchTooAndKeepsTheSheetOpen)
{
    TransactionsScreen &screen = appeared();
    screen.setSearch(u"coffee"_s);
    screen.openFilters();
    TransactionFiltersSheetModel *sheet = screen.filtersSheet();
    sheet->setCategory(u"Dining"_s);
    // Text that does not read as an amount is still stored in the filters, so the sheet can show
    // it again as typed.
    sheet->setMinAmount(u"abc"_s);
    EXPECT_EQ(screen.model().filters().minAmount, u"abc"_s);
    EXPECT_TRUE(sheet->canClear());

    // One clear resets the filters and the search together. It does not close the sheet, so the
    // opening below asks for nothing.
    sheet->clear();
    EXPECT_EQ(screen.model().filters(), TransactionFilters {});
    EXPECT_EQ(screen.search(), QString());
    QSignalSpy asked(&screen, &TransactionsScreen::filtersSheetRequested);
    screen.openFilters();
    EXPECT_EQ(asked.count(), 0) << "the sheet still stands";
    EXPECT_FALSE(sheet->canClear());
    // An unreadable bound filters nothing, so on its own it leaves nothing to clear. The sheet
    // could be cleared before because a category and a search were set as well.
    sheet->setMinAmount(u"abc"_s);
    EXPECT_FALSE(sheet->canClear());
}

// A bound that cannot be read says so under its field and keeps what was typed, and the range
// filters only with what reads: a bound that does not read filters nothing, and bounds the wrong
// way round filter nothing until they are put right.
TEST_F(TransactionsScreenTest, ABoundThatCannotBeReadSaysSoAndDoesNotFilter)
{
    const QString unreadable = u"Type an amount of 0 or more, such as 25."_s;
    const QString inverted = u"The minimum is above the maximum."_s;
    struct Case
    {
        QString min, max;
        QString minError, maxError;
        QStringList sent;
    };
    // Bounds are compared as numbers and sent without trailing zeros: "12.50" goes out as 12.5,
    // and "25" with "25.00" is a valid range of one amount. Blank text is no bound and no error.
    // Bounds the wrong way round put the message under the minimum alone and send neither, while
    // one unreadable bound leaves the other in force.
    const Case cases[] = {
            {u""_s, u""_s, {}, {}, {}},
            {u" \t"_s, u""_s, {}, {}, {}},
            {u"25"_s, u"12.50"_s, inverted, {}, {}},
            {u"12.50"_s, u"25"_s, {}, {}, {u"min_amount=12.5"_s, u"max_amount=25"_s}},
            {u"25"_s, u"25.00"_s, {}, {}, {u"min_amount=25"_s, u"max_amount=25"_s}},
            {u"abc"_s, u"25"_s, unreadable, {}, {u"max_amount=25"_s}},
            {u"10"_s, u"12,3,4"_s, {}, unreadable, {u"min_amount=10"_s}},
            {u"-5"_s, u"abc"_s, unreadable, unreadable, {}},
    };
    TransactionsScreen &screen = appeared();
    screen.openFilters();
    TransactionFiltersSheetModel *sheet = screen.filtersSheet();
    ASSERT_NE(sheet, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.min + u" to "_s + c.max).toStdString());
        // One sheet serves all the cases, so both fields are written each time, even when blank,
        // to leave nothing of the case before.
        sheet->setMinAmount(c.min);
        sheet->setMaxAmount(c.max);
        EXPECT_EQ(sheet->minAmount(), c.min);
        EXPECT_EQ(sheet->maxAmount(), c.max);
        EXPECT_EQ(sheet->minAmountError(), c.minError);
        EXPECT_EQ(sheet->maxAmountError(), c.maxError);
        QStringList sent;
        // The query items are what the filters would send to the server, so they show which bounds
        // really count, whatever the fields display.
        for (const auto &[name, value] : screen.model().filters().queryItems())
            sent.append(name + u'=' + value);
        EXPECT_EQ(sent, c.sent);
    }
}

// Turning a date on stores the current time, unless the other date forbids it. With now at 20
// March, a "to" of 18 February pulls the new "from" back to 18 February, and a "from" of 19 April
// pushes the new "to" on to 19 April. So the range never starts out reversed.
TEST_F(TransactionsScreenTest, AnyStoresNowClampedIntoTheRowsRange)
{
    const QDateTime past = m_now.addDays(-30);
    const QDateTime future = m_now.addDays(30);
    struct Case
    {
        const char *name;
        std::optional<QDateTime> from, to;
        bool choosesFrom;
        QDateTime expected;
    };
    const Case cases[] = {
            {"from before a past to", std::nullopt, past, true, past},
            {"from with no to", std::nullopt, std::nullopt, true, m_now},
            {"to after a future from", future, std::nullopt, false, future},
            {"to with no from", std::nullopt, std::nullopt, false, m_now},
    };
    TransactionsScreen &screen = appeared();
    screen.openFilters();
    TransactionFiltersSheetModel *sheet = screen.filtersSheet();
    for (const Case &c : cases) {
        TransactionFilters filters;
        filters.fromDate = c.from;
        filters.toDate = c.to;
        // Set on the screen's model and not through the sheet: the sheet has to take the other
        // bound from there when it clamps.
        screen.model().setFilters(filters);
        c.choosesFrom ? sheet->chooseFromDate() : sheet->chooseToDate();
        const auto chosen = c.choosesFrom ? screen.model().filters().fromDate
                                          : screen.model().filters().toDate;
        EXPECT_EQ(chosen, c.expected) << c.name;
    }
}

TEST_F(TransactionsScreenTest, GroupingAndChartsOutlastTheScreen)
{
    {
        TransactionsScreen &first = appeared();
        EXPECT_EQ(first.grouping(), u"category"_s);
        EXPECT_TRUE(first.chartsShown());
        first.setGrouping(u"day"_s);
        first.setChartsShown(false);
    }
    TransactionsScreen &second = appeared();
    EXPECT_EQ(second.grouping(), u"day"_s);
    EXPECT_FALSE(second.chartsShown());

    // The defaults held "day" until here. The text "By category" is not the word the screen itself
    // reports, yet a new screen has to come up grouped by category, not fail or stay with "day".
    m_defaults->set(QString::fromLatin1(TransactionsScreen::groupingKey), u"By category"_s);
    EXPECT_EQ(appeared().grouping(), u"category"_s);
}

TEST_F(TransactionsScreenTest, AChipChoosesItsMonthAndOpensItsCategoriesAgain)
{
    // The month's lines are the narrow layout's.
    m_sidebar->apply(320);
    TransactionsScreen &screen = appeared();
    QAbstractItemModelTester tester(screen.months(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(screen.months()->rowCount(), 12);
    EXPECT_TRUE(screen.months()->get(0).value(u"isSelected"_s).toBool());
    // Closes Dining in March. February's single transaction is in Dining too, so the check further
    // down shows that choosing a month does not carry the closed state over.
    screen.toggleSection(u"expense_Dining"_s);

    const QVariantMap february = screen.months()->get(1);
    EXPECT_EQ(february.value(u"title"_s), u"Feb 2025"_s);
    screen.selectMonth(february.value(u"id"_s).toString());
    EXPECT_EQ(screen.selectedMonthID(), february.value(u"id"_s).toString());
    EXPECT_FALSE(screen.months()->get(0).value(u"isSelected"_s).toBool());
    EXPECT_TRUE(screen.months()->get(1).value(u"isSelected"_s).toBool());
    EXPECT_EQ(ids(screen.table()), QStringList {u"f1"_s});
    EXPECT_TRUE(screen.monthLines()
                        ->get(0)
                        .value(u"section"_s)
                        .toMap()
                        .value(u"isExpanded"_s)
                        .toBool());

    // An id without a month is ignored and the earlier choice stays.
    screen.selectMonth(u"not a month"_s);
    EXPECT_EQ(screen.selectedMonthID(), february.value(u"id"_s).toString());
}

// The wide layout shows the month in its table; the narrow one's lines are made as the screen
// turns narrow, for the month chosen meanwhile.
TEST_F(TransactionsScreenTest, TheMonthsLinesAreMadeOnlyWhileTheScreenIsNarrow)
{
    m_sidebar->apply(1200);
    TransactionsScreen &screen = appeared();
    QAbstractItemModelTester tester(screen.monthLines(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QString newest = screen.months()->get(0).value(u"id"_s).toString();
    const QString february = screen.months()->get(1).value(u"id"_s).toString();
    // A loaded month is on show here, so the absence of lines comes from the width and not from
    // missing transactions.
    EXPECT_EQ(screen.monthLines()->rowCount(), 0);
    screen.selectMonth(february);
    EXPECT_EQ(screen.monthLines()->rowCount(), 0);

    m_sidebar->apply(320);
    // The id of a transaction's line contains a slash followed by the transaction's id, so a
    // filter on "/f1" finds February's purchase under whichever section it is listed.
    EXPECT_EQ(ids(screen.monthLines()).filter(u"/f1"_s).size(), 1);
    EXPECT_EQ(ids(screen.monthLines()).filter(u"/m1"_s).size(), 0);

    // The lines now hold February. Choosing another month while wide must not leave them standing
    // when the screen turns narrow again.
    m_sidebar->apply(1200);
    screen.selectMonth(newest);
    m_sidebar->apply(320);
    EXPECT_EQ(ids(screen.monthLines()).filter(u"/f1"_s).size(), 0);
    EXPECT_EQ(ids(screen.monthLines()).filter(u"/m1"_s).size(), 1);
}

TEST_F(TransactionsScreenTest, TheMonthListSaysSoOfAMonthWithoutTransactionsOnly)
{
    m_sidebar->apply(320);
    TransactionsScreen &screen = appeared();
    EXPECT_EQ(screen.monthListEmptyTitle(), QString());
    // The chips run back from March, so row 3 is December 2024, a month for which history() has
    // nothing.
    const QVariantMap december = screen.months()->get(3);
    ASSERT_EQ(december.value(u"title"_s), u"Dec 2024"_s);
    QSignalSpy told(&screen, &TransactionsScreen::monthChanged);
    screen.selectMonth(december.value(u"id"_s).toString());
    EXPECT_EQ(screen.monthLines()->rowCount(), 0);
    EXPECT_EQ(screen.monthListEmptyTitle(), u"No transactions this month"_s);
    // The title is read after this signal, so it has to be sent at least once; how often is left
    // open.
    EXPECT_GT(told.count(), 0);

    screen.selectMonth(screen.months()->get(1).value(u"id"_s).toString());
    EXPECT_EQ(screen.monthListEmptyTitle(), QString());
}

TEST_F(TransactionsScreenTest, ATransactionRecategorisedElsewhereMovesWithoutARequest)
{
    // The month's lines are the narrow layout's.
    m_sidebar->apply(320);
    TransactionsScreen &screen = appeared();
    QAbstractItemModelTester tester(screen.monthLines(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QStringList before = sectionIds(screen.monthLines());
    ASSERT_TRUE(before.contains(u"expense_Dining"_s)) << before.join(u',').toStdString();
    screen.toggleSection(u"expense_Dining"_s);
    // Toggling a section takes its transactions out of the list but leaves its header, which is
    // needed to open it again.
    EXPECT_EQ(sectionTransactions(screen.monthLines(), u"expense_Dining"_s), QStringList())
            << "a closed category shows its header alone";
    EXPECT_TRUE(ids(screen.monthLines()).contains(u"expense_Dining"_s));
    const std::size_t pagesBefore = m_client.fake.requestCount("GET", "bank/transactions/");

    // A changed copy of the newest transaction stands for an edit made elsewhere. The screen
    // learns of it through transactionUpdated() alone.
    Transaction moved = screen.model().allTransactions().first();
    ASSERT_EQ(moved.id, u"m1"_s);
    moved.category = u"Dining"_s;
    screen.transactionUpdated(moved);

    // m1 was the only purchase in Groceries, so that section goes with it. Dining gains the
    // transaction but stays closed, as an update must not undo what was toggled.
    EXPECT_FALSE(sectionIds(screen.monthLines()).contains(u"expense_Groceries"_s));
    EXPECT_FALSE(sectionHeader(screen.monthLines(), u"expense_Dining"_s)
                         .value(u"isExpanded"_s)
                         .toBool());
    screen.toggleSection(u"expense_Dining"_s);
    // Within the section the newest comes first: m1 of 18 March stands before m3 of 5 March, which
    // ends the card.
    EXPECT_EQ(sectionTransactions(screen.monthLines(), u"expense_Dining"_s),
              (QStringList {u"m1"_s, u"m3]"_s}));
    EXPECT_EQ(m_client.fake.requestCount("GET", "bank/transactions/"), pagesBefore);

    // Dining is closed once more, then the grouping goes to days and back. Unlike an update, a
    // change of grouping opens the categories again.
    screen.toggleSection(u"expense_Dining"_s);
    screen.setGrouping(u"day"_s);
    screen.setGrouping(u"category"_s);
    EXPECT_TRUE(sectionHeader(screen.monthLines(), u"expense_Dining"_s)
                        .value(u"isExpanded"_s)
                        .toBool());
}

TEST_F(TransactionsScreenTest, ExportOpensThePreviewAndAFailureOpensNothing)
{
    TransactionsScreen &screen = appeared();
    // The scripted answer is plain CSV, so the preview's text can be compared with what the server
    // sent.
    m_client.fake.script("GET", "bank/transactions/export/",
                         Fake::Answer {.body = "id,amount\nm1,20.00\n", .contentType = "text/csv"});
    screen.exportTransactions();
    ASSERT_TRUE(runUntil([&] { return screen.showsExportPreview(); }));
    EXPECT_TRUE(screen.exportedText().contains(u"m1,20.00"_s));
    screen.closeExportedFile();
    EXPECT_FALSE(screen.showsExportPreview());

    m_client.fake.script("GET", "bank/transactions/export/", Fake::Answer::json({}, 500));
    screen.exportTransactions();
    // This wait relies on isExporting() being true as soon as exportTransactions() returns;
    // otherwise the error would be read before the answer came.
    ASSERT_TRUE(runUntil([&] { return !screen.isExporting(); }));
    EXPECT_EQ(screen.error(), u"Could not export transactions. Please try again."_s);
    EXPECT_FALSE(screen.showsExportPreview());
}

TEST_F(TransactionsScreenTest, TheSelectionShowsInTheInspectorAndClosingItClearsItInTheSection)
{
    struct Case
    {
        const char *name;
        int section;
        bool cleared;
    };
    // Closing the inspector clears the row's selection when the transactions section is the one
    // selected in the router. In a screen pushed from another section the selection stays.
    for (const Case c : {Case {"transactions section", TabRouter::transactionsEntry, true},
                         Case {"pushed from home", 0, false}}) {
        TransactionsScreen &screen = appeared();
        m_router->setSelection(c.section);
        // A tag is on show first, so the checks can tell that selecting a transaction replaces it.
        m_inspector->setTag(TransactionTagRef {u"tag-1"_s, u"Tag 1"_s});

        screen.setSelectedTransactionID(u"m3"_s);
        EXPECT_FALSE(m_inspector->tag()) << c.name;
        ASSERT_TRUE(m_inspector->transaction()) << c.name;
        EXPECT_EQ(m_inspector->transaction()->id, u"m3"_s) << c.name;

        // The link runs one way: an emptied selection leaves the transaction in the inspector, and
        // it takes close() to affect both. The row is selected again so that close() has something
        // to clear.
        screen.setSelectedTransactionID(QString());
        EXPECT_EQ(m_inspector->transaction()->id, u"m3"_s) << c.name;
        screen.setSelectedTransactionID(u"m3"_s);
        m_inspector->close();
        EXPECT_EQ(screen.selectedTransactionID().isEmpty(), c.cleared) << c.name;
    }
}

TEST_F(TransactionsScreenTest, RowActionsOfferSameMerchantOnlyForAName)
{
    TransactionsScreen &screen = appeared();
    EXPECT_TRUE(screen.offersSameMerchant(u"m1"_s));
    // j1 has an empty merchant name, so there is nothing to search by.
    EXPECT_FALSE(screen.offersSameMerchant(u"j1"_s));
    EXPECT_EQ(screen.targetLabel(u"m1"_s), u"Fresh Mart"_s);

    TransactionFilters filters;
    filters.category = BudgetCategory::groceries;
    // The category is set first to show that searching for the merchant adds to the filters in
    // force and does not replace them.
    screen.model().setFilters(filters);
    screen.sameMerchant(u"m1"_s);
    EXPECT_EQ(screen.search(), u"Fresh Mart"_s);
    EXPECT_EQ(screen.model().filters().category, BudgetCategory::groceries);

    // The category change asks for its sheet at once, with the transaction; an id no row has
    // asks for none.
    QSignalSpy asked(&screen, &TransactionsScreen::changeCategoryRequested);
    screen.changeCategory(u"m3"_s);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).value<Transaction>().id, u"m3"_s);
    screen.changeCategory(u"gone"_s);
    EXPECT_EQ(asked.count(), 1);
}

TEST_F(TransactionsScreenTest, TheOffboardedPlaceholderShowsOnlyWhileNothingIsLoaded)
{
    m_client.fake.route("GET", "bank/connections/offboarded/", [](const Fake::RecordedRequest &) {
        return Fake::Answer::json(
                {{"offboarded", {{"reason", "inactive"}, {"at", "2025-03-01T00:00:00Z"}}}});
    });
    // The notice is in the shared store before the screen exists, so the loader seen below is
    // shown in spite of it.
    runTask(m_offboarded->evaluate(QList<BankConnection> {}, Async::CancellationToken::never()));
    ASSERT_TRUE(m_offboarded->hasNotice());
    // The script answers one request, the first load, with an empty page; later requests fall back
    // to the routed history.
    m_client.fake.script("GET", "bank/transactions/",
                         Fake::Answer::json(TransactionPages::page({}, std::nullopt)));
    // Built by hand because appeared() waits for transactions, which this first load does not
    // bring.
    m_screen = std::make_unique<TransactionsScreen>(dependencies());
    EXPECT_EQ(m_screen->content(), TransactionsScreen::Content::Loader) << "nothing received yet";
    m_screen->appear();
    EXPECT_EQ(m_screen->content(), TransactionsScreen::Content::Loader);
    ASSERT_TRUE(runUntil([this] { return !m_screen->isLoading(); }));
    EXPECT_EQ(m_screen->content(), TransactionsScreen::Content::Offboarded);
    EXPECT_EQ(m_screen->offboardedReason(), u"inactive"_s);

    // The refresh gets the routed history, and loaded transactions take the placeholder's place.
    runTask(m_screen->refresh());
    EXPECT_EQ(m_screen->content(), TransactionsScreen::Content::Wide);
}

TEST_F(TransactionsScreenTest, TheDemoYearShowsMonthByMonthWithItsTagsAndExport)
{
    // One stopped clock gives the time to the demo service and, through m_now, to the screen, so
    // both agree on which months make up the year. The screen is a local declared after the
    // client, and so goes before it.
    const TestSupport::StoppedClock clock(TestSupport::ordinaryAfternoon);
    ClientOverFake demo(u"access"_s, clock.serviceTime());
    m_now = clock.now();
    m_sidebar->apply(320);
    TransactionsScreen screen(dependencies(demo.client()));
    screen.appear();
    ASSERT_TRUE(runUntil([&] { return !screen.isLoading() && !screen.tagList().isLoading(); }));
    EXPECT_EQ(screen.error(), QString());
    // The demo's contents are not pinned down: beyond the twelve months the checks ask just that
    // lines, chips and an export are there.
    EXPECT_EQ(screen.months()->rowCount(), 12);
    EXPECT_GT(screen.monthLines()->rowCount(), 0);
    EXPECT_GT(screen.tagChips()->rowCount(), 0);

    screen.exportTransactions();
    ASSERT_TRUE(runUntil([&] { return screen.showsExportPreview(); }));
    EXPECT_FALSE(screen.exportedText().isEmpty());
}

// The sign comes from the direction and not from the amount's own sign, since amounts may arrive
// negative either way: a debit of "20.00" or "-20.00" gives "-" and 20, a credit of "-5.00" gives
// "+" and 5. Text that is no amount counts as 0 and keeps its direction's sign.
TEST(TransactionsScreenRows, AmountsShowTheirDirectionBeforeTheMagnitude)
{
    struct Case
    {
        const char *name;
        QString amount;
        bool isIncome;
        QString sign;
        double magnitude;
    };
    const Case cases[] = {
            {"debit", u"20.00"_s, false, u"-"_s, 20},
            {"debit sent negative", u"-20.00"_s, false, u"-"_s, 20},
            {"credit", u"5.00"_s, true, u"+"_s, 5},
            {"credit sent negative", u"-5.00"_s, true, u"+"_s, 5},
            {"unreadable", u"abc"_s, false, u"-"_s, 0},
    };
    SectionTransactionRow::DayLabels dates(QLocale::c());
    for (const Case &c : cases) {
        Transaction transaction;
        transaction.id = u"t"_s;
        transaction.amount = c.amount;
        transaction.transactionType = c.isIncome ? u"credit"_s : u"debit"_s;
        const auto row = SectionTransactionRow::from(transaction, c.isIncome, dates);
        EXPECT_EQ(row.sign + QString::number(row.magnitude), c.sign + QString::number(c.magnitude))
                << c.name;

        // A category with this one transaction must show the same sign and magnitude as the row,
        // though its header is made from a total and not from the amount's text.
        CategoryGroup group {.id = u"g"_s,
                             .category = u"Dining"_s,
                             .total = MoneyTotal(transaction.amountCountingUnreadableAsZero()),
                             .isIncome = c.isIncome};
        const auto section = TransactionSectionRow::category(group, true);
        EXPECT_EQ(section.sign + QString::number(section.magnitude),
                  c.sign + QString::number(c.magnitude))
                << c.name;
    }
    // A day whose amounts cancel out has no direction, so its header carries no sign at all.
    TransactionDayGroup even {.id = QDate(2025, 3, 5), .net = 0};
    EXPECT_EQ(TransactionSectionRow::day(even, QDate(2025, 3, 20), QLocale::c()).sign, QString());
}

} // namespace TransactionsScreenTests
