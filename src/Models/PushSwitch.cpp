/*
 * Gives each notification switch its raw value, label and explanation. Raw values come from a
 * table indexed by the enum's number, while the two display texts are chosen by switch statements
 * and localized on each call. A new kind therefore needs an enumerator, a table entry at the same
 * position, a place in allCases() and a case in both texts.
 */
#include "Models/PushSwitch.h"

#include "Platform/RawValues.h"
#include "Shared/AppLanguage.h"

#include <array>

namespace {

// Kept in enum order, since the names do not always agree: weeklySummary is 3 and its raw value is
// entry 3, "weekly_digest".
constexpr std::array<QStringView, 5> pushSwitchRawValues {u"spending_alert", u"shared_budget_alert",
                                                          u"recurring_expense_reminder",
                                                          u"weekly_digest", u"badge_earned"};

} // namespace

QList<PushSwitch> PushSwitch::allCases()
{
    // Written out by hand, so an enumerator left out here would be missing from the list without a
    // compiler error.
    return {budgetAlerts, sharedBudgetAlerts, billReminders, weeklySummary, badges};
}

std::optional<PushSwitch> PushSwitch::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(pushSwitchRawValues, rawValue);
}

QString PushSwitch::rawValue() const
{
    return pushSwitchRawValues[m_value].toString();
}

QString PushSwitch::title() const
{
    switch (m_value) {
    case budgetAlerts:
        return AppLanguage::localized("Budget alerts");
    case sharedBudgetAlerts:
        return AppLanguage::localized("Shared budget alerts");
    case billReminders:
        return AppLanguage::localized("Bill reminders");
    case weeklySummary:
        return AppLanguage::localized("Weekly summary");
    case badges:
        return AppLanguage::localized("Badges");
    }
    Q_UNREACHABLE();
}

QString PushSwitch::detail() const
{
    switch (m_value) {
    case budgetAlerts:
        // The adjacent literals join into one sentence before localized() sees it, so the space at
        // the end of the first part belongs to the text being looked up.
        return AppLanguage::localized("When you reach a point you chose, go over a budget, or "
                                      "spend faster than a period allows.");
    case sharedBudgetAlerts:
        return AppLanguage::localized("When the total of a budget you share reaches a point, goes "
                                      "over, or runs ahead of its period.");
    case billReminders:
        return AppLanguage::localized("Before a recurring charge is due to come out.");
    case weeklySummary:
        return AppLanguage::localized("A snapshot of your week.");
    case badges:
        return AppLanguage::localized("When you earn a new badge.");
    }
    Q_UNREACHABLE();
}
