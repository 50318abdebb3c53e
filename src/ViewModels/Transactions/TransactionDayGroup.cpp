#include "ViewModels/Transactions/TransactionDayGroup.h"

#include "Models/DaysInZone.h"
#include "Models/ServerDate.h"
#include "Platform/WireNumber.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using DatedTransaction = std::pair<qint64, const Transaction *>;

// Summed in list order; std::round takes halves away from zero.
double netInCents(const std::vector<DatedTransaction> &day)
{
    static const QString creditType = u"credit"_s;
    double net = 0;
    for (const auto &[moment, transaction] : day) {
        const double amount = WireNumber::parseDouble(transaction->amount).value_or(0);
        net += transaction->transactionType == creditType ? amount : -amount;
    }
    return std::round(net * 100) / 100;
}

} // namespace

QList<TransactionDayGroup> groupTransactionsByDay(const QList<Transaction> &transactions,
                                                  const QTimeZone &timeZone)
{
    DaysInZone days(timeZone);
    // Newest day first.
    std::map<qint64, std::vector<DatedTransaction>, std::greater<>> byDay;
    for (const Transaction &transaction : transactions) {
        const auto moment = parseServerMSecsSinceEpoch(transaction.transactionDate);
        if (moment)
            byDay[days.julianDayOf(*moment)].emplace_back(*moment, &transaction);
    }
    QList<TransactionDayGroup> groups;
    groups.reserve(qsizetype(byDay.size()));
    for (auto &[julianDay, day] : byDay) {
        TransactionDayGroup group {.id = QDate::fromJulianDay(julianDay).startOfDay(timeZone),
                                   .net = netInCents(day)};
        std::ranges::stable_sort(day, std::greater {}, &DatedTransaction::first);
        group.transactions.reserve(qsizetype(day.size()));
        for (const auto &[moment, transaction] : day)
            group.transactions.append(*transaction);
        groups.append(std::move(group));
    }
    return groups;
}
