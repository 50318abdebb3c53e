/*
 * Maps the two groupings to and from text through two parallel tables, one of raw values and one
 * of English titles. rawValue() indexes the first table with the enum's own number, while title()
 * goes through the translator instead.
 */
#include "ViewModels/Transactions/TransactionListGrouping.h"

#include "Platform/RawValues.h"
#include "Shared/AppLanguage.h"

#include <array>

namespace {

// The order must follow the enum: category is 0 and day is 1, and rawValue() indexes with that
// number.
constexpr std::array<QStringView, 2> groupingRawValues {u"category", u"day"};
// A stored preference may hold the English title instead of the raw value.
constexpr std::array<QStringView, 2> groupingEnglishTitles {u"By category", u"By day"};

} // namespace

QList<TransactionListGrouping> TransactionListGrouping::allCases()
{
    return {category, day};
}

std::optional<TransactionListGrouping> TransactionListGrouping::fromRawValue(QStringView text)
{
    if (const auto value = RawValues::find<Value>(groupingRawValues, text))
        return TransactionListGrouping(*value);
    if (const auto value = RawValues::find<Value>(groupingEnglishTitles, text))
        return TransactionListGrouping(*value);
    return std::nullopt;
}

QString TransactionListGrouping::rawValue() const
{
    return groupingRawValues.at(m_value).toString();
}

QString TransactionListGrouping::title() const
{
    switch (m_value) {
    case category:
        return AppLanguage::localized("By category");
    case day:
        return AppLanguage::localized("By day");
    }
    // Both enumerators return above, so only a number outside the enum could get here, and that
    // would be undefined behaviour.
    Q_UNREACHABLE();
}
