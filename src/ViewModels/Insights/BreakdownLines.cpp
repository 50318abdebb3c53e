/*
 * Turns the breakdown's amounts, which arrive as strings, into written and spoken lines, and
 * decides which optional sections stand. amountText() and spokenAmount() parse and format alike
 * and differ only in how they express the sign, so a change to the zero rule or the formatting has
 * to keep both in step.
 */
#include "ViewModels/Insights/BreakdownLines.h"

#include "Models/ServerDate.h"
#include "Platform/Decimal.h"
#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"

using namespace Qt::StringLiterals;

namespace BreakdownLines {

namespace {

Decimal readAmount(const QString &amount)
{
    return WireMoney::readCountingUnreadableAsZero(amount);
}

QString plainAmount(Decimal amount, const QString &currency, const QString &displayCurrency)
{
    return CurrencyFormatting::formatCurrency(amount.toDouble(), displayCurrency, currency);
}

} // namespace

QString amountText(const QString &amount, int sign, const QString &currency,
                   const QString &displayCurrency)
{
    const Decimal value = readAmount(amount);
    const QString text = plainAmount(value, currency, displayCurrency);
    // Tested on the parsed value, not on the string, so "0", "0.00" and an unreadable amount all
    // come back without a sign.
    if (value.isZero())
        return text;
    // A sign of 0 takes the plus branch: "40" with sign 0 or 1 gets "+ " in front, with -1 it gets
    // "- ".
    return (sign < 0 ? u"- "_s : u"+ "_s) + text;
}

QString spokenAmount(const QString &amount, int sign, const QString &currency,
                     const QString &displayCurrency)
{
    const Decimal value = readAmount(amount);
    const QString text = plainAmount(value, currency, displayCurrency);
    if (value.isZero())
        return text;
    return (sign < 0 ? AppLanguage::localized("minus %1") : AppLanguage::localized("plus %1"))
            .arg(text);
}

QString dueText(const QStringList &dueDates)
{
    QStringList labels;
    labels.reserve(dueDates.size());
    for (const QString &date : dueDates)
        labels.append(formatServerDate(date));
    return AppLanguage::localized("Due %1").arg(labels.join(u", "_s));
}

Sections sectionsFor(const SafeToSpendBreakdown &breakdown)
{
    const auto &income = breakdown.incomeBeforePayday;
    return {.income = !readAmount(income.total).isZero() || !income.items.isEmpty(),
            .savings = !breakdown.savingsAndInvestmentPayments.items.isEmpty(),
            .repayments = !breakdown.repayments.items.isEmpty(),
            .budgets = breakdown.budgetsStillToSpend.included};
}

} // namespace BreakdownLines
