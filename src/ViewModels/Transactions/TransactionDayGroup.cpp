#include "ViewModels/Transactions/TransactionDayGroup.h"

#include "Shared/MoneyTotal.h"
#include "ViewModels/Transactions/TransactionDays.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <vector>

namespace {

using DayRun = std::span<const DatedPosition>;

// Summed and taken to cents exactly, so that a half cent reached by adding rounds as written.
double netInCents(DayRun day)
{
    MoneyTotal net;
    for (const DatedPosition &dated : day)
        net += dated.isCredit ? dated.amount : -dated.amount;
    const std::optional<Decimal> &exact = net.value();
    // Fewer fraction digits than cents need no rounding, and appending zeros could outgrow it.
    if (!exact || exact->scale() <= 2)
        return net.toDouble();
    return exact->rounded(2, RoundingMode::plain).toDouble();
}

// One day's place in the positions of every group.
struct DayPlace
{
    qint64 julianDay;
    qsizetype from;
    qsizetype count;
    double net;
};

} // namespace

QList<TransactionDayGroup> groupTransactionsByDay(const QList<Transaction> &transactions,
                                                  const QTimeZone &timeZone)
{
    DaysInZone days(timeZone);
    const std::vector<DatedPosition> dated = transactionsByDay(transactions, days);
    // Every group's positions in one list, newest day first, which the groups share once it is
    // written: a list of its own for each of thousands of days would be an allocation each.
    QList<qsizetype> positions;
    positions.reserve(qsizetype(dated.size()));
    std::vector<DayPlace> places;
    places.reserve(std::size_t(dayCount(dated)));
    // A day out of order is sorted here; one buffer serves every such day.
    std::vector<DatedPosition> sorted;
    // Newest day first: the runs of days taken from the end.
    for (auto runEnd = dated.cend(); runEnd != dated.cbegin();) {
        const qint64 julianDay = std::prev(runEnd)->julianDay;
        auto runStart = std::prev(runEnd);
        while (runStart != dated.cbegin() && std::prev(runStart)->julianDay == julianDay)
            --runStart;
        DayRun day(runStart, runEnd);
        places.push_back({.julianDay = julianDay,
                          .from = positions.size(),
                          .count = qsizetype(day.size()),
                          .net = netInCents(day)});
        // Newest first, one moment's transactions in list order; a history lists a day's
        // transactions newest first already.
        if (!std::ranges::is_sorted(day, std::greater {}, &DatedPosition::instant)) {
            sorted.assign(day.begin(), day.end());
            std::ranges::stable_sort(sorted, std::greater {}, &DatedPosition::instant);
            day = sorted;
        }
        for (const DatedPosition &each : day)
            positions.append(each.position);
        runEnd = runStart;
    }
    QList<TransactionDayGroup> groups;
    groups.reserve(qsizetype(places.size()));
    for (const DayPlace &place : places) {
        groups.append({.id = QDate::fromJulianDay(place.julianDay),
                       .transactions
                       = TransactionSubset(transactions, positions, place.from, place.count),
                       .net = place.net});
    }
    return groups;
}
