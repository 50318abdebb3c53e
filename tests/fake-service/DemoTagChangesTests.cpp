/*
 * Drives the demo's tags through the application's own tag and banking services, so requests,
 * answers and refusals are checked in the form the application sees. Each test builds a fresh
 * fixture around a stopped clock; changes go in through `tags_` and are read back through the tag
 * list, the summary and the filtered transactions, which have to agree with each other. Tests look
 * up the demo's tags by name and its transactions by filter, and use the ids that come back.
 */
#include "Models/TagPeriod.h"
#include "Networking/CodedRefusal.h"
#include "Services/BankingService.h"
#include "Services/ServiceOverFake.h"
#include "Services/TagService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/StoppedClock.h"

#include <QDateTime>
#include <QSet>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace DemoTagChangesTests {

// The demo's tags as the application meets them: through the tag and banking services.
class DemoTagChangesTest : public ::testing::Test
{
protected:
    // Reads the list anew on each call, so a test sees the tag's count and opening moment as they
    // are after its last change.
    Tag tagNamed(const QString &name)
    {
        const auto tags = runTask(tags_.list({}));
        const auto found = std::ranges::find(tags, name, &Tag::name);
        // EXPECT rather than ASSERT, since GoogleTest's ASSERT macros return without a value and
        // this function has to return one. A missing name is reported and an empty Tag goes back.
        EXPECT_NE(found, tags.end()) << name.toStdString();
        return found == tags.end() ? Tag {} : *found;
    }

    // Asks for up to 5000 rows at once, so that the size of the result can be compared directly
    // with a tag's transactionCount.
    QList<Transaction> taggedWith(const QString &tagID)
    {
        TransactionFilters filters;
        filters.tag = TransactionTagRef {tagID, {}};
        return runTask(banking.fetchFilteredTransactions(filters, false, 5000, 0, {})).results;
    }

    // The first row of the money-out list, which comes newest first. The copy keeps the tags of
    // the moment it was fetched; fetch again to see a later change.
    Transaction newestDebit()
    {
        TransactionFilters filters;
        filters.direction = TransactionDirection::moneyOut;
        return runTask(banking.fetchFilteredTransactions(filters, false, 1, 0, {})).results.first();
    }

    // The names of the tags the newest debit carries now.
    QStringList tagNamesOfNewestDebit()
    {
        QStringList names;
        // value_or gives the list by value, so the loop owns it although the fetched transaction
        // is gone once the loop starts. A transaction without a tag list counts as having no
        // names.
        for (const auto &tag : newestDebit().tags.value_or(QList<TransactionTagRef>()))
            names << tag.name;
        return names;
    }

    // Runs a call that must be refused and hands back the refusal. Only CodedRefusal is caught, so
    // another exception still fails the test as itself; a call that succeeds records a failure and
    // returns a placeholder with status 0.
    template<typename T> CodedRefusal refusalOf(QCoro::Task<T> call)
    {
        try {
            runTask(std::move(call));
        } catch (const CodedRefusal &refusal) {
            return refusal;
        }
        ADD_FAILURE() << "not refused";
        return CodedRefusal(0, std::nullopt, std::nullopt, {}, std::nullopt);
    }

    // Every period's first day already holds the demo's purchases.
    const TestSupport::StoppedClock m_clock {TestSupport::ordinaryAfternoon};
    // Members are built in the order they are declared: the fake needs the clock, and both
    // services need the fake. Both go through this one fake, so a tag added through `tags_` shows
    // in what `banking` fetches.
    ServiceOverFake<TagService> over {m_clock.serviceTime()};
    TagServicing &tags_ = over.service();
    BankingService bankingService {over.client()};
    FilteredTransactionsServicing &banking = bankingService;
};

TEST_F(DemoTagChangesTest, TheDemoHoldsAnOpenedTagAndANeverUsedOne)
{
    const auto gifts = tagNamed(u"Gifts"_s);
    EXPECT_TRUE(gifts.lastOpenedAt);
    EXPECT_GT(gifts.transactionCount, 0);
    EXPECT_EQ(gifts.transactionCount, taggedWith(gifts.id).size());

    const auto homeOffice = tagNamed(u"Home office"_s);
    EXPECT_EQ(homeOffice.transactionCount, 0);
    EXPECT_FALSE(homeOffice.lastOpenedAt);
    EXPECT_TRUE(taggedWith(homeOffice.id).isEmpty());
    const auto summary = runTask(tags_.summary(std::nullopt, std::nullopt, {}));
    // Home office has no transactions to bring it into the totals, so it can only be there because
    // the service knows of the tag itself.
    EXPECT_TRUE(std::ranges::any_of(summary.tags, [&](const TagTotal &total) {
        return total.id == homeOffice.id && total.transactionCount == 0;
    })) << "a tag no transaction carries is totalled too";
}

