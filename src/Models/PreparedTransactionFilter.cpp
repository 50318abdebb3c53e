/*
 * Tests transactions held in memory against one set of filters. The constructor turns the filters
 * into plain values; each pass then translates the type, category and tag into the codes of the
 * list at hand, finds the texts that contain the search, and walks the rows once. A filter that is
 * not set stays empty and lets rows through. The day conversion goes through the shared m_days,
 * which is why the passes are not const.
 */
#include "Models/PreparedTransactionFilter.h"

#include "Models/FilterableTransactions.h"
#include "Models/Transaction.h"

namespace {

// An unset date stays empty, which leaves that side of the range open. The date is passed on as an
// instant, so the day comes from the zone of `days`, not from the zone the QDateTime carries.
std::optional<qint64> julianDayIn(DaysInZone &days, const std::optional<QDateTime> &date)
{
    return date ? std::optional(days.julianDayOf(date->toMSecsSinceEpoch())) : std::nullopt;
}

} // namespace

PreparedTransactionFilter::PreparedTransactionFilter(const TransactionFilters &filters,
                                                     const QTimeZone &timeZone)
    : m_lowerCasedSearch(filters.trimmedSearch().toLower())
    , m_type(filters.direction.queryValue())
    , m_category(filters.category ? std::optional(filters.category->rawValue()) : std::nullopt)
    , m_tagId(filters.tag ? std::optional(filters.tag->id) : std::nullopt)
    , m_lowerBound(filters.amountRange().lower)
    , m_upperBound(filters.amountRange().upper)
    , m_days(timeZone)
{
    // Set in the body because m_days is declared after both day members: members are initialized
    // in declaration order, so an initializer for m_fromDay would use m_days before it was
    // constructed.
    m_fromDay = julianDayIn(m_days, filters.fromDate);
    m_toDay = julianDayIn(m_days, filters.toDate);
}

// One transaction goes the way a list does, so that there is one reading of the rule.
bool PreparedTransactionFilter::matches(const Transaction &transaction)
{
    return !passingPositions(FilterableTransactions({transaction})).isEmpty();
}

// The search looks through the list's distinct texts once, and each row then tests the numbers
// of its two texts; the outcome does not depend on the order.
QList<qsizetype>
PreparedTransactionFilter::passingPositions(const FilterableTransactions &transactions)
{
    // Codes belong to one list, so they are worked out afresh for each pass and must not be kept
    // for another list.
    const Codes codes = codesIn(transactions);
    // Without a search the texts are not scanned, and the empty optional lets each row through to
    // the other tests.
    const std::optional<FilterableTransactions::TextMatches> searched = m_lowerCasedSearch.isEmpty()
            ? std::nullopt
            : std::optional(transactions.textsContaining(m_lowerCasedSearch));
    QList<qsizetype> positions;
    for (qsizetype row = 0; row < transactions.size(); ++row) {
        if ((!searched || transactions.rowContains(*searched, row))
            && passesAllButTheSearch(transactions, codes, row))
            positions.append(row);
    }
    return positions;
}

PreparedTransactionFilter::Codes
PreparedTransactionFilter::codesIn(const FilterableTransactions &transactions) const
{
    // Keeps "no filter" apart from a code: an empty optional means the test is skipped for the
    // whole pass.
    const auto codeOf = [&transactions](const std::optional<QString> &text) {
        return text ? std::optional(transactions.codeOf(*text)) : std::nullopt;
    };
    return {codeOf(m_type), codeOf(m_category), codeOf(m_tagId)};
}

// The cheap tests go first.
bool PreparedTransactionFilter::passesAllButTheSearch(const FilterableTransactions &transactions,
                                                      const Codes &codes, qsizetype row)
{
    // The chain stops at the first failed test, so a row's day is worked out only once it has
    // passed the others.
    return (!codes.type || transactions.typeCode(row) == *codes.type)
            && (!codes.category || transactions.categoryCode(row) == *codes.category)
            && (!codes.tagId || !transactions.carriesTagList(row)
                || transactions.carriesTag(row, *codes.tagId))
            && amountMatches(transactions.amount(row))
            && daysMatch(transactions.msecsSinceEpoch(row));
}

bool PreparedTransactionFilter::daysMatch(std::optional<qint64> msecsSinceEpoch)
{
    // This comes before the check for a missing date, so a transaction without a readable date
    // still passes when no date filter is set.
    if (!m_fromDay && !m_toDay)
        return true;
    if (!msecsSinceEpoch)
        return false;
    const qint64 day = m_days.julianDayOf(*msecsSinceEpoch);
    // With bounds 2460000 and 2460002, day 2460002 passes and 2460003 fails. If the first bound
    // lies after the last, no day passes.
    return (!m_fromDay || day >= *m_fromDay) && (!m_toDay || day <= *m_toDay);
}

bool PreparedTransactionFilter::amountMatches(const std::optional<Decimal> &amount) const
{
    if (!m_lowerBound && !m_upperBound)
        return true;
    if (!amount)
        return false;
    // With bounds 10 and 20, the amounts 10 and 20 pass and 20.01 fails; with only the lower
    // bound, 20.01 passes too.
    return (!m_lowerBound || *amount >= *m_lowerBound)
            && (!m_upperBound || *amount <= *m_upperBound);
}
