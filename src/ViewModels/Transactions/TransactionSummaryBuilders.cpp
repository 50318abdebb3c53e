/*
 * Derives months, month lists, category summaries and daily series from a flat list of
 * transactions. The month functions turn each date into a Julian day in one time zone and reduce
 * that to a month's first day. The summary instead sorts transactions by type into two
 * CategorySide objects, which bucket them by category in one pass and are then turned into sorted
 * groups. The daily series walks transactions already arranged by day, closing an entry whenever
 * the day changes.
 */
#include "ViewModels/Transactions/TransactionSummaryBuilders.h"

#include "Models/DaysInZone.h"
#include "Shared/AppLanguage.h"
#include "Shared/MoneyTotal.h"
#include "ViewModels/Transactions/TransactionDays.h"

#include <QSet>

#include <algorithm>
#include <compare>
#include <limits>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString creditType = u"credit"_s;
const QString debitType = u"debit"_s;

// Goes from date to instant to day number, with the same zone in both steps; none when the date
// does not read.
std::optional<qint64> julianDayOf(DaysInZone &days, const Transaction &transaction)
{
    const std::optional<qint64> moment = transaction.msecsSinceEpoch(days.timeZone());
    if (!moment)
        return std::nullopt;
    return days.julianDayOf(*moment);
}

QDate firstDayOfMonth(const QDate &day)
{
    return QDate(day.year(), day.month(), 1);
}

// The first day of the month of each transaction's day in the zone. A history lists a day's
// transactions together, so the calendar is asked once for each run of them.
class MonthReader
{
public:
    explicit MonthReader(const QTimeZone &timeZone)
        : m_days(timeZone)
    { }

    std::optional<QDate> monthOf(const Transaction &transaction)
    {
        const std::optional<qint64> day = julianDayOf(m_days, transaction);
        if (!day)
            return std::nullopt;
        // Neighbouring transactions of one day reuse the month worked out for the first of them.
        if (*day != m_lastDay) {
            m_lastDay = *day;
            m_lastMonth = firstDayOfMonth(QDate::fromJulianDay(*day));
        }
        return m_lastMonth;
    }

private:
    DaysInZone m_days;
    // A starting value no real day takes, so the first transaction read always computes its month.
    qint64 m_lastDay = std::numeric_limits<qint64>::min();
    QDate m_lastMonth;
};

// A transaction of a category group: its position in the list and its instant, the most distant
// past when its date does not read.
using DatedMember = std::pair<qint64, qsizetype>;

// One side's transactions of one category, in list order, while the list is read.
struct CategoryBucket
{
    QString key;
    std::vector<DatedMember> members;
    MoneyTotal total;
    std::optional<QString> label;
};

// Every transaction of one side read once, in list order, into the buckets of its categories.
class CategorySide
{
public:
    void add(const Transaction &transaction, qsizetype position)
    {
        static const QString otherCategory = u"Other"_s;
        const QString &key = transaction.category ? *transaction.category : otherCategory;
        // The map holds positions in m_buckets rather than pointers, because adding a bucket may
        // move the others in memory. For the same reason the bucket reference is taken only after
        // any insertion.
        auto index = m_indexByKey.constFind(key);
        if (index == m_indexByKey.cend()) {
            index = m_indexByKey.insert(key, m_buckets.size());
            m_buckets.push_back({.key = key});
        }
        CategoryBucket &bucket = m_buckets[*index];
        // An unreadable date counts as the smallest instant, which the newest-first sort in
        // groups() then puts last.
        bucket.members.emplace_back(
                transaction.msecsSinceEpoch().value_or(std::numeric_limits<qint64>::min()),
                position);
        // A transaction whose amount does not read is still a member of its group; it only adds
        // nothing to the totals.
        if (const auto amount = transaction.amountValue()) {
            m_total += *amount;
            bucket.total += *amount;
        }
        // The first label that is not empty wins, and later ones are ignored.
        if (!bucket.label && transaction.categoryLabel && !transaction.categoryLabel->isEmpty())
            bucket.label = transaction.categoryLabel;
        // The bucket of transactions without a category is named in the user's language; its
        // key is no category of the service's catalogue, whose name would stand in otherwise.
        if (!bucket.label && !transaction.category)
            bucket.label = AppLanguage::localized("Uncategorised");
    }

    double total() const { return m_total.toDouble(); }

    // Largest total first and equal totals by key, each group's transactions newest first and
    // those of one instant in list order.
    QList<CategoryGroup> groups(const QList<Transaction> &transactions, bool isIncome)
    {
        const QString prefix = isIncome ? u"income_"_s : u"expense_"_s;
        QList<CategoryGroup> groups;
        groups.reserve(qsizetype(m_buckets.size()));
        for (CategoryBucket &bucket : m_buckets) {
            // Stability matters: members were added in list order, so equal instants keep that
            // order under the descending sort.
            std::ranges::stable_sort(bucket.members, std::greater {}, &DatedMember::first);
            QList<qsizetype> positions;
            positions.reserve(qsizetype(bucket.members.size()));
            for (const auto &[instant, position] : bucket.members)
                positions.append(position);
            // The label is moved out of the bucket, so groups() is meant to be called once for
            // each side.
            groups.append({.id = prefix + bucket.key,
                           .category = bucket.key,
                           .categoryLabel = std::move(bucket.label),
                           .transactions = TransactionSubset(transactions, std::move(positions)),
                           .total = bucket.total,
                           .isIncome = isIncome});
        }
        // A total order, so that even a sum that overflowed sorts somewhere fixed.
        std::ranges::sort(groups, [](const CategoryGroup &a, const CategoryGroup &b) {
            // The operands are swapped to sort downwards: with a = 50 and b = 20, comparing 20 to
            // 50 gives less, so a comes first.
            if (const auto order = std::strong_order(b.total.toDouble(), a.total.toDouble());
                order != 0)
                return order < 0;
            return a.category < b.category;
        });
        return groups;
    }

private:
    MoneyTotal m_total;
    QHash<QString, std::size_t> m_indexByKey;
    std::vector<CategoryBucket> m_buckets;
};

} // namespace

