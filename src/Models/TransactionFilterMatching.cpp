/*
 * Tests one transaction against the filters by joining independent checks, stopping at the first
 * that fails. A filter that is not set passes, so filters with nothing chosen let any transaction
 * through. No state is kept: the query, the days and the bounds are worked out anew in each call.
 */
#include "Models/TransactionFilterMatching.h"

#include "Models/ServerDate.h"
#include "Models/Transaction.h"

#include <QTimeZone>

#include <algorithm>

namespace {

bool searchMatches(const TransactionFilters &filters, const Transaction &transaction)
{
    const QString query = filters.trimmedSearch().toLower();
    if (query.isEmpty())
        return true;
    // Either text is enough: the query "rent" finds a transaction whose merchant is "Acme" and
    // whose description is "March rent". An absent text counts as empty and so never contains the
    // query.
    return transaction.merchantName.value_or(QString()).toLower().contains(query)
            || transaction.description.value_or(QString()).toLower().contains(query);
}

// A transaction that carries no tag list at all is not known to lack the tag.
bool tagMatches(const std::optional<TransactionTagRef> &tag, const Transaction &transaction)
{
    if (!tag || !transaction.tags)
        return true;
    // An empty list, unlike an absent one, fails here because there is nothing to find. Only ids
    // are compared.
    return std::any_of(transaction.tags->cbegin(), transaction.tags->cend(),
                       [&](const TransactionTagRef &carried) { return carried.id == tag->id; });
}

bool daysMatch(const std::optional<QDateTime> &fromDate, const std::optional<QDateTime> &toDate,
               const QString &transactionDate, const QTimeZone &timeZone)
{
    // Returning before the date is parsed lets a transaction with an unreadable date pass while
    // neither bound is set.
    if (!fromDate && !toDate)
        return true;
    const std::optional<QDateTime> moment = parseServerDate(transactionDate);
    if (!moment)
        return false;
    // Bounds and transaction become days in the same zone, so a bound's time of day does not
    // count: with toDate at 09:00 on 10 March, a transaction at 18:00 that day passes. Near
    // midnight the zone decides: 23:30 UTC on 9 March is already 10 March at UTC+1.
    const auto dayOf = [&](const QDateTime &date) {
        return date.toTimeZone(timeZone).date();
    };
    const QDate day = dayOf(*moment);
    return (!fromDate || day >= dayOf(*fromDate)) && (!toDate || day <= dayOf(*toDate));
}

bool amountMatches(const std::optional<Decimal> &lower, const std::optional<Decimal> &upper,
                   const Transaction &transaction)
{
    // An original amount that does not read is not replaced by `amount`. The text from value_or()
    // is a temporary that ends with this statement, so the view on it must not be kept.
    const std::optional<Decimal> amount = Decimal::fromString(
            QStringView(transaction.originalAmount.value_or(transaction.amount)));
    if (!amount)
        return !lower && !upper;
    return (!lower || *amount >= *lower) && (!upper || *amount <= *upper);
}

} // namespace

bool transactionPasses(const TransactionFilters &filters, const Transaction &transaction,
                       const QTimeZone &timeZone)
{
    const std::optional<QString> type = filters.direction.queryValue();
    return searchMatches(filters, transaction) && (!type || transaction.transactionType == *type)
            && (!filters.category || transaction.category == filters.category->rawValue())
            && tagMatches(filters.tag, transaction)
            && daysMatch(filters.fromDate, filters.toDate, transaction.transactionDate, timeZone)
            && amountMatches(TransactionFilters::parseAmount(filters.minAmount),
                             TransactionFilters::parseAmount(filters.maxAmount), transaction);
}
