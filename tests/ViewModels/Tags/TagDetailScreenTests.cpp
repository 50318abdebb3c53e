/*
 * Checks the detail screen of one tag as a view sees it: the totals, the transaction rows, the
 * periods and the loading, ready, empty and failed phases. Each load sends a page request and a
 * summary request to two separate fakes, and a test has to settle them before it reads the
 * outcome. The clock is fixed, which makes the periods predictable. Reloads asked for by signal
 * run on the next turn of the event loop, so those tests process events themselves.
 */
#include "ViewModels/Tags/TagDetailScreen.h"

#include "FakeTagService.h"
#include "Services/CurrencyStore.h"
#include "Services/FakeProfileService.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Tags/TagTransactionRow.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TagDetailScreenTests {

// The date falls in March 2024, the month of the fixture's clock, so the row belongs to the period
// the screen starts with. The amount has no sign, since the type decides it.
Transaction tagScreenRow(const QString &id, const QString &type = u"debit"_s)
{
    Transaction made;
    made.id = id;
    made.transactionDate = u"2024-03-10T10:00:00Z"_s;
    made.amount = u"12.50"_s;
    made.transactionType = type;
    made.merchantName = u"Cafe "_s + id;
    return made;
}

// The only entry has the ID "trip", the same as the screen's tag; without a matching entry the
// screen shows no totals.
TagSummary tagScreenSummary(const QString &out, const QString &in)
{
    return {u"AUD"_s, std::nullopt, std::nullopt, {{u"trip"_s, u"Trip"_s, 2, out, in, 0, {}}}};
}

// Expected values go through the app's own formatter, so the tests check number and sign without
// fixing how a currency is written.
QString aud(double amount)
{
    return CurrencyFormatting::formatCurrency(amount, u"AUD"_s);
}

class TagDetailScreenTest : public LanguageTest
{
protected:
    // The two fakes keep separate queues, and a load may be waiting in both.
    ~TagDetailScreenTest() override
    {
        m_tags->failUnanswered();
        m_transactions->pages.failUnanswered();
    }

    // One load answered with these rows and totals, and no further page.
    void loaded(QList<Transaction> rows, TagSummary summary)
    {
        m_screen.load();
        answer(std::move(rows), std::move(summary));
    }
    // Answers the newest request of each kind, so it must follow a load that has sent both. The
    // empty second field means that there is no next page.
    void answer(QList<Transaction> rows, TagSummary summary)
    {
        m_transactions->pages.answer(m_transactions->pages.count() - 1,
                                     {std::nullopt, std::nullopt, std::nullopt, std::move(rows)});
        m_tags->summaries.answer(m_tags->summaries.count() - 1, std::move(summary));
    }

