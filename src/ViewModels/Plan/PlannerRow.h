// How the pay-period planner draws its lines: the symbol, colour and name of an income, budget or
// other-spending line, the texts of its figures and of its upcoming bills, and the look of the
// share of income spent. Amounts are the service's decimal texts; a text that is not a decimal
// number as a whole (blank, grouped, with a space before it) counts as 0.
#pragma once

#include "Models/PeriodBudgetSummary.h"
#include "Models/PeriodIncomeItem.h"
#include "Models/PeriodOtherExpense.h"
#include "Models/PeriodOverview.h"
#include "Models/PeriodUpcomingBill.h"

#include <QColor>
#include <QLocale>
#include <QString>

#include <optional>

// The colour of an excess figure, as good or bad news.
enum class PlannerExcessTone { neutral, favourable, unfavourable };

// The texts below use the given display currency and locale, which the screen takes from the
// application's language choice.
struct PlannerMoney
{
    QString displayCurrency;
    QLocale locale;

    QString amount(double value) const;
    QString amount(const QString &decimalText) const;
    // "–" without a figure, "+" before 0 and above, the formatter's minus sign below.
    QString excess(std::optional<double> value) const;
};

struct PlannerRow
{
    QString icon;
    QColor iconColor;
    QString label;
    std::optional<QString> detail;
    QString projected;
    QString actual;
    // None: the line shows no excess figure.
    std::optional<double> excessValue;
    bool positiveIsGood = true;
    bool showChevron = false;

    static PlannerRow income(const PeriodIncomeItem &item);
    // The category's symbol only for its exact English name; red when over its budget. A shared
    // budget's line is named by its trimmed name, else its category, with "your share" beneath.
    static PlannerRow budget(const PeriodBudgetSummary &line);
    // The category is matched regardless of letter case; no excess figure.
    static PlannerRow otherSpending(const PeriodOtherExpense &line);

    // "Groceries, projected $100.00, actual $80.00, excess +$20.00".
    QString accessibilityText(const PlannerMoney &money) const;
};

namespace PlannerRules {

// The whole text read as money; an unreadable one counts as 0.
double decimalValue(const QString &text);

PlannerExcessTone excessTone(std::optional<double> value, bool positiveIsGood);

// A line is followed by a divider unless it shares the last line's identity; several lines may
// share one ("uncategorised"), and none of those gets a divider either.
bool showsDivider(const QString &lineID, const QString &lastLineID);

// "Due 5 Mar", or with two occurrences and more "Due 5 Mar, 3 times this period ($90.00)".
QString dueLine(const PeriodUpcomingBill &bill, const PlannerMoney &money);
QString billAccessibilityText(const PeriodUpcomingBill &bill, const PlannerMoney &money);
QString billIcon(const PeriodUpcomingBill &bill);

// The share of income spent, a percentage, with one decimal in the locale (PercentText: "45.0%",
// "45,0 %"), rounded once, a tie to the even digit (59.95 is "60.0%", 12.25 is "12.2%").
QString incomeSpentText(double percent, const QLocale &locale);
// Chosen on the percentage as incomeSpentText() shows it: indigo below 60, amber below 80,
// orange below 100, red from 100 and for a value that is not a number.
QColor incomeSpentColor(double percent);

// What the budgets' total says it counts, under its figures: none while it is the sum of the
// lines listed; "The total leaves out your shared budgets." when a shared budget's line is listed
// and the service's projected total is not the sum of every listed line (its purchases count in
// their category's line already).
std::optional<QString> budgetTotalNote(const PeriodOverview &overview);

} // namespace PlannerRules