TEST_F(DemoTagChangesTest, TaggedRowsLieOnTheEdgesOfEveryPeriod)
{
    // The periods are worked out from the same stopped clock the service runs on, and in UTC, so
    // both sides agree on which day is today.
    const auto now = m_clock.now().toUTC();
    const auto utc = QTimeZone::utc();
    const auto gifts = tagNamed(u"Gifts"_s);
    // A set of days, not of purchases: two Gifts purchases on one day would fall together here and
    // break the count compared below.
    QSet<QDate> days;
    for (const auto &transaction : taggedWith(gifts.id))
        days.insert(QDateTime::fromString(transaction.transactionDate, Qt::ISODate).date());
    for (const auto period : TagPeriod::allCases()) {
        SCOPED_TRACE(period.rawValue().toStdString());
        const auto range = period.dateRange(now, utc);
        const auto first = range.first.date();
        const auto last = range.last.date();
        EXPECT_TRUE(days.contains(first)) << "on the first day";
        // Last month is the period whose end is also checked, as the demo puts a purchase on its
        // last day.
        if (period == TagPeriod::lastMonth) {
            EXPECT_TRUE(days.contains(last)) << "on the last day";
        }
        const auto summary = runTask(tags_.summary(first, last, {}));
        const auto total = std::ranges::find(summary.tags, gifts.id, &TagTotal::id);
        ASSERT_NE(total, summary.tags.end());
        // Counts the tagged days inside the period, bounds included, and expects the summary to
        // count as many transactions. A bound left out by the service would lose the purchase
        // lying on it and make the two differ.
        const auto inside = std::ranges::count_if(
                days, [&](const QDate &day) { return day >= first && day <= last; });
        EXPECT_EQ(total->transactionCount, inside) << "each day counted once, both ends included";
    }
    // The purchase one day before the window proves that the 90 days leave something out; without
    // it a range that began too early would pass.
    const auto windowStart = TagPeriod(TagPeriod::last90Days).dateRange(now, utc).first.date();
    EXPECT_TRUE(days.contains(windowStart.addDays(-1))) << "and one just before the 90 days";
}

TEST_F(DemoTagChangesTest, AMadeTagIsListedAndItsNameTakenOnce)
{
    // White space around the name is dropped before it is stored, so the tag is found as "Trip"
    // and the later "trip" meets it as a duplicate.
    const auto made = runTask(tags_.create(u"  Trip \n"_s, {}));
    EXPECT_EQ(made.name, u"Trip"_s);
    EXPECT_EQ(tagNamed(u"Trip"_s).id, made.id);
    EXPECT_EQ(tagNamed(u"Trip"_s).transactionCount, 0);

    const struct
    {
        const char *name;
        QString tagName;
        int status;
        const char *code;
    } refused[] = {
            {"the same name in other case", u"trip"_s, 409, "duplicate_tag_name"},
            {"an existing demo tag", u"GIFTS"_s, 409, "duplicate_tag_name"},
            {"only white space", u" \t\n"_s, 400, "invalid_request"},
    };
    // Taken after Trip was made, so the count at the end shows the effect of the refused calls
    // alone.
    const auto before = runTask(tags_.list({})).size();
    for (const auto &testCase : refused) {
        SCOPED_TRACE(testCase.name);
        const auto refusal = refusalOf(tags_.create(testCase.tagName, {}));
        EXPECT_EQ(refusal.statusCode(), testCase.status);
        EXPECT_EQ(refusal.code(), QString::fromLatin1(testCase.code));
    }
    EXPECT_EQ(runTask(tags_.list({})).size(), before) << "a refusal makes nothing";
}

TEST_F(DemoTagChangesTest, AddingAndRemovingChangeTheLedgerListAndTotals)
{
    // Fetched before any change, so its tag list serves at the end as the state that removal must
    // bring back.
    const auto transaction = newestDebit();
    const auto homeOffice = tagNamed(u"Home office"_s);
    const auto added = runTask(tags_.add(homeOffice.id, transaction.id, {}));
    EXPECT_TRUE(std::ranges::any_of(added.tags,
                                    [&](const auto &tag) { return tag.id == homeOffice.id; }));
    EXPECT_TRUE(tagNamesOfNewestDebit().contains(u"Home office"_s));
    EXPECT_EQ(tagNamed(u"Home office"_s).transactionCount, 1);
    const auto summary = runTask(tags_.summary(std::nullopt, std::nullopt, {}));
    // Home office carried nothing until now, so its whole money-out total is this one debit and
    // can be compared with the transaction's own amount.
    const auto total = std::ranges::find(summary.tags, homeOffice.id, &TagTotal::id);
    ASSERT_NE(total, summary.tags.end());
    EXPECT_EQ(total->totalOut, transaction.amount) << "a debit's magnitude counts as money out";

    // A repeated add is accepted rather than refused: runTask would throw on a refusal and fail
    // the test.
    runTask(tags_.add(homeOffice.id, transaction.id, {}));
    EXPECT_EQ(tagNamed(u"Home office"_s).transactionCount, 1) << "adding twice tags once";

    const auto removed = runTask(tags_.remove(homeOffice.id, transaction.id, {}));
    EXPECT_FALSE(tagNamesOfNewestDebit().contains(u"Home office"_s));
    EXPECT_EQ(tagNamed(u"Home office"_s).transactionCount, 0);
    // The answer to a removal lists the tags left, as many as the debit carried before Home office
    // was added.
    EXPECT_EQ(removed.tags.size(), transaction.tags.value_or(QList<TransactionTagRef>()).size());
}

