/*
 * Decides the symbols, colours, names and texts of planner lines. The PlannerRow builders pick the
 * look from a service line and keep projected and actual as decimal texts, which PlannerMoney
 * formats later; only the excess is read into a number early, since its sign decides the tone.
 * PlannerRules holds the functions that rows, bills and the period's totals share. Money is summed
 * and compared as Decimal, and becomes a double only for formatting and tone.
 */
#include "ViewModels/Plan/PlannerRow.h"

#include "Models/CategoryDisplayName.h"
#include "Models/ServerDate.h"
#include "Platform/Decimal.h"
#include "Platform/WireNumber.h"
#include "Shared/AppLanguage.h"
#include "Shared/BlankText.h"
#include "Shared/BudgetCategory.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/Palette.h"
#include "Shared/PercentText.h"
#include "Shared/WireMoney.h"
#include "ViewModels/SharedBudgets/SharedBudgetTexts.h"

#include <QStringList>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The percentage as the income-spent line shows it (PercentText, one decimal), so that its colour
// is chosen on the figure read: the double's shortest decimal text rounded once, a tie to the
// even digit, as the formatter rounds it (59.95 reads 60.0 whatever binary value stands for it).
// None for a value that is not finite, or so large that a double holds no fraction digit to
// round.
std::optional<Decimal> shownPercent(double percent)
{
    // From 2^53 on, neighbouring doubles are at least 1 apart, so one decimal has nothing left to
    // round.
    if (!std::isfinite(percent) || std::abs(percent) >= 0x1p53)
        return std::nullopt;
    // The exponent must be allowed because the shortest text of a very small or large double may
    // be written with one.
    const std::optional<Decimal> exact = Decimal::fromString(
            WireNumber::formatDouble(percent), DecimalParseOptions {.allowExponent = true});
    // A value too close to zero for a Decimal is 0.0.
    return (exact ? *exact : Decimal()).rounded(1, RoundingMode::halfEven);
}

// The planner's colours are the same in both appearances.
const Palette &plannerColors()
{
    return Palette::forScheme(Palette::ColorScheme::light);
}

} // namespace

QString PlannerMoney::amount(double value) const
{
    return CurrencyFormatting::formatCurrency(value, displayCurrency, locale);
}

QString PlannerMoney::amount(const QString &decimalText) const
{
    return amount(PlannerRules::decimalValue(decimalText));
}

QString PlannerMoney::excess(std::optional<double> value) const
{
    if (!value)
        return u"\u2013"_s;
    // Only the plus sign is added here; a negative value gets its minus from the formatter, and
    // exactly 0 is shown with a plus.
    return *value >= 0 ? u"+"_s + amount(*value) : amount(*value);
}

PlannerRow PlannerRow::income(const PeriodIncomeItem &item)
{
    return {.icon = u"arrow.down.circle.fill"_s,
            .iconColor = plannerColors().blue,
            .label = item.label,
            .projected = item.projected,
            .actual = item.actual,
            .excessValue = PlannerRules::decimalValue(item.excess),
            .positiveIsGood = true,
            .showChevron = false};
}

PlannerRow PlannerRow::budget(const PeriodBudgetSummary &line)
{
    // An unknown category is not an error: the line falls back to a card symbol, and its colour
    // depends on the status alone.
    const std::optional<BudgetCategory> category = BudgetCategory::fromRawValue(line.category);
    PlannerRow row {.icon = category ? category->symbolName() : u"creditcard.fill"_s,
                    .iconColor
                    = line.status == "over"_L1 ? plannerColors().danger : plannerColors().warning,
                    .label = line.categoryName(),
                    .projected = line.projectedAmount,
                    .actual = line.actualSpend,
                    .excessValue = PlannerRules::decimalValue(line.excess),
                    .positiveIsGood = true,
                    .showChevron = true};
    if (line.sharedBudgetId) {
        // The note is made while the label is still the category name; it must come before the
        // label is replaced below, or the category would be lost to it.
        row.detail = sharedBudgetShareNote(line.sharedBudgetName, row.label);
        const QString name
                = BlankText::trimmed(line.sharedBudgetName.value_or(QString())).toString();
        // A missing name and one of spaces alone both end up empty here, and the category name
        // then stays as the label.
        if (!name.isEmpty())
            row.label = name;
    }
    return row;
}

PlannerRow PlannerRow::otherSpending(const PeriodOtherExpense &line)
{
    // Unlike budget(), this uses the lookup that ignores letter case. The line may have no
    // category at all, and the label then becomes the uncategorised one.
    const std::optional<BudgetCategory> category = BudgetCategory::matching(line.category);
    return {.icon = category ? category->symbolName() : u"questionmark.circle.fill"_s,
            .iconColor = plannerColors().orange,
            .label = line.category ? categoryDisplayName(*line.category, line.categoryLabel)
                                   : PeriodOtherExpense::uncategorisedLabel(),
            .projected = line.projectedAmount,
            .actual = line.actualSpend,
            .excessValue = std::nullopt,
            .positiveIsGood = true,
            .showChevron = true};
}