QList<QDateTime> transactionMonths(const QList<Transaction> &transactions)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    MonthReader reader(zone);
    QSet<QDate> months;
    QDate lastMonth;
    for (const Transaction &transaction : transactions) {
        const auto month = reader.monthOf(transaction);
        // Runs of one month skip the set; the set is still needed because a month may come back
        // later in an unsorted list.
        if (month && *month != lastMonth) {
            months.insert(*month);
            lastMonth = *month;
        }
    }
    QList<QDate> newestFirst(months.cbegin(), months.cend());
    std::ranges::sort(newestFirst, std::greater {});
    QList<QDateTime> starts;
    starts.reserve(newestFirst.size());
    // The zone supplies the day's first instant, which need not be midnight where the clocks
    // change at that hour.
    for (const QDate &month : std::as_const(newestFirst))
        starts.append(month.startOfDay(zone));
    return starts;
}

std::optional<QDateTime> newestTransactionMonth(const QList<Transaction> &transactions)
{
    // Compares plain instants and converts only the winner to a calendar day, so the list need not
    // be sorted.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    std::optional<qint64> newest;
    for (const Transaction &transaction : transactions) {
        const auto moment = transaction.msecsSinceEpoch(zone);
        if (moment && (!newest || *moment > *newest))
            newest = moment;
    }
    if (!newest)
        return std::nullopt;
    const QDate day = QDate::fromJulianDay(DaysInZone(zone).julianDayOf(*newest));
    return firstDayOfMonth(day).startOfDay(zone);
}

QList<Transaction> transactionsInMonth(const QList<Transaction> &transactions,
                                       const QDateTime &dateInMonth, const QTimeZone &timeZone)
{
    const QDate first = firstDayOfMonth(dateInMonth.toTimeZone(timeZone).date());
    const qint64 firstDay = first.toJulianDay();
    // The last day is inclusive: the next month's first day less one, which also covers the turn
    // of the year and leap years.
    const qint64 lastDay = first.addMonths(1).toJulianDay() - 1;
    DaysInZone days(timeZone);
    QList<Transaction> inMonth;
    for (const Transaction &transaction : transactions) {
        const auto day = julianDayOf(days, transaction);
        if (day && *day >= firstDay && *day <= lastDay)
            inMonth.append(transaction);
    }
    return inMonth;
}

QHash<QDate, QList<qsizetype>> transactionPositionsByMonth(const QList<Transaction> &transactions,
                                                           const QTimeZone &timeZone)
{
    MonthReader reader(timeZone);
    QHash<QDate, QList<qsizetype>> positions;
    for (qsizetype position = 0; position < transactions.size(); ++position) {
        // Positions are visited in rising order, so each month's list is in list order without
        // sorting.
        if (const auto month = reader.monthOf(transactions[position]))
            positions[*month].append(position);
    }
    return positions;
}

MonthSummary summarizeMonth(const QList<Transaction> &transactions)
{
    CategorySide income;
    CategorySide expenses;
    for (qsizetype position = 0; position < transactions.size(); ++position) {
        const Transaction &transaction = transactions[position];
        // The comparison is exact, so "Credit" or an unknown type joins neither side.
        if (transaction.transactionType == creditType)
            income.add(transaction, position);
        else if (transaction.transactionType == debitType)
            expenses.add(transaction, position);
    }
    MonthSummary summary {.totalIncome = income.total(), .totalExpenses = expenses.total()};
    summary.categoryGroups = income.groups(transactions, true);
    summary.categoryGroups.append(expenses.groups(transactions, false));
    return summary;
}

QList<DailySpend> buildDailySpends(const QList<Transaction> &transactions,
                                   const QTimeZone &timeZone)
{
    DaysInZone days(timeZone);
    const std::vector<DatedPosition> dated = transactionsByDay(transactions, days);
    QList<DailySpend> series;
    series.reserve(dayCount(dated));
    // The loop has no step of its own: the inner loop advances past the whole day, and at least
    // once, since the run's first entry matches its own day.
    for (auto run = dated.cbegin(); run != dated.cend();) {
        const qint64 julianDay = run->julianDay;
        const QDate day = QDate::fromJulianDay(julianDay);
        MoneyTotal income;
        MoneyTotal expenses;
        // Relies on entries of one day being adjacent; a day split in two would give two entries
        // with the same id.
        for (; run != dated.cend() && run->julianDay == julianDay; ++run)
            (run->isCredit ? income : expenses) += run->amount;
        series.append({.id = day,
                       .day = day.day(),
                       .income = income.toDouble(),
                       .expenses = expenses.toDouble()});
    }
    return series;
}
