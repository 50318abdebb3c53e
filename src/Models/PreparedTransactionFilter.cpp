#include "Models/PreparedTransactionFilter.h"

#include "Models/ServerDate.h"
#include "Models/Transaction.h"

#include <algorithm>

namespace {

// The one UTF-16 unit whose lower case is two units ("i" and a combining dot above).
constexpr char16_t capitalIWithDotAbove = u'\u0130';

// A unit that lower-cases on its own into one unit: every unit of the basic plane but that one.
// Surrogates lower-case as pairs.
bool lowerCasesAlone(char16_t unit)
{
    return unit < 0x80 || (unit != capitalIWithDotAbove && !QChar::isSurrogate(unit));
}

char16_t lowerCased(char16_t unit)
{
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
    return char16_t(QChar::toLower(char32_t(unit)));
}

// Whether the text lower-cased as QString::toLower() does it contains `lowerCasedQuery`, without
// making the lower-cased copy: the units lower-case one by one until a unit that does not
// lower-case alone turns up before a match, and only then is the copy made.
bool lowerCasedContains(const QString &text, const QString &lowerCasedQuery)
{
    const qsizetype querySize = lowerCasedQuery.size();
    const QChar *query = lowerCasedQuery.constData();
    const QChar *units = text.constData();
    const qsizetype size = text.size();
    // An ASCII unit can start a match only as the query's first unit in either case; the others
    // are compared in full.
    const char16_t first = query[0].unicode();
    const char16_t firstUpper
            = first >= u'a' && first <= u'z' ? char16_t(first - (u'a' - u'A')) : first;
    for (qsizetype start = 0; start < size; ++start) {
        const char16_t startUnit = units[start].unicode();
        if (startUnit < 0x80 && startUnit != first && startUnit != firstUpper)
            continue;
        qsizetype matched = 0;
        while (matched < querySize && start + matched < size) {
            const char16_t unit = units[start + matched].unicode();
            if (!lowerCasesAlone(unit))
                return text.toLower().contains(lowerCasedQuery);
            if (lowerCased(unit) != query[matched].unicode())
                break;
            ++matched;
        }
        if (matched == querySize)
            return true;
    }
    return false;
}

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
    , m_lowerBound(TransactionFilters::parseAmount(filters.minAmount))
    , m_upperBound(TransactionFilters::parseAmount(filters.maxAmount))
    , m_days(timeZone)
{
    m_fromDay = julianDayIn(m_days, filters.fromDate);
    m_toDay = julianDayIn(m_days, filters.toDate);
}

// The cheap tests go first; the outcome does not depend on the order.
bool PreparedTransactionFilter::matches(const Transaction &transaction)
{
    return (!m_type || transaction.transactionType == *m_type)
            && (!m_category || transaction.category == *m_category)
            && (!m_tagId || !transaction.tags
                || std::any_of(transaction.tags->cbegin(), transaction.tags->cend(),
                               [this](const TransactionTagRef &carried) {
                                   return carried.id == *m_tagId;
                               }))
            && searchMatches(transaction) && amountMatches(transaction) && daysMatch(transaction);
}

QList<qsizetype> PreparedTransactionFilter::passingPositions(const QList<Transaction> &transactions)
{
    QList<qsizetype> positions;
    for (qsizetype position = 0; position < transactions.size(); ++position) {
        if (matches(transactions[position]))
            positions.append(position);
    }
    return positions;
}

bool PreparedTransactionFilter::searchMatches(const Transaction &transaction) const
{
    if (m_lowerCasedSearch.isEmpty())
        return true;
    return (transaction.merchantName
            && lowerCasedContains(*transaction.merchantName, m_lowerCasedSearch))
            || (transaction.description
                && lowerCasedContains(*transaction.description, m_lowerCasedSearch));
}

bool PreparedTransactionFilter::daysMatch(const Transaction &transaction)
{
    if (!m_fromDay && !m_toDay)
        return true;
    const std::optional<qint64> moment = parseServerMSecsSinceEpoch(transaction.transactionDate);
    if (!moment)
        return false;
    const qint64 day = m_days.julianDayOf(*moment);
    return (!m_fromDay || day >= *m_fromDay) && (!m_toDay || day <= *m_toDay);
}

bool PreparedTransactionFilter::amountMatches(const Transaction &transaction) const
{
    if (!m_lowerBound && !m_upperBound)
        return true;
    const QString &text
            = transaction.originalAmount ? *transaction.originalAmount : transaction.amount;
    const std::optional<Decimal> amount = Decimal::fromString(QStringView(text));
    if (!amount)
        return false;
    return (!m_lowerBound || *amount >= *m_lowerBound)
            && (!m_upperBound || *amount <= *m_upperBound);
}
