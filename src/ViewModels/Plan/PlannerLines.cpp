/*
 * Turns a period overview into display-ready rows for the planner's tables. For income, budgets
 * and other spending, a service line first becomes a PlannerRow, which PlannerLineRow::make()
 * formats with the given money settings; bills go straight to PlannerBillRow::make(). The builders
 * share linesOf(), which supplies each row's position and divider. Nothing is kept between calls,
 * so a change of currency or locale needs the rows built again.
 */
#include "ViewModels/Plan/PlannerLines.h"

#include "ViewModels/SharedBudgets/SharedBudgetTexts.h"

#include <QSet>

#include <algorithm>

// Formats the raw figures once, so the row holds finished text. A missing detail becomes an empty
// string and a missing destination an invalid QVariant. The tone comes from the unformatted
// excess, because the formatted text no longer has a number to compare.
PlannerLineRow PlannerLineRow::make(int position, const PlannerRow &row, bool showsDivider,
                                    const PlannerMoney &money,
                                    const std::optional<PlannerDest> &destination)
{
    return {.id = position,
            .icon = row.icon,
            .iconColor = row.iconColor,
            .label = row.label,
            .detail = row.detail.value_or(QString()),
            .projected = money.amount(row.projected),
            .actual = money.amount(row.actual),
            .excess = money.excess(row.excessValue),
            .excessTone = int(PlannerRules::excessTone(row.excessValue, row.positiveIsGood)),
            .showChevron = row.showChevron,
            .showsDivider = showsDivider,
            .accessibleText = row.accessibilityText(money),
            .destination = destination ? QVariant::fromValue(*destination) : QVariant()};
}

// Pairs each field with its role text. The array's length is part of the return type, so a new
// role needs the number changed here and in the header as well.
std::array<ListRole<PlannerLineRow>, 13> PlannerLineRow::roles()
{
    return {listRole<&PlannerLineRow::id>("id"),
            listRole<&PlannerLineRow::icon>("icon"),
            listRole<&PlannerLineRow::iconColor>("iconColor"),
            listRole<&PlannerLineRow::label>("label"),
            listRole<&PlannerLineRow::detail>("detail"),
            listRole<&PlannerLineRow::projected>("projected"),
            listRole<&PlannerLineRow::actual>("actual"),
            listRole<&PlannerLineRow::excess>("excess"),
            listRole<&PlannerLineRow::excessTone>("excessTone"),
            listRole<&PlannerLineRow::showChevron>("showChevron"),
            listRole<&PlannerLineRow::showsDivider>("showsDivider"),
            listRole<&PlannerLineRow::accessibleText>("accessibleText"),
            listRole<&PlannerLineRow::destination>("destination")};
}

// Bills skip PlannerRow because they show one amount and a due line instead of projected and
// actual figures. An unconfirmed bill is marked as detected, and a destination is set on every
// bill row.
PlannerBillRow PlannerBillRow::make(int position, const PeriodUpcomingBill &bill, bool showsDivider,
                                    const PlannerMoney &money)
{
    return {.id = position,
            .billID = bill.id,
            .icon = PlannerRules::billIcon(bill),
            .merchantName = bill.merchantName,
            .detected = !bill.confirmed,
            .dueLine = PlannerRules::dueLine(bill, money),
            .amount = money.amount(bill.amount),
            .showsDivider = showsDivider,
            .accessibleText = PlannerRules::billAccessibilityText(bill, money),
            .destination = QVariant::fromValue(PlannerDest::forBill(bill))};
}

std::array<ListRole<PlannerBillRow>, 10> PlannerBillRow::roles()
{
    return {listRole<&PlannerBillRow::id>("id"),
            listRole<&PlannerBillRow::billID>("billID"),
            listRole<&PlannerBillRow::icon>("icon"),
            listRole<&PlannerBillRow::merchantName>("merchantName"),
            listRole<&PlannerBillRow::detected>("detected"),
            listRole<&PlannerBillRow::dueLine>("dueLine"),
            listRole<&PlannerBillRow::amount>("amount"),
            listRole<&PlannerBillRow::showsDivider>("showsDivider"),
            listRole<&PlannerBillRow::accessibleText>("accessibleText"),
            listRole<&PlannerBillRow::destination>("destination")};
}