QString PlannerRow::accessibilityText(const PlannerMoney &money) const
{
    // The detail joins the label as one part, so it is read out before the figures. A missing
    // excess is left out altogether, where the visible column shows a dash.
    QStringList parts {detail ? label + u", "_s + *detail : label,
                       AppLanguage::localized("projected %1").arg(money.amount(projected)),
                       AppLanguage::localized("actual %1").arg(money.amount(actual))};
    if (excessValue)
        parts.append(AppLanguage::localized("excess %1").arg(money.excess(excessValue)));
    return parts.join(u", "_s);
}

namespace PlannerRules {

double decimalValue(const QString &text)
{
    return WireMoney::readCountingUnreadableAsZero(text).toDouble();
}

PlannerExcessTone excessTone(std::optional<double> value, bool positiveIsGood)
{
    // Zero is neutral whichever direction counts as good, so it has to be caught before the sign
    // is compared.
    if (!value || *value == 0)
        return PlannerExcessTone::neutral;
    // The tone is favourable when the sign agrees with the flag: 5 with positiveIsGood false gives
    // true against false, so unfavourable, while -5 gives favourable.
    return (*value > 0) == positiveIsGood ? PlannerExcessTone::favourable
                                          : PlannerExcessTone::unfavourable;
}

bool showsDivider(const QString &lineID, const QString &lastLineID)
{
    return lineID != lastLineID;
}

QString dueLine(const PeriodUpcomingBill &bill, const PlannerMoney &money)
{
    const QString date = formatServerDate(bill.nextDueDate, money.locale);
    // A count of 0 or 1 takes the short form, so the period total appears only when the bill falls
    // due more than once.
    if (bill.occurrencesInPeriod < 2)
        return AppLanguage::localized("Due %1").arg(date);
    // One arg() call with three texts replaces all the markers in a single pass, so a percent sign
    // inside a date or amount cannot be taken for a marker.
    return AppLanguage::localized("Due %1, %2 times this period (%3)")
            .arg(date, QString::number(bill.occurrencesInPeriod), money.amount(bill.totalInPeriod));
}

QString billAccessibilityText(const PeriodUpcomingBill &bill, const PlannerMoney &money)
{
    QStringList parts {bill.merchantName, money.amount(bill.amount), dueLine(bill, money)};
    if (!bill.confirmed)
        parts.append(AppLanguage::localized("Detected, not confirmed"));
    return parts.join(u", "_s);
}

QString billIcon(const PeriodUpcomingBill &bill)
{
    const std::optional<BudgetCategory> category = BudgetCategory::matching(bill.category);
    return category ? category->symbolName() : u"repeat"_s;
}

QString incomeSpentText(double percent, const QLocale &locale)
{
    return PercentText::format(percent, 1, locale);
}

QColor incomeSpentColor(double percent)
{
    const std::optional<Decimal> shown = shownPercent(percent);
    // Without a rounded figure the raw value is used: positive infinity and huge positive values
    // reach the red branch, negative infinity the indigo one.
    const double value = shown ? shown->toDouble() : percent;
    const Palette &colors = plannerColors();
    // NaN is tested by name because it fails every >= comparison and would otherwise end up
    // indigo. The thresholds run from high to low, so the first match decides: 99.95 is shown as
    // 100.0 and is red, 79.94 as 79.9 and is amber.
    if (std::isnan(value) || value >= 100)
        return colors.danger;
    if (value >= 80)
        return colors.orange;
    if (value >= 60)
        return colors.warning;
    return colors.indigo;
}

std::optional<QString> budgetTotalNote(const PeriodOverview &overview)
{
    // Summing in Decimal keeps the equality test below meaningful; as doubles, 0.1 + 0.2 would not
    // equal 0.3.
    Decimal listed;
    bool listsShared = false;
    for (const PeriodBudgetSummary &line : overview.expenseItems) {
        listed += WireMoney::readCountingUnreadableAsZero(line.projectedAmount);
        listsShared = listsShared || line.sharedBudgetId.has_value();
    }
    // With an ordinary line of 300 and a shared one of 100, the sum is 400: a service total of 300
    // gives the note, 400 gives none. Without a shared line there is no note, even if the sums
    // differ.
    if (!listsShared
        || listed == WireMoney::readCountingUnreadableAsZero(overview.totalProjectedBudgetExpenses))
        return std::nullopt;
    return AppLanguage::localized("The total leaves out your shared budgets.");
}

} // namespace PlannerRules
