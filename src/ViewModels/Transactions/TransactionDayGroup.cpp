#include "ViewModels/Transactions/TransactionDayGroup.h"

#include "ViewModels/Transactions/TransactionDays.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <span>
#include <vector>

namespace {

using DayRun = std::span<const DatedPosition>;

// Summed in list order; std::round takes halves away from zero.
double netInCents(DayRun day)
{
    double net = 0;
    for (const DatedPosition &dated : day)
        net += dated.isCredit ? dated.amount : -dated.amount;
    return std::round(net * 100) / 100;
}

// Newest first, one moment's transactions in list order.
QList<qsizetype> newestFirstInDay(DayRun day)
{
    std::vector<DatedPosition> sorted;
    // A history lists a day's transactions newest first already.
    if (!std::ranges::is_sorted(day, std::greater {}, &DatedPosition::instant)) {
        sorted.assign(day.begin(), day.end());
        std::ranges::stable_sort(sorted, std::greater {}, &DatedPosition::instant);
        day = sorted;
    }
    QList<qsizetype> positions;
    positions.reserve(qsizetype(day.size()));
    for (const DatedPosition &dated : day)
        positions.append(dated.position);
    return positions;
}

} // namespace

QList<TransactionDayGroup> groupTransactionsByDay(const QList<Transaction> &transactions,
                                                  const QTimeZone &timeZone)
{
    DaysInZone days(timeZone);
    const std::vector<DatedPosition> dated = transactionsByDay(transactions, days);
    QList<TransactionDayGroup> groups;
    // Room for every day at once: growing would copy the groups made so far each time.
    qsizetype dayCount = 0;
    for (auto at = dated.cbegin(); at != dated.cend(); ++at) {
        if (at == dated.cbegin() || at->julianDay != std::prev(at)->julianDay)
            ++dayCount;
    }
    groups.reserve(dayCount);
    // Newest day first: the runs of days taken from the end.
    for (auto runEnd = dated.cend(); runEnd != dated.cbegin();) {
        const qint64 julianDay = std::prev(runEnd)->julianDay;
        auto runStart = std::prev(runEnd);
        while (runStart != dated.cbegin() && std::prev(runStart)->julianDay == julianDay)
            --runStart;
        const DayRun day(runStart, runEnd);
        groups.append({.id = days.startOfDay(julianDay),
                       .transactions = TransactionSubset(transactions, newestFirstInDay(day)),
                       .net = netInCents(day)});
        runEnd = runStart;
    }
    return groups;
}
