/*
 * Converts the service's answers into flat rows that QML lists can show. insightsRows() calls each
 * row type's from() with the item's place, counted from 0, and roles() gives the names under which
 * QML reads the fields. Optional numbers are split into a plain value and a flag, so that an
 * absent amount can be told from a real zero.
 */
#include "ViewModels/Insights/InsightsRows.h"

#include "Models/PeriodKeys.h"
#include "Shared/AppLanguage.h"
#include "Shared/WireMoney.h"

QString payCycleLabel(const std::optional<QString> &code)
{
    return code ? periodTypeLabel(*code) : QString();
}

// Absence stays visible here instead of turning into 0; the income rows and
// InsightsScreen::estimatedNetPay() both rely on this one reading.
std::optional<Decimal> readableNetPay(const IncomeInsights &income)
{
    return WireMoney::read(income.inferredNetPay);
}

InsightsIncomeRow InsightsIncomeRow::from(int position, const IncomeInsights &income)
{
    const auto netPay = readableNetPay(income);
    // The initialisers have to follow the order in which the struct declares its fields. Without a
    // readable net pay, netPay is 0 and hasNetPay false, so the flag must be looked at first.
    return {.id = position,
            .name
            = income.sourceLabel.isEmpty() ? AppLanguage::localized("Income") : income.sourceLabel,
            .payCycle = payCycleLabel(income.payCycle),
            .netPay = netPay ? netPay->toDouble() : 0,
            .hasNetPay = netPay.has_value()};
}

std::array<ListRole<InsightsIncomeRow>, 5> InsightsIncomeRow::roles()
{
    // The key is exposed as rowId because `id` is reserved in QML. A new field needs an entry here
    // and a larger array size in both declaration and definition.
    return {listRole<&InsightsIncomeRow::id>("rowId"), listRole<&InsightsIncomeRow::name>("name"),
            listRole<&InsightsIncomeRow::payCycle>("payCycle"),
            listRole<&InsightsIncomeRow::netPay>("netPay"),
            listRole<&InsightsIncomeRow::hasNetPay>("hasNetPay")};
}

InsightsHealthRow InsightsHealthRow::from(int position, const HealthComponent &component)
{
    return {.id = position,
            .label = component.label,
            .detail = component.detail,
            .score = component.score};
}

std::array<ListRole<InsightsHealthRow>, 4> InsightsHealthRow::roles()
{
    return {listRole<&InsightsHealthRow::id>("rowId"), listRole<&InsightsHealthRow::label>("label"),
            listRole<&InsightsHealthRow::detail>("detail"),
            listRole<&InsightsHealthRow::score>("score")};
}

InsightsAccountRow InsightsAccountRow::from(int position, const AccountBalance &account)
{
    // A balance of 0 gives 0 with hasBalance true; a missing one gives 0 with hasBalance false.
    return {.id = position,
            .accountName = account.accountName,
            .institution = account.institution,
            .balance = account.balance.value_or(0),
            .hasBalance = account.balance.has_value()};
}

std::array<ListRole<InsightsAccountRow>, 5> InsightsAccountRow::roles()
{
    return {listRole<&InsightsAccountRow::id>("rowId"),
            listRole<&InsightsAccountRow::accountName>("accountName"),
            listRole<&InsightsAccountRow::institution>("institution"),
            listRole<&InsightsAccountRow::balance>("balance"),
            listRole<&InsightsAccountRow::hasBalance>("hasBalance")};
}

InsightsCashEventRow InsightsCashEventRow::from(int position, const CashEvent &event)
{
    // The amount is passed on unformatted, so currency and sign are left to whoever draws the row.
    return {.id = position, .label = event.label, .amount = event.amount};
}

std::array<ListRole<InsightsCashEventRow>, 3> InsightsCashEventRow::roles()
{
    return {listRole<&InsightsCashEventRow::id>("rowId"),
            listRole<&InsightsCashEventRow::label>("label"),
            listRole<&InsightsCashEventRow::amount>("amount")};
}

InsightsAlertRow InsightsAlertRow::from(int position, const ForecastAlert &alert)
{
    // Type and date stay as the service sent them; unlike the transaction rows, nothing is
    // formatted or translated here.
    return {.id = position,
            .type = alert.type,
            .message = alert.message,
            .date = alert.date,
            .shortfall = alert.shortfall};
}

std::array<ListRole<InsightsAlertRow>, 5> InsightsAlertRow::roles()
{
    return {listRole<&InsightsAlertRow::id>("rowId"), listRole<&InsightsAlertRow::type>("type"),
            listRole<&InsightsAlertRow::message>("message"),
            listRole<&InsightsAlertRow::date>("date"),
            listRole<&InsightsAlertRow::shortfall>("shortfall")};
}

InsightsCategoryRow InsightsCategoryRow::from(int position, const ExpenseCategory &category)
{
    // The percentage is the service's own and is not worked out again when the list is cut short.
    // InsightsScreen::categoryDestination() later reads label and amount back from this row.
    return {.id = position,
            .label = category.label,
            .amount = category.amount,
            .percentage = category.percentage};
}

std::array<ListRole<InsightsCategoryRow>, 4> InsightsCategoryRow::roles()
{
    return {listRole<&InsightsCategoryRow::id>("rowId"),
            listRole<&InsightsCategoryRow::label>("label"),
            listRole<&InsightsCategoryRow::amount>("amount"),
            listRole<&InsightsCategoryRow::percentage>("percentage")};
}
