/*
 * Turns a day group or a category group into the same header row, so one view can draw both.
 * Amounts are split into a sign and an absolute magnitude, and roles() exposes the fields by name.
 */
#include "ViewModels/Transactions/TransactionSectionRow.h"

#include "Shared/BudgetCategory.h"
#include "Shared/DateLabels.h"

#include <cmath>

using namespace Qt::StringLiterals;

TransactionSectionRow TransactionSectionRow::day(const TransactionDayGroup &group, QDate today,
                                                 const QLocale &systemLocale)
{
    TransactionSectionRow row;
    // The prefix keeps day ids apart from category ids, which begin with "income_" or "expense_".
    row.id = u"day-"_s + group.id.toString(Qt::ISODate);
    row.title = DateLabels::weekdayLabel(group.id, today, systemLocale);
    // A net of -12.5 becomes "-" and 12.5.
    row.sign = group.net > 0 ? u"+"_s : group.net < 0 ? u"-"_s : QString();
    row.magnitude = std::fabs(group.net);
    return row;
}

TransactionSectionRow TransactionSectionRow::category(const CategoryGroup &group, bool isExpanded)
{
    TransactionSectionRow row;
    row.id = group.id;
    row.isCategory = true;
    row.title = group.displayName();
    // The sign comes from the group's side and not from its sum: an expense group shows "-"
    // whether its total is 12.5 or -12.5.
    row.sign = group.isIncome ? u"+"_s : u"-"_s;
    row.magnitude = std::fabs(group.total.toDouble());
    row.isIncome = group.isIncome;
    row.isExpanded = isExpanded;
    const auto budgetCategory = BudgetCategory::matching(group.category);
    row.symbol = budgetCategory ? budgetCategory->symbolName() : u"creditcard.fill"_s;
    // Income keeps its matched symbol but leaves both tints invalid, as does a key without a
    // match.
    if (budgetCategory && !group.isIncome) {
        row.tintLight = budgetCategory->color(Palette::ColorScheme::light);
        row.tintDark = budgetCategory->color(Palette::ColorScheme::dark);
    }
    return row;
}

std::array<ListRole<TransactionSectionRow>, 10> TransactionSectionRow::roles()
{
    return {listRole<&TransactionSectionRow::id>("id"),
            listRole<&TransactionSectionRow::isCategory>("isCategory"),
            listRole<&TransactionSectionRow::title>("title"),
            listRole<&TransactionSectionRow::sign>("sign"),
            listRole<&TransactionSectionRow::magnitude>("magnitude"),
            listRole<&TransactionSectionRow::symbol>("symbol"),
            listRole<&TransactionSectionRow::tintLight>("tintLight"),
            listRole<&TransactionSectionRow::tintDark>("tintDark"),
            listRole<&TransactionSectionRow::isIncome>("isIncome"),
            listRole<&TransactionSectionRow::isExpanded>("isExpanded")};
}
