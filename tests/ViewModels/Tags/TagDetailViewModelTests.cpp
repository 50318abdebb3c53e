/*
 * Tests how the tag detail model gathers its rows and totals. A load walks the transaction pages
 * by offset, keeps the rows whose own day lies in the period and asks for the summary alongside;
 * it ends once both are settled. The tests follow that walk through its stopping rules, its
 * request limit, load-more, failure and destruction. Answers are given by index, so an older load
 * can be made to finish after a newer one.
 */
#include "ViewModels/Tags/TagDetailViewModel.h"

#include "FakeTagService.h"
#include "Networking/APIError.h"
#include "Shared/LanguageTest.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TagDetailViewModelTests {

// The date is passed as plain text so that a test can also supply one that does not parse.
Transaction detailRow(const QString &id, const QString &date)
{
    Transaction made;
    made.id = id;
    made.transactionDate = date;
    made.amount = u"-1.00"_s;
    made.transactionType = u"debit"_s;
    return made;
}

// `count` rows on the day, ids from `first` on.
QList<Transaction> rowsOn(const QString &day, int count, int first = 0)
{
    // Callers move `first` on from page to page to keep the IDs distinct, because load-more drops
    // a row whose ID is already held.
    QList<Transaction> rows;
    for (int index = first; index < first + count; ++index)
        rows << detailRow(u"r"_s + QString::number(index), day + u"T10:00:00Z"_s);
    return rows;
}

// These tests only vary whether a next page is named; the requests themselves go by offset.
PaginatedResponse<Transaction> detailPage(QList<Transaction> rows, bool next)
{
    return {std::nullopt, next ? std::optional(u"next"_s) : std::nullopt, std::nullopt,
            std::move(rows)};
}

// Another tag comes first on purpose: the model has to find its total by ID and not take the first
// entry.
TagSummary detailSummary(int unconverted = 0)
{
    return {u"AUD"_s,
            std::nullopt,
            std::nullopt,
            {{u"other"_s, u"Other"_s, 1, u"1.00"_s, u"0.00"_s, 0, std::nullopt},
             {u"trip"_s, u"Trip"_s, 2, u"30.00"_s, u"5.00"_s, unconverted, std::nullopt}}};
}

QStringList rowIDs(const QList<Transaction> &rows)
{
    QStringList ids;
    for (const Transaction &row : rows)
        ids << row.id;
    return ids;
}

class TagDetailViewModelTest : public LanguageTest
{
protected:
    // Settles both fakes while the model still exists, as either may hold part of a load.
    ~TagDetailViewModelTest() override
    {
        m_tags->failUnanswered();
        m_transactions->pages.failUnanswered();
    }

    void answerPage(QList<Transaction> rows, bool next)
    {
        m_transactions->pages.answer(m_transactions->pages.count() - 1,
                                     detailPage(std::move(rows), next));
    }
    void answerSummary(int unconverted = 0)
    {
        m_tags->summaries.answer(m_tags->summaries.count() - 1, detailSummary(unconverted));
    }

    const std::shared_ptr<FakeTagService> m_tags = std::make_shared<FakeTagService>();
    const std::shared_ptr<FakeTagTransactions> m_transactions
            = std::make_shared<FakeTagTransactions>();
    // With the clock at 15 March the first period runs from 1 to 15 March, which the expected
    // dates below rest on.
    TagDetailViewModel m_model {
            {u"trip"_s, u"Trip"_s},
            TagSurface::insights,
            {.tags = m_tags,
             .transactions = m_transactions,
             .now = [] { return QDateTime(QDate(2024, 3, 15), QTime(12, 0), QTimeZone::utc()); },
             .timeZone = QTimeZone::utc()}};
};

