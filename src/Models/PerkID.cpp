/*
 * Maps the perks to their raw values and localized titles. The enum's numbers double as positions
 * in the raw value table, so the two must keep the same order.
 */
#include "Models/PerkID.h"

#include "Platform/RawValues.h"
#include "Shared/AppLanguage.h"

#include <array>

namespace {

// One entry for each enumerator, in enum order: cashflowForecast is 1, so its raw value is entry
// 1, "cashflow_forecast_7d".
constexpr std::array<QStringView, 3> perkIDRawValues {
        u"spending_insights_7d", u"cashflow_forecast_7d", u"budget_ai_suggest_30d"};

} // namespace

QList<PerkID> PerkID::allCases()
{
    return {spendingInsights, cashflowForecast, budgetAISuggestions};
}

std::optional<PerkID> PerkID::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(perkIDRawValues, rawValue);
}

QString PerkID::rawValue() const
{
    return perkIDRawValues[m_value].toString();
}

QString PerkID::title() const
{
    // There is no default case, so a compiler can warn when a new perk has no title.
    switch (m_value) {
    case spendingInsights:
        return AppLanguage::localized("Spending Insights");
    case cashflowForecast:
        return AppLanguage::localized("Cashflow Forecast");
    case budgetAISuggestions:
        return AppLanguage::localized("AI Budget Suggestions");
    }
    Q_UNREACHABLE();
}
