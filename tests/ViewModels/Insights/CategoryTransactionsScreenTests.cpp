/*
 * Exercises the list of one category's transactions, from the date range it asks for to the rows
 * and phases it shows. The screen gets its fetch function, currency store and today's date from
 * outside; here the fetch records its arguments and returns an answer the test completes by hand.
 * That makes the order of requests and answers explicit: a test calls reload, answers or fails a
 * fetch by its index, then waits for the state to move on. Answers are numbered from zero in the
 * order of the fetches.
 */
#include "ViewModels/Insights/CategoryTransactionsScreen.h"

#include "Networking/APIError.h"
#include "Services/CurrencyStore.h"
#include "Services/FakeProfileService.h"
#include "Services/PendingAnswers.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using CategoryPage = PaginatedResponse<Transaction>;

// The arguments of one fetch, kept as the screen passed them so a test can compare them
// afterwards.
struct CategoryFetchCall
{
    QString group;
    QString from;
    QString to;
};

// Builds a debit whose merchant name carries the id, for example "Grocer a", so rows can be told
// apart by name.
Transaction categoryDebit(const QString &id, const QString &amount)
{
    Transaction transaction;
    transaction.id = id;
    transaction.transactionDate = u"2024-03-02T10:00:00Z"_s;
    transaction.amount = amount;
    transaction.transactionType = u"debit"_s;
    transaction.merchantName = u"Grocer "_s + id;
    return transaction;
}

class CategoryTransactionsScreenTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        // The load has to start first: its profile request is the one that answer 0 completes. The
        // currency is EUR so that amounts wrongly shown in a default currency would be noticed.
        auto loading = m_currencies->load();
        m_profiles->fetches.answer(0, profileWithDisplayCurrency(u"EUR"_s));
        TestSupport::runTask(std::move(loading));
        ASSERT_EQ(m_currencies->displayCurrency(), u"EUR"_s);
        // The name holds a space, an ampersand and a plus sign, so the test can check that the
        // fetch receives it unaltered and not already encoded.
        m_screen.setGroup(u"Food & Drink+Co"_s);
        m_screen.setPeriodDays(30);
        m_screen.setTotal(84.5);
    }
    void TearDown() override
    {
        // Fetches a test left open are failed before the base class tears down, so that no task is
        // left waiting for an answer.
        m_pages.failUnanswered();
        LanguageTest::TearDown();
    }

    // Completes the fetch with this index as a single page without a next or previous link.
    void answer(int index, QList<Transaction> transactions)
    {
        m_pages.answer(index,
                       CategoryPage {.count = std::nullopt,
                                     .next = std::nullopt,
                                     .previous = std::nullopt,
                                     .results = std::move(transactions)});
    }
    // Returns as soon as the phase is no longer Loading. A failed ASSERT leaves only this helper,
    // and the calling test goes on. It cannot be used where the phase is expected to stay at
    // Loading.
    void settle()
    {
        ASSERT_TRUE(TestSupport::runUntil(
                [&] { return m_screen.state()->phase() != ScreenState::Phase::Loading; }));
    }

    // This list and m_calls stand before m_screen because its fetch function uses both through the
    // captured this; they are built earlier and destroyed later than the screen.
    TestSupport::PendingAnswers<CategoryPage> m_pages;
    QList<CategoryFetchCall> m_calls;
    std::shared_ptr<FakeProfileService> m_profiles = std::make_shared<FakeProfileService>();
    std::shared_ptr<CurrencyStore> m_currencies = CurrencyStore::create(m_profiles);
    CategoryTransactionsScreen m_screen {CategoryTransactionsScreen::Dependencies {
            .fetch =
                    [this](QString group, QString from, QString to,
                           Async::CancellationToken token) {
                        m_calls.append({group, from, to});
                        return m_pages.next(std::move(token));
                    },
            .currencies = m_currencies,
            .today =
                    [] {
                        // A fixed day keeps the expected ranges independent of the clock.
                        return QDate(2024, 3, 31);
                    }}};
    QAbstractItemModelTester m_tester {m_screen.rows(),
                                       QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST(CategoryTransactionsDates, TheRangeEndsTodayAndStartsThePeriodEarlier)
{
    // The start is today less the period, so both ends are included: 30 days before 31 March is 1
    // March. Zero days gives the same date twice, one day before 1 March 2024 is the leap day, and
    // seven days before 5 January falls in the previous year.
    const struct
    {
        QDate today;
        int periodDays;
        QString from;
        QString to;
    } cases[] = {
            {QDate(2024, 3, 31), 30, u"2024-03-01"_s, u"2024-03-31"_s},
            {QDate(2024, 3, 31), 0, u"2024-03-31"_s, u"2024-03-31"_s},
            {QDate(2024, 3, 1), 1, u"2024-02-29"_s, u"2024-03-01"_s},
            {QDate(2025, 1, 5), 7, u"2024-12-29"_s, u"2025-01-05"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.today.toString(Qt::ISODate).toStdString() + " less "
                     + std::to_string(test.periodDays));
        EXPECT_EQ(CategoryTransactionsScreen::dateRange(test.today, test.periodDays),
                  (CategoryTransactionsScreen::DateRange {test.from, test.to}));
    }
}

TEST_F(CategoryTransactionsScreenTest, RowsKeepTheServiceOrderSignsAndNamesWithADividerBetween)
{
    m_screen.reload();
    ASSERT_EQ(m_calls.size(), 1);
    EXPECT_EQ(m_calls[0].group, u"Food & Drink+Co"_s);
    EXPECT_EQ(m_calls[0].from, u"2024-03-01"_s);
    EXPECT_EQ(m_calls[0].to, u"2024-03-31"_s);

    Transaction unnamed = categoryDebit(u"c"_s, u"abc"_s);
    // Present but empty, unlike the nullopt used for the next transaction; both must fall through
    // to the description, and without one to a general name.
    unnamed.merchantName = QString();
    Transaction described = categoryDebit(u"b"_s, u"-12.5"_s);
    described.merchantName = std::nullopt;
    described.description = u"Card purchase"_s;
    described.tags = QList<TransactionTagRef> {{u"t1"_s, u"Trip"_s}, {u"t2"_s, u"Work"_s}};
    answer(0, {categoryDebit(u"a"_s, u"20"_s), described, unnamed});
    settle();

    // The screen hands out its rows as a general item model. The cast reaches the typed rows and
    // is valid only as long as the model really is this KeyedListModel.
    const auto &rows
            = static_cast<KeyedListModel<CategoryTransactionRow> *>(m_screen.rows())->rows();
    ASSERT_EQ(rows.size(), 3);
    const QString eur = u"EUR"_s;
    EXPECT_EQ(rows[0].name, u"Grocer a"_s);
    EXPECT_EQ(rows[0].amount, CurrencyFormatting::formatCurrency(20.0, eur));
    EXPECT_EQ(rows[1].name, u"Card purchase"_s);
    EXPECT_EQ(rows[1].amount, CurrencyFormatting::formatCurrency(-12.5, eur));
    EXPECT_EQ(rows[1].tags, u"Trip · Work"_s);
    // An empty merchant and no description; an amount that does not read is a zero of the
    // display currency.
    EXPECT_EQ(rows[2].name, u"Transaction"_s);
    EXPECT_EQ(rows[2].amount, CurrencyFormatting::formatCurrency(0.0, eur));
    // Guards against a fixed dollar text standing in for a zero in the display currency.
    EXPECT_NE(rows[2].amount, u"$0"_s);
    EXPECT_TRUE(rows[0].showsDivider);
    EXPECT_TRUE(rows[1].showsDivider);
    // Dividers stand between rows only, so the last row has none.
    EXPECT_FALSE(rows[2].showsDivider);
    EXPECT_EQ(m_screen.totalText(), CurrencyFormatting::formatCurrency(84.5, eur));
}

TEST_F(CategoryTransactionsScreenTest, ChangesDuringAFetchLeadToExactlyOneMore)
{
    m_screen.reload();
    // Three more requests while the first fetch is open start nothing at once; together they are
    // remembered as a single repeat.
    for (int change = 0; change < 3; ++change)
        m_screen.reload();
    EXPECT_EQ(m_pages.count(), 1);

    answer(0, {categoryDebit(u"a"_s, u"1"_s)});
    // The repeat starts by itself when the first answer is in, without another call from the test.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_pages.count() == 2; }));
    answer(1, {categoryDebit(u"a"_s, u"1"_s), categoryDebit(u"b"_s, u"2"_s)});
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_screen.rows()->rowCount() == 2; }));
    // Checked after the second answer: the repeat has used up the remembered changes and no third
    // fetch follows.
    EXPECT_EQ(m_pages.count(), 2);
}