    const std::shared_ptr<FakeTagService> m_tags = std::make_shared<FakeTagService>();
    const std::shared_ptr<FakeTagTransactions> m_transactions
            = std::make_shared<FakeTagTransactions>();
    TagDetailScreen m_screen {
            {u"trip"_s, u"Trip"_s},
            TagSurface::home,
            {.tags = m_tags,
             .transactions = m_transactions,
             .now = [] { return QDateTime(QDate(2024, 3, 15), QTime(12, 0), QTimeZone::utc()); },
             .timeZone = QTimeZone::utc()},
            CurrencyStore::create(std::make_shared<FakeProfileService>())};
    // Checks the row model during each reset, insert and replacement, and aborts when its signals
    // and contents disagree.
    QAbstractItemModelTester m_tester {m_screen.rows(),
                                       QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// The net is money in less money out: 120.50 - 80 gives +40.50, and 0 - 15 gives -15. "20.00" and
// "20" are equal as numbers, so the result is zero and has no sign.
TEST_F(TagDetailScreenTest, TheNetIsSignedByItsDirection)
{
    const struct
    {
        QString out;
        QString in;
        QString net;
    } cases[] = {
            {u"80"_s, u"120.50"_s, u"+"_s + aud(40.50)},
            {u"15"_s, u"0"_s, u"-"_s + aud(15)},
            {u"20.00"_s, u"20"_s, aud(0)},
    };
    for (const auto &c : cases) {
        loaded({tagScreenRow(u"a"_s)}, tagScreenSummary(c.out, c.in));
        EXPECT_EQ(m_screen.netText(), c.net) << c.in.toStdString();
    }
    loaded({tagScreenRow(u"a"_s)}, tagScreenSummary(u"-7"_s, u"0"_s));
    EXPECT_EQ(m_screen.outText(), aud(7)) << "out shows its magnitude";
}

// The sign in the text is dropped and the type sets it, so "-12.50" as a credit shows +12.50. An
// exponent is accepted, 1.25e1 being 12.50. A leading space or a decimal comma makes the text no
// number, and zero is shown with the sign of the type.
TEST(TagTransactionRowTest, TheAmountIsTheWholeTextAsANumberElseZeroSignedByItsType)
{
    const struct
    {
        QString amount;
        QString type;
        QString shown;
    } cases[] = {
            {u"12.50"_s, u"debit"_s, u"-"_s + aud(12.50)},
            {u"-12.50"_s, u"credit"_s, u"+"_s + aud(12.50)},
            {u"1.25e1"_s, u"debit"_s, u"-"_s + aud(12.50)},
            {u" 12.50"_s, u"debit"_s, u"-"_s + aud(0)},
            {u"12,50"_s, u"debit"_s, u"-"_s + aud(0)},
            {u"abc"_s, u"credit"_s, u"+"_s + aud(0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount.toStdString());
        Transaction transaction = tagScreenRow(u"a"_s, c.type);
        transaction.amount = c.amount;
        EXPECT_EQ(TagTransactionRow::from(transaction, u"AUD"_s).amountText, c.shown);
    }
}

TEST_F(TagDetailScreenTest, RowsAndStatesFollowTheModel)
{
    EXPECT_EQ(m_screen.name(), u"Trip"_s);
    m_screen.load();
    EXPECT_EQ(m_screen.state()->phase(), ScreenState::Phase::Loading);
    EXPECT_FALSE(m_screen.showsTotals());
    Transaction unnamed = tagScreenRow(u"b"_s, u"credit"_s);
    // Without a merchant name the row falls back to the word "Transaction", checked below.
    unnamed.merchantName.reset();
    // The summary arrives but lists no tags, so the rows alone make the screen ready.
    answer({tagScreenRow(u"a"_s), unnamed}, {u"AUD"_s, std::nullopt, std::nullopt, {}});
    EXPECT_EQ(m_screen.state()->phase(), ScreenState::Phase::Ready);
    EXPECT_FALSE(m_screen.showsTotals()) << "a summary without the tag shows no totals";
    ASSERT_EQ(m_screen.rows()->rowCount(), 2);
    auto *rows = m_screen.rows();
    // Looks the role number up by its name, as QML would, so these checks do not depend on the
    // order of the roles.
    const auto role = [rows](const QByteArray &name) {
        return rows->roleNames().key(name);
    };
    EXPECT_EQ(rows->data(rows->index(0), role("amountText")).toString(), u"-"_s + aud(12.50));
    EXPECT_EQ(rows->data(rows->index(1), role("amountText")).toString(), u"+"_s + aud(12.50));
    EXPECT_EQ(rows->data(rows->index(1), role("name")).toString(), u"Transaction"_s);

    m_screen.choosePeriod(u"Last month"_s);
    // Checked before the new request is answered: rows of the old period must not stand under the
    // new title.
    EXPECT_EQ(m_screen.rows()->rowCount(), 0) << "a new period clears the rows at once";
    answer({}, tagScreenSummary(u"0"_s, u"0"_s));
    EXPECT_EQ(m_screen.state()->phase(), ScreenState::Phase::Empty);
    EXPECT_EQ(m_screen.emptyText(), u"No transactions with this tag last month"_s);
    QStringList titles;
    for (int row = 0; row < m_screen.periods()->rowCount(); ++row)
        titles << m_screen.periods()
                          ->data(m_screen.periods()->index(row), Qt::UserRole + 2)
                          .toString();
    EXPECT_EQ(titles, (QStringList {u"This month"_s, u"Last month"_s, u"90 days"_s}));
}

TEST_F(TagDetailScreenTest, AFailureIsToldInPlaceOfTheRowsUntilAnAnswerForThePeriod)
{
    using Phase = ScreenState::Phase;
    // Fails just the page request and leaves the summary open, then runs the event loop until the
    // model has stopped loading. The result tells whether that happened in time.
    const auto failLoad = [this] {
        m_transactions->pages.fail(m_transactions->pages.count() - 1);
        return TestSupport::runUntil([this] { return !m_screen.model()->isLoading(); });
    };
    m_screen.load();
    ASSERT_TRUE(failLoad());
    EXPECT_EQ(m_screen.state()->phase(), Phase::Failed);
    EXPECT_FALSE(m_screen.state()->message().isEmpty());
    EXPECT_EQ(m_screen.error(), QString()) << "told once, in place of the rows";

    // Retrying sends a fresh load, which the next line answers as the newest request.
    m_screen.state()->retry();
    EXPECT_EQ(m_screen.state()->phase(), Phase::Loading);
    answer({tagScreenRow(u"a"_s)}, tagScreenSummary(u"1"_s, u"0"_s));
    EXPECT_EQ(m_screen.state()->phase(), Phase::Ready);

    m_screen.load();
    ASSERT_TRUE(failLoad());
    // Rows already answered for this period stay, so the message moves from the state to error(),
    // where it can stand beside them.
    EXPECT_EQ(m_screen.state()->phase(), Phase::Ready) << "a failed reload keeps the rows";
    EXPECT_FALSE(m_screen.error().isEmpty());

    // The period now has no answer of its own, so the next failure takes the place of the rows
    // again, as it did on the first load.
    m_screen.choosePeriod(u"Last month"_s);
    EXPECT_EQ(m_screen.state()->phase(), Phase::Loading);
    ASSERT_TRUE(failLoad());
    EXPECT_EQ(m_screen.state()->phase(), Phase::Failed)
            << "this month's rows are no answer for last month";
}

TEST_F(TagDetailScreenTest, AChangedTransactionTakesItsRowsPlaceWithoutARequest)
{
    loaded({tagScreenRow(u"a"_s), tagScreenRow(u"b"_s)}, tagScreenSummary(u"1"_s, u"0"_s));
    // Taken after the load, so an equal count at the end proves that the replacement sent nothing.
    const int asked = m_transactions->calls.size();
    Transaction changed = tagScreenRow(u"b"_s);
    changed.merchantName = u"Recategorised"_s;
    // The row is found by its ID, "b", and keeps its position at index 1.
    m_screen.replace(changed);
    EXPECT_EQ(m_screen.rows()->data(m_screen.rows()->index(1), Qt::UserRole + 2).toString(),
              u"Recategorised"_s);
    EXPECT_EQ(m_transactions->calls.size(), asked);
}

TEST_F(TagDetailScreenTest, ABurstOfStaleSignalsReloadsOnceAsDeepAsTheList)
{
    m_screen.load();
    QList<Transaction> rows;
    for (int index = 0; index < 100; ++index)
        rows << tagScreenRow(QString::number(index));
    // A full page of 100 rows with a next page still to come, so the list has a depth that the
    // reload must restore.
    m_transactions->pages.answer(0, {std::nullopt, u"next"_s, std::nullopt, rows});
    m_tags->summaries.answer(0, tagScreenSummary(u"1"_s, u"0"_s));
    ASSERT_EQ(m_screen.model()->serverOffset(), 100);

    m_screen.scheduleReload();
    m_screen.scheduleReload();
    m_screen.scheduleReload();
    EXPECT_EQ(m_transactions->calls.size(), 1) << "nothing before the next turn";
    // The three calls share one queued reload, which runs here.
    QCoreApplication::processEvents();
    ASSERT_EQ(m_transactions->calls.size(), 2);
    EXPECT_EQ(m_transactions->calls[1].offset, 0);
    EXPECT_EQ(m_tags->summaryCalls.size(), 2);
    // Another page is on offer, but these 100 rows already reach the depth the list had, so the
    // walk ends.
    m_transactions->pages.answer(1, {std::nullopt, u"next"_s, std::nullopt, rows});
    EXPECT_EQ(m_transactions->calls.size(), 2) << "the reload stops once it covers 100 rows";

    // The second load's summary is still open here, so a reload can be scheduled before the last
    // one is complete. It fails if the mark of a pending reload is not cleared when that reload
    // starts.
    m_screen.scheduleReload();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_tags->summaryCalls.size(), 3) << "a later signal schedules the next reload";
}

} // namespace TagDetailScreenTests