TEST_F(TagDetailViewModelTest, RowsAreKeptByTheirOwnDayOverAWiderRequest)
{
    auto loading = m_model.load();
    ASSERT_EQ(m_transactions->calls.size(), 1);
    const auto &call = m_transactions->calls[0];
    EXPECT_EQ(call.filters.tag, (TransactionTagRef {u"trip"_s, u"Trip"_s}));
    // The request starts a day before the period and runs to the start of the day after it. Rows
    // are then kept or dropped by the day in their own date.
    EXPECT_EQ(call.filters.fromDate, QDate(2024, 2, 29).startOfDay(QTimeZone::utc()));
    EXPECT_EQ(call.filters.toDate, QDate(2024, 3, 16).startOfDay(QTimeZone::utc()));
    EXPECT_TRUE(call.excludeInternalTransfers);
    EXPECT_EQ(call.limit, 100);
    EXPECT_EQ(call.offset, 0);

    // Only the extra day after the period: nothing kept, the walk goes on.
    answerPage(rowsOn(u"2024-03-16"_s, 2), true);
    ASSERT_EQ(m_transactions->calls.size(), 2);
    EXPECT_EQ(m_transactions->calls[1].offset, 2);
    // r2 and r3 are kept, "bad" is dropped because its date cannot be read, and r4 lies before the
    // period. That last row ends the walk even though the page names a next one.
    answerPage(rowsOn(u"2024-03-10"_s, 2, 2) + QList {detailRow(u"bad"_s, u"someday"_s)}
                       + rowsOn(u"2024-02-29"_s, 1, 4),
               true);
    EXPECT_EQ(m_transactions->calls.size(), 2) << "a last row before the period ends the walk";
    answerSummary();
    ASSERT_TRUE(loading.isReady());

    EXPECT_EQ(rowIDs(m_model.transactions()), (QStringList {u"r2"_s, u"r3"_s}));
    // Counts dropped rows too, 2 from the first page and 4 from the second, since the next request
    // must skip what the service has already returned.
    EXPECT_EQ(m_model.serverOffset(), 6) << "every row the service returned";
    EXPECT_FALSE(m_model.hasMore());
    EXPECT_EQ(m_model.total()->id, u"trip"_s);
    EXPECT_EQ(m_model.currency(), u"AUD"_s);
    // The summary is asked for the exact days of the period, without the wider margin of the row
    // request.
    EXPECT_EQ(m_tags->summaryCalls[0].fromDate, QDate(2024, 3, 1));
    EXPECT_EQ(m_tags->summaryCalls[0].toDate, QDate(2024, 3, 15));
    EXPECT_FALSE(m_model.isLoading());
}

// None of these rows lies in the period, so without a limit the walk would go on for as long as
// pages came.
TEST_F(TagDetailViewModelTest, AWalkMakesNoMoreThanTwentyRequests)
{
    auto loading = m_model.load();
    answerSummary();
    // The bound of 25 is above the limit under test, so a model that ignored the limit would fail
    // the check below instead of looping forever.
    for (int page = 0; page < 25 && !loading.isReady(); ++page)
        answerPage(rowsOn(u"2024-03-16"_s, 100, page * 100), true);
    ASSERT_TRUE(loading.isReady());
    EXPECT_EQ(m_transactions->calls.size(), 20);
    EXPECT_TRUE(m_model.transactions().isEmpty());
    // Stopping at the limit is not the end of the list: 20 pages of 100 rows put the offset at
    // 2000, and a later load-more can go on from there.
    EXPECT_TRUE(m_model.hasMore());
    EXPECT_EQ(m_model.serverOffset(), 2000);
}

TEST_F(TagDetailViewModelTest, AReloadCoversTheDepthItWasGivenAndMoreAppendsOnlyNewRows)
{
    // A depth of 230 takes three pages: 200 rows after the second are too few, and the third
    // brings 300. Whole pages are kept, so the list may end up longer than the depth asked for.
    auto loading = m_model.load(230);
    answerSummary();
    for (int page = 0; page < 5 && !loading.isReady(); ++page)
        answerPage(rowsOn(u"2024-03-10"_s, 100, page * 100), true);
    ASSERT_TRUE(loading.isReady());
    EXPECT_EQ(m_transactions->calls.size(), 3);
    EXPECT_EQ(m_model.transactions().size(), 300);
    EXPECT_TRUE(m_model.hasMore());

    auto more = m_model.loadMore();
    EXPECT_EQ(m_transactions->calls.last().offset, 300);
    EXPECT_EQ(m_tags->summaries.count(), 1) << "a load-more asks for rows only";
    // One row held already, one new, and the list ends.
    answerPage(rowsOn(u"2024-03-09"_s, 1, 299) + rowsOn(u"2024-03-09"_s, 1, 300), false);
    ASSERT_TRUE(more.isReady());
    // r299 is held already and is dropped by its ID, although its date differs, so only r300 is
    // added. The offset still moves by both rows, from 300 to 302.
    EXPECT_EQ(m_model.transactions().size(), 301);
    EXPECT_EQ(m_model.serverOffset(), 302);
    EXPECT_FALSE(m_model.hasMore());
}

