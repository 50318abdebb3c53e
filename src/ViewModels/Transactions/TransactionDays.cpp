/*
 * Reads a list of transactions into one flat vector ordered by day, so that a builder can walk it
 * day by day without a container for each day. transactionsByDay goes over the list once and keeps
 * an entry for each date that reads; orderByDay then puts the entries oldest day first. dayCount
 * relies on that order, since it counts the places where the day changes.
 */
#include "ViewModels/Transactions/TransactionDays.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// As a stable sort by day would order them, without its buffer when the list runs newest day
// first, as a history does: then the days' runs are only taken in the opposite order.
void orderByDay(std::vector<DatedPosition> &dated)
{
    if (std::ranges::is_sorted(dated, std::less {}, &DatedPosition::julianDay))
        return;
    if (!std::ranges::is_sorted(dated, std::greater {}, &DatedPosition::julianDay)) {
        std::ranges::stable_sort(dated, std::less {}, &DatedPosition::julianDay);
        return;
    }
    std::ranges::reverse(dated);
    // The reversal also turned each day's entries round, so each run is turned back to list order.
    // Days 9, 9, 8 at positions 0, 1, 2 become 8 (2), 9 (1), 9 (0), and then 8 (2), 9 (0), 9 (1).
    for (auto run = dated.begin(); run != dated.end();) {
        const auto runEnd = std::ranges::find_if(run, dated.end(), [&](const DatedPosition &each) {
            return each.julianDay != run->julianDay;
        });
        std::reverse(run, runEnd);
        run = runEnd;
    }
}

} // namespace

std::vector<DatedPosition> transactionsByDay(const QList<Transaction> &transactions,
                                             DaysInZone &days)
{
    static const QString creditType = u"credit"_s;
    std::vector<DatedPosition> dated;
    dated.reserve(std::size_t(transactions.size()));
    for (qsizetype position = 0; position < transactions.size(); ++position) {
        const Transaction &transaction = transactions[position];
        const auto instant = transaction.msecsSinceEpoch(days.timeZone());
        if (!instant)
            continue;
        dated.push_back({.julianDay = days.julianDayOf(*instant),
                         .instant = *instant,
                         .position = position,
                         .amount = transaction.amountCountingUnreadableAsZero(),
                         .isCredit = transaction.transactionType == creditType});
    }
    orderByDay(dated);
    return dated;
}

qsizetype dayCount(const std::vector<DatedPosition> &dated)
{
    qsizetype count = 0;
    for (auto at = dated.cbegin(); at != dated.cend(); ++at) {
        // Only neighbours are compared, so a day split into two runs would count twice.
        if (at == dated.cbegin() || at->julianDay != std::prev(at)->julianDay)
            ++count;
    }
    return count;
}