TEST_F(CategoryTransactionsScreenTest, OnlyAFailedFirstLoadShowsItsFailureAndOnlyUntilALoadSucceeds)
{
    using Phase = ScreenState::Phase;
    ScreenState &state = *m_screen.state();
    m_screen.reload();
    EXPECT_EQ(state.phase(), Phase::Loading);
    // A failure counts as a failed first load only because nothing has been loaded before it.
    m_pages.fail(0, APIError::serverError(500, std::nullopt));
    settle();
    EXPECT_EQ(state.phase(), Phase::Failed);
    EXPECT_EQ(state.message(), u"Couldn't load transactions. Try again."_s);

    // Nothing has loaded yet: Try again starts with the spinner again.
    state.retry();
    EXPECT_EQ(state.phase(), Phase::Loading);
    EXPECT_TRUE(state.message().isEmpty());
    answer(1, {categoryDebit(u"a"_s, u"1"_s)});
    settle();
    EXPECT_EQ(state.phase(), Phase::Ready);

    // Later failures, and a stopped request, keep the list without a word.
    for (int attempt = 2; attempt < 4; ++attempt) {
        // The attempt number is also the index of the fetch: 0 failed and 1 succeeded, so these
        // reloads are 2 and 3. The first ends in a server error, the second in a cancellation.
        m_screen.reload();
        EXPECT_EQ(state.phase(), Phase::Ready);
        if (attempt == 2)
            m_pages.fail(attempt, APIError::serverError(500, std::nullopt));
        else
            m_pages.fail(attempt, std::make_exception_ptr(Async::Cancelled()));
        ASSERT_TRUE(TestSupport::runUntil([&] { return m_pages.count() == attempt + 1; }));
        EXPECT_EQ(state.phase(), Phase::Ready);
        EXPECT_EQ(m_screen.rows()->rowCount(), 1);
    }
}

TEST_F(CategoryTransactionsScreenTest, AStoppedFirstLoadShowsNeitherAFailureNorAnEmptyList)
{
    // Calls load directly, since its task can be awaited to its end; the phase does not change
    // here, so waiting for a change would time out.
    auto loading = m_screen.load();
    m_pages.fail(0, std::make_exception_ptr(Async::Cancelled()));
    TestSupport::runTask(std::move(loading));
    // Staying at Loading means a cancelled load is neither reported as an error nor mistaken for a
    // finished load without rows.
    EXPECT_EQ(m_screen.state()->phase(), ScreenState::Phase::Loading);
}

TEST_F(CategoryTransactionsScreenTest, TheHeaderAndTheEmptyTextCountTheDays)
{
    EXPECT_EQ(m_screen.periodText(), u"Last 30 days"_s);
    EXPECT_EQ(m_screen.emptyText(), u"No transactions in this category\nfor the last 30 days."_s);
    // One day takes the singular, so the text cannot be made by putting the number into a fixed
    // plural.
    m_screen.setPeriodDays(1);
    EXPECT_EQ(m_screen.periodText(), u"Last 1 day"_s);
}

} // namespace
