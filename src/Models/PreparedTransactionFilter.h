// Filtering transactions already on the device with the filters the service is asked with. The
// filters are prepared once for a pass over a list, not once for each transaction: the search is
// trimmed and lower-cased, the amount bounds read and the date bounds turned into days of the
// zone before the first transaction is tested; what the pass compares of each transaction was
// derived when its list arrived (FilterableTransactions).
#pragma once

#include "Models/DaysInZone.h"
#include "Networking/Requests/TransactionFilters.h"

#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

class FilterableTransactions;
struct Transaction;

// Remembers the zone's offsets it has looked up, so one object serves one thread at a time.
class PreparedTransactionFilter
{
public:
    PreparedTransactionFilter(const TransactionFilters &filters, const QTimeZone &timeZone);

    // Whether the transaction passes every filter: the search in the merchant name or else the
    // description, both lower-cased as the search is; the exact type for a direction; the
    // category's raw value; the tag's id, though a transaction without any tag list passes; the
    // days of the dates, both included, where the zone begins them (a date text that does not
    // read fails); and the original amount when there is one, else the amount, between the
    // bounds that read, both included (an amount that does not read passes only unbounded).
    bool matches(const Transaction &transaction);

    // The rows of the list whose transactions pass, in order.
    QList<qsizetype> passingPositions(const FilterableTransactions &transactions);

private:
    // The type, category and tag id the filters ask for as codes of one list.
    struct Codes
    {
        std::optional<int> type;
        std::optional<int> category;
        std::optional<int> tagId;
    };

    Codes codesIn(const FilterableTransactions &transactions) const;
    bool passesAllButTheSearch(const FilterableTransactions &transactions, const Codes &codes,
                               qsizetype row);
    bool daysMatch(std::optional<qint64> msecsSinceEpoch);
    bool amountMatches(const std::optional<Decimal> &amount) const;

    QString m_lowerCasedSearch;
    std::optional<QString> m_type;
    std::optional<QString> m_category;
    std::optional<QString> m_tagId;
    // Julian day numbers.
    std::optional<qint64> m_fromDay;
    std::optional<qint64> m_toDay;
    std::optional<Decimal> m_lowerBound;
    std::optional<Decimal> m_upperBound;
    DaysInZone m_days;
};
