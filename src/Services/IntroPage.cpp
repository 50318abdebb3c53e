/*
 * Converts intro pages to their raw texts and back through one table.
 */
#include "Services/IntroPage.h"

#include "Platform/RawValues.h"

#include <array>

namespace {

// Must keep the order of the enumerators, because rawValue() uses the enum value as the index:
// tags is 2 and gives "tags".
constexpr std::array<QStringView, 5> introPageRawValues {u"safe_to_spend", u"shared_budgets",
                                                         u"tags", u"budgets", u"goals"};

} // namespace

QList<IntroPage> IntroPage::allCases()
{
    return {safeToSpend, sharedBudgets, tags, budgets, goals};
}

std::optional<IntroPage> IntroPage::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(introPageRawValues, rawValue);
}

QString IntroPage::rawValue() const
{
    return introPageRawValues[m_value].toString();
}
