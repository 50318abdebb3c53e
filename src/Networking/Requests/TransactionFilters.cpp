/*
 * Turns the filter choices into query items and reuses those items for the bulk operation body, so
 * both select by the same values. Typed amounts pass through parseAmount() and then amountRange(),
 * which drops both bounds when they contradict each other. isActive() looks at the same trimmed
 * search and usable bounds, so text that filters nothing does not count as a filter.
 */
#include "Networking/Requests/TransactionFilters.h"

#include "Platform/RawValues.h"
#include "Platform/WireDate.h"
#include "Shared/AppLanguage.h"
#include "Shared/BlankText.h"
#include "Shared/TypedAmount.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Ordered as the Value enumerators, since rawValue() uses the enum value as the index.
constexpr std::array<QStringView, 3> directionRawValues {u"all", u"moneyIn", u"moneyOut"};

} // namespace

QList<TransactionDirection> TransactionDirection::allCases()
{
    return {all, moneyIn, moneyOut};
}

std::optional<TransactionDirection> TransactionDirection::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(directionRawValues, rawValue);
}

QString TransactionDirection::rawValue() const
{
    return directionRawValues.at(m_value).toString();
}

QString TransactionDirection::title() const
{
    switch (m_value) {
    case all:
        return AppLanguage::localized("All");
    case moneyIn:
        return AppLanguage::localized("Money in");
    case moneyOut:
        return AppLanguage::localized("Money out");
    }
    // Every enumerator returns above; a new one needs its own case, because reaching this point is
    // undefined behavior.
    Q_UNREACHABLE();
}

std::optional<QString> TransactionDirection::queryValue() const
{
    switch (m_value) {
    case all:
        return std::nullopt;
    case moneyIn:
        return u"credit"_s;
    case moneyOut:
        return u"debit"_s;
    }
    Q_UNREACHABLE();
}

std::optional<Decimal> TransactionFilters::parseAmount(const QString &text)
{
    const auto amount = TypedAmount::readInLocale(text, AppLanguage::currentLocale(),
                                                  TypedAmount::LocaleForm::orPoint);
    if (!amount || amount->isNegative())
        return std::nullopt;
    return amount;
}

bool TransactionFilters::boundsAreInverted() const
{
    const auto lower = parseAmount(minAmount);
    const auto upper = parseAmount(maxAmount);
    // Needs two readable bounds, so a lone one is never inverted; 20 and 20 is a valid range.
    return lower && upper && *lower > *upper;
}

TransactionFilters::AmountRange TransactionFilters::amountRange() const
{
    // With 50 as minimum and 20 as maximum, neither bound filters.
    if (boundsAreInverted())
        return {};
    return {parseAmount(minAmount), parseAmount(maxAmount)};
}

QString TransactionFilters::trimmedSearch() const
{
    return BlankText::trimmed(search).toString();
}

bool TransactionFilters::isActive() const
{
    // Read through amountRange(), so unreadable or inverted amounts do not make the filters
    // active.
    const AmountRange amounts = amountRange();
    return !trimmedSearch().isEmpty() || direction != TransactionDirection::all || category || tag
            || amounts.lower || amounts.upper || fromDate || toDate;
}

QList<QueryItem> TransactionFilters::queryItems() const
{
    QList<QueryItem> items;
    if (const auto words = trimmedSearch(); !words.isEmpty())
        items.append({u"search"_s, words});
    if (const auto type = direction.queryValue())
        items.append({u"transaction_type"_s, *type});
    if (category)
        items.append({u"category"_s, category->rawValue()});
    if (tag)
        items.append({u"tag"_s, tag->id});
    // One zone serves both days, so the two ends of the range are reckoned alike.
    const auto zone = QTimeZone::systemTimeZone();
    if (fromDate)
        items.append({u"from_date"_s, formatQueryDay(*fromDate, zone)});
    if (toDate)
        items.append({u"to_date"_s, formatQueryDay(*toDate, zone)});
    const AmountRange amounts = amountRange();
    if (amounts.lower)
        items.append({u"min_amount"_s, amounts.lower->normalized().toString()});
    if (amounts.upper)
        items.append({u"max_amount"_s, amounts.upper->normalized().toString()});
    return items;
}

JsonBody TransactionFilters::parameters(bool dryRun) const
{
    JsonBody body;
    body.set("dryRun", dryRun);
    // Without filters this adds nothing, and the body holds "dryRun" alone.
    for (const auto &[name, value] : queryItems())
        body.set(name, value);
    return body;
}

QString formatQueryDay(const QDateTime &date, const QTimeZone &timeZone)
{
    // The zone conversion must precede taking the day: 23:30 UTC on the 1st is already the 2nd at
    // UTC+2.
    return WireDate::formatDate(date.toTimeZone(timeZone).date());
}