namespace {

// Every line but those sharing the last line's identity is followed by a divider.
template<typename Item, typename Identity, typename Make>
auto linesOf(const QList<Item> &items, Identity identity, Make make)
{
    // The call inside decltype is never evaluated, so items.first() is not reached for an empty
    // list; it only yields the row type that make returns.
    QList<decltype(make(0, items.first(), false))> rows;
    // last() must not be called on an empty list, hence the test; the loop then does not run and
    // the result is empty.
    const QString lastID = items.isEmpty() ? QString() : identity(items.last());
    for (int position = 0; position < items.size(); ++position) {
        const Item &item = items.at(position);
        // Identities are compared, not positions: for a, b, b the dividers are yes, no, no, and
        // for b, a, b only the middle row has one.
        rows.append(make(position, item, PlannerRules::showsDivider(identity(item), lastID)));
    }
    return rows;
}

} // namespace

namespace PlannerLines {

QList<PlannerLineRow> income(const PeriodOverview &overview, const PlannerMoney &money)
{
    return linesOf(
            overview.incomeItems, [](const PeriodIncomeItem &item) { return item.label; },
            [&](int position, const PeriodIncomeItem &item, bool divider) {
                // No destination is passed, so the default applies and the row opens nothing.
                return PlannerLineRow::make(position, PlannerRow::income(item), divider, money);
            });
}

// Works in two steps for each line: told() prepares the texts, adding what distinguishes a shared
// budget, and make() formats them. With the default empty list of shared budgets no line finds a
// match, and the plain share note stays.
QList<PlannerLineRow> budgets(const PeriodOverview &overview, const PlannerMoney &money,
                              const QList<SharedBudgetSummary> &sharedBudgets)
{
    const auto told = [&](const PeriodBudgetSummary &line) {
        PlannerRow row = PlannerRow::budget(line);
        const auto budget = std::ranges::find(
                sharedBudgets, line.sharedBudgetId.value_or(QString()), &SharedBudgetSummary::id);
        // PlannerRow::budget() sets a detail only on lines with a shared budget id, so this test
        // also keeps ordinary lines, which are searched for with an empty id, from being altered.
        if (row.detail && budget != sharedBudgets.cend()) {
            // The title is the name, then what tells it apart in parentheses when it needs it.
            const QString title = sharedBudgetChoiceTitle(*budget, sharedBudgets);
            // Only the part of the title after the name is added. With the name "Trip" and the
            // title "Trip (Anna)", mid(4) gives " (Anna)", which follows the share note; a title
            // equal to the name adds nothing.
            if (title.size() > budget->name.size())
                row.detail = *row.detail + title.mid(budget->name.size());
        }
        return row;
    };
    return linesOf(
            overview.expenseItems, [](const PeriodBudgetSummary &line) { return line.id; },
            [&](int position, const PeriodBudgetSummary &line, bool divider) {
                // The divider follows the line's own id, while the destination is chosen from its
                // budget or shared budget id.
                return PlannerLineRow::make(position, told(line), divider, money,
                                            PlannerDest::forBudgetLine(line));
            });
}

// Compares the names as the rows show them and stops at the first repeat, so "Trip" and "trip"
// give true. Lines without a shared budget id are skipped, so an ordinary line with the same label
// as a shared one does not count.
bool sharesASharedBudgetName(const PeriodOverview &overview)
{
    QSet<QString> names;
    for (const PeriodBudgetSummary &line : overview.expenseItems) {
        if (!line.sharedBudgetId)
            continue;
        // Taking the label from PlannerRow::budget() keeps this in step with the table, including
        // the category name used when the shared name is blank.
        const QString name = PlannerRow::budget(line).label.toCaseFolded();
        if (names.contains(name))
            return true;
        names.insert(name);
    }
    return false;
}

QList<PlannerLineRow> otherSpending(const PeriodOverview &overview, const PlannerMoney &money)
{
    return linesOf(
            overview.otherExpenseItems, [](const PeriodOtherExpense &line) { return line.id(); },
            [&](int position, const PeriodOtherExpense &line, bool divider) {
                // The overview's own start and end go into the destination, tying it to the period
                // these figures belong to.
                return PlannerLineRow::make(
                        position, PlannerRow::otherSpending(line), divider, money,
                        PlannerDest::forOtherSpending(line, overview.periodStart,
                                                      overview.periodEnd));
            });
}

QList<PlannerBillRow> bills(const PeriodOverview &overview, const PlannerMoney &money)
{
    return linesOf(
            overview.upcomingBills, [](const PeriodUpcomingBill &bill) { return bill.id; },
            [&](int position, const PeriodUpcomingBill &bill, bool divider) {
                return PlannerBillRow::make(position, bill, divider, money);
            });
}

} // namespace PlannerLines