TEST_F(DemoTagChangesTest, ARefusedAddChangesNothing)
{
    const auto transaction = newestDebit();
    // The debit may already carry demo tags, so labels are added only until it holds ten. If it
    // began with one, nine labels go on and the tenth is made but left unused.
    for (int index = 0; index < 10; ++index) {
        const auto made = runTask(tags_.create(u"Label %1"_s.arg(index), {}));
        if (tagNamesOfNewestDebit().size() < 10)
            runTask(tags_.add(made.id, transaction.id, {}));
    }
    ASSERT_EQ(tagNamesOfNewestDebit().size(), 10);
    const auto homeOffice = tagNamed(u"Home office"_s);

    // The debit is full by now, so the unknown tag also shows an order of checks: it must be
    // answered with tag_not_found, not with the limit.
    const struct
    {
        const char *name;
        QString tagID;
        QString transactionID;
        int status;
        const char *code;
    } cases[] = {
            {"an eleventh tag", homeOffice.id, transaction.id, 400, "too_many_tags_on_transaction"},
            {"a tag that is not there", u"tag-gone"_s, transaction.id, 404, "tag_not_found"},
            {"a transaction that is not there", homeOffice.id, u"txn-gone"_s, 404,
             "transaction_not_found"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto refusal = refusalOf(tags_.add(testCase.tagID, testCase.transactionID, {}));
        EXPECT_EQ(refusal.statusCode(), testCase.status);
        EXPECT_EQ(refusal.code(), QString::fromLatin1(testCase.code));
    }
    // This refusal also carries the limit itself, which must match the service's
    // tagsPerTransaction.
    EXPECT_EQ(refusalOf(tags_.add(homeOffice.id, transaction.id, {})).limit(), 10);
    EXPECT_EQ(tagNamesOfNewestDebit().size(), 10);
    EXPECT_EQ(tagNamed(u"Home office"_s).transactionCount, 0);
}

TEST_F(DemoTagChangesTest, BulkApplyTagsWhatTheFiltersMatchAndADryRunOnlyCounts)
{
    const auto homeOffice = tagNamed(u"Home office"_s);
    TransactionFilters filters;
    filters.search = u"coffee"_s;
    const auto preview = runTask(tags_.bulkApply(homeOffice.id, filters, true, {}));
    // Home office starts on no transaction, so everything the filters match would be added and the
    // two counts are equal.
    EXPECT_TRUE(preview.dryRun);
    EXPECT_GT(preview.matched, 0);
    EXPECT_EQ(preview.added, preview.matched);
    EXPECT_TRUE(taggedWith(homeOffice.id).isEmpty()) << "a dry run changes nothing";

    // The same filters now run for real; nothing changed in between, so the dry run's count must
    // come true.
    const auto run = runTask(tags_.bulkApply(homeOffice.id, filters, false, {}));
    EXPECT_FALSE(run.dryRun);
    EXPECT_EQ(run.added, preview.added);
    EXPECT_EQ(taggedWith(homeOffice.id).size(), run.added);
    EXPECT_EQ(tagNamed(u"Home office"_s).transactionCount, run.added);

    // A second dry run finds each match already tagged: the whole of `matched` moves from added to
    // alreadyTagged.
    const auto again = runTask(tags_.bulkApply(homeOffice.id, filters, true, {}));
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyTagged, run.matched);

    // A dry run checks the tag as well, so a preview for a tag that is gone is refused instead of
    // counted.
    const auto refusal = refusalOf(tags_.bulkApply(u"tag-gone"_s, filters, true, {}));
    EXPECT_EQ(refusal.code(), u"tag_not_found"_s);
}

TEST_F(DemoTagChangesTest, OpeningATagIsKept)
{
    const auto homeOffice = tagNamed(u"Home office"_s);
    // The demo starts with Home office never opened, so a moment found afterwards can only come
    // from this report.
    runTask(tags_.reportOpened(homeOffice.id, TagSurface::transactions, {}));
    EXPECT_TRUE(tagNamed(u"Home office"_s).lastOpenedAt);
}

} // namespace DemoTagChangesTests
