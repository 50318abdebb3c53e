#include "ViewModels/Transactions/TransactionSummaryBuilders.h"

#include "Models/DaysInZone.h"
#include "Models/ServerDate.h"
#include "Platform/WireNumber.h"

#include <QSet>

#include <algorithm>
#include <compare>
#include <limits>
#include <map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString creditType = u"credit"_s;
const QString debitType = u"debit"_s;

std::optional<qint64> julianDayOf(DaysInZone &days, const Transaction &transaction)
{
    const std::optional<qint64> moment = parseServerMSecsSinceEpoch(transaction.transactionDate);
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
        if (*day != m_lastDay) {
            m_lastDay = *day;
            m_lastMonth = firstDayOfMonth(QDate::fromJulianDay(*day));
        }
        return m_lastMonth;
    }

private:
    DaysInZone m_days;
    qint64 m_lastDay = std::numeric_limits<qint64>::min();
    QDate m_lastMonth;
};

// The group's transactions newest first; a date that does not read sorts as the most distant
// past, so those come last, in list order.
QList<Transaction> newestFirst(const QList<const Transaction *> &bucket)
{
    std::vector<std::pair<qint64, const Transaction *>> dated;
    dated.reserve(bucket.size());
    for (const Transaction *transaction : bucket)
        dated.emplace_back(parseServerMSecsSinceEpoch(transaction->transactionDate)
                                   .value_or(std::numeric_limits<qint64>::min()),
                           transaction);
    std::ranges::stable_sort(dated, std::greater {},
                             &std::pair<qint64, const Transaction *>::first);
    QList<Transaction> sorted;
    sorted.reserve(qsizetype(dated.size()));
    for (const auto &[moment, transaction] : dated)
        sorted.append(*transaction);
    return sorted;
}

CategoryGroup makeCategoryGroup(const QString &prefix, const QString &key,
                                const QList<const Transaction *> &bucket, bool isIncome)
{
    CategoryGroup group {.id = prefix + key, .category = key, .isIncome = isIncome};
    for (const Transaction *transaction : bucket) {
        if (const auto amount = WireNumber::parseDouble(transaction->amount))
            group.total += *amount;
        if (!group.categoryLabel && transaction->categoryLabel
            && !transaction->categoryLabel->isEmpty())
            group.categoryLabel = transaction->categoryLabel;
    }
    group.transactions = newestFirst(bucket);
    return group;
}

// The groups of one side, largest total first and equal totals by key, and the side's total.
QList<CategoryGroup> sideGroups(const QList<Transaction> &transactions, const QString &type,
                                bool isIncome, double &total)
{
    static const QString otherCategory = u"Other"_s;
    QList<QString> keys;
    QHash<QString, QList<const Transaction *>> buckets;
    for (const Transaction &transaction : transactions) {
        if (transaction.transactionType != type)
            continue;
        if (const auto amount = WireNumber::parseDouble(transaction.amount))
            total += *amount;
        const QString &key = transaction.category ? *transaction.category : otherCategory;
        auto bucket = buckets.find(key);
        if (bucket == buckets.end()) {
            keys.append(key);
            bucket = buckets.insert(key, {});
        }
        bucket->append(&transaction);
    }
    const QString prefix = isIncome ? u"income_"_s : u"expense_"_s;
    QList<CategoryGroup> groups;
    groups.reserve(keys.size());
    for (const QString &key : std::as_const(keys))
        groups.append(makeCategoryGroup(prefix, key, buckets.value(key), isIncome));
    // A total order, so that even a sum that overflowed sorts somewhere fixed.
    std::ranges::sort(groups, [](const CategoryGroup &a, const CategoryGroup &b) {
        if (const auto order = std::strong_order(b.total, a.total); order != 0)
            return order < 0;
        return a.category < b.category;
    });
    return groups;
}

} // namespace

QList<QDateTime> transactionMonths(const QList<Transaction> &transactions)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    MonthReader reader(zone);
    QSet<QDate> months;
    QDate lastMonth;
    for (const Transaction &transaction : transactions) {
        const auto month = reader.monthOf(transaction);
        if (month && *month != lastMonth) {
            months.insert(*month);
            lastMonth = *month;
        }
    }
    QList<QDate> newestFirst(months.cbegin(), months.cend());
    std::ranges::sort(newestFirst, std::greater {});
    QList<QDateTime> starts;
    starts.reserve(newestFirst.size());
    for (const QDate &month : std::as_const(newestFirst))
        starts.append(month.startOfDay(zone));
    return starts;
}

std::optional<QDateTime> newestTransactionMonth(const QList<Transaction> &transactions)
{
    std::optional<qint64> newest;
    for (const Transaction &transaction : transactions) {
        const auto moment = parseServerMSecsSinceEpoch(transaction.transactionDate);
        if (moment && (!newest || *moment > *newest))
            newest = moment;
    }
    if (!newest)
        return std::nullopt;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDate day = QDate::fromJulianDay(DaysInZone(zone).julianDayOf(*newest));
    return firstDayOfMonth(day).startOfDay(zone);
}

QList<Transaction> transactionsInMonth(const QList<Transaction> &transactions,
                                       const QDateTime &dateInMonth, const QTimeZone &timeZone)
{
    const QDate first = firstDayOfMonth(dateInMonth.toTimeZone(timeZone).date());
    const qint64 firstDay = first.toJulianDay();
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
        if (const auto month = reader.monthOf(transactions[position]))
            positions[*month].append(position);
    }
    return positions;
}

MonthSummary summarizeMonth(const QList<Transaction> &transactions)
{
    MonthSummary summary;
    summary.categoryGroups = sideGroups(transactions, creditType, true, summary.totalIncome);
    summary.categoryGroups.append(
            sideGroups(transactions, debitType, false, summary.totalExpenses));
    return summary;
}

QList<DailySpend> buildDailySpends(const QList<Transaction> &transactions,
                                   const QTimeZone &timeZone)
{
    struct Totals
    {
        double income = 0;
        double expenses = 0;
    };
    DaysInZone days(timeZone);
    std::map<qint64, Totals> byDay;
    for (const Transaction &transaction : transactions) {
        const auto day = julianDayOf(days, transaction);
        if (!day)
            continue;
        const double amount = WireNumber::parseDouble(transaction.amount).value_or(0);
        Totals &totals = byDay[*day];
        (transaction.transactionType == creditType ? totals.income : totals.expenses) += amount;
    }
    QList<DailySpend> series;
    series.reserve(qsizetype(byDay.size()));
    for (const auto &[julianDay, totals] : byDay) {
        const QDate day = QDate::fromJulianDay(julianDay);
        series.append({.id = day.startOfDay(timeZone),
                       .day = day.day(),
                       .income = totals.income,
                       .expenses = totals.expenses});
    }
    return series;
}