// The first load gives the model rows and a total, so that the failed one has something to keep.
TEST_F(TagDetailViewModelTest, AFailedWalkStopsTheSummaryAndKeepsWhatWasShown)
{
    auto first = m_model.load();
    answerPage(rowsOn(u"2024-03-10"_s, 1), false);
    answerSummary(3);
    ASSERT_TRUE(first.isReady());
    EXPECT_EQ(m_model.unconvertedNote(),
              u"3 transactions are in a currency we could not convert, so left out of these "
              u"totals."_s);

    auto failing = m_model.load();
    m_transactions->pages.fail(1, APIError::custom(u"Offline."_s));
    // The second summary request is never answered here, so the load can only finish because the
    // failure stops it.
    ASSERT_TRUE(failing.isReady()) << "the summary was stopped and awaited";
    EXPECT_EQ(m_model.errorText(), u"Offline."_s);
    EXPECT_EQ(rowIDs(m_model.transactions()), QStringList {u"r0"_s});
    EXPECT_EQ(m_model.total()->unconvertedCount, 3);
    EXPECT_FALSE(m_model.isLoading());
}

// Three loads are started, one failed, one overtaken and one for a new period, yet the report is
// sent just once.
TEST_F(TagDetailViewModelTest, TheOpenedReportGoesOncePerModel)
{
    auto failing = m_model.load();
    m_transactions->pages.fail(0, APIError::custom(u"Offline."_s));
    ASSERT_TRUE(failing.isReady());
    auto reload = m_model.load();
    // Overtakes the reload, whose requests at index 1 are still open, and clears the rows before
    // any answer.
    auto changed = m_model.setPeriod(TagPeriod::lastMonth);
    EXPECT_TRUE(m_model.transactions().isEmpty());
    ASSERT_EQ(m_tags->openedCalls.size(), 1);
    EXPECT_EQ(m_tags->openedCalls[0].tagID, u"trip"_s);
    EXPECT_EQ(m_tags->openedCalls[0].surface, TagSurface::insights);

    // Only the newest load applies.
    m_transactions->pages.answer(2, detailPage(rowsOn(u"2024-02-10"_s, 1, 7), false));
    m_tags->summaries.answer(2, detailSummary());
    ASSERT_TRUE(changed.isReady());
    // The older load is answered last with a valid row, r0. It must finish without replacing r7,
    // which came from the newer load.
    m_transactions->pages.answer(1, detailPage(rowsOn(u"2024-03-10"_s, 1), false));
    m_tags->summaries.answer(1, detailSummary());
    ASSERT_TRUE(reload.isReady());
    EXPECT_EQ(rowIDs(m_model.transactions()), QStringList {u"r7"_s});
    // The failure of the first load is cleared and does not linger beside the new rows.
    EXPECT_EQ(m_model.errorText(), QString());
}

// No request is answered, so the task can only become ready because destroying the model ends the
// load. The task is held outside the model and can be checked after it is gone.
TEST_F(TagDetailViewModelTest, DestroyingTheModelDuringALoadChangesNothing)
{
    auto model = std::make_unique<TagDetailViewModel>(
            TransactionTagRef {u"trip"_s, u"Trip"_s}, TagSurface::home,
            TagDetailViewModel::Dependencies {.tags = m_tags, .transactions = m_transactions});
    auto loading = model->load();
    model.reset();
    EXPECT_TRUE(loading.isReady());
}

} // namespace TagDetailViewModelTests
