/*
 * Flattens a charge into the plain values a list row shows, and names those values as roles for
 * the list model. A row is a snapshot: it does not follow the charge or the language, so its owner
 * has to build it again when either changes.
 */
#include "ViewModels/Recurring/RecurringExpenseListRow.h"

#include "Shared/WireMoney.h"
#include "ViewModels/Recurring/RecurringExpensesViewModel.h"

using namespace Qt::StringLiterals;

RecurringExpenseListRow RecurringExpenseListRow::from(const RecurringExpense &expense,
                                                      bool isConfirming)
{
    RecurringExpenseListRow row;
    row.id = expense.id.toString(QUuid::WithoutBraces);
    row.merchantName = expense.merchantName;
    row.amount = WireMoney::readCountingUnreadableAsZero(expense.averageAmount).toDouble();
    row.frequency = expense.frequency.label();
    row.hasReminder = expense.reminderDaysBefore.has_value();
    // With no expected day the field keeps its default, an invalid QDateTime. startOfDay() gives
    // the first moment of the day in local time, which is later than 00:00 where a clock change
    // skips midnight.
    if (const auto day = RecurringExpensesViewModel::expectedDay(expense))
        row.nextExpected = day->startOfDay();
    // -1 keeps a missing count apart from a counted 0.
    row.occurrenceCount = expense.occurrenceCount.value_or(-1);
    row.confirmed = expense.confirmed;
    row.isConfirming = isConfirming;
    row.actions = rowActions(expense);
    return row;
}

QStringList RecurringExpenseListRow::rowActions(const RecurringExpense &expense)
{
    if (expense.confirmed)
        return {u"remove"_s};
    return {u"confirm"_s, u"remove"_s};
}

// The array's size is part of the type: a new field for the view needs its entry here and the 10
// raised in both the declaration and this definition.
std::array<ListRole<RecurringExpenseListRow>, 10> RecurringExpenseListRow::roles()
{
    return {listRole<&RecurringExpenseListRow::id>("id"),
            listRole<&RecurringExpenseListRow::merchantName>("merchantName"),
            listRole<&RecurringExpenseListRow::amount>("amount"),
            listRole<&RecurringExpenseListRow::frequency>("frequency"),
            listRole<&RecurringExpenseListRow::hasReminder>("hasReminder"),
            listRole<&RecurringExpenseListRow::nextExpected>("nextExpected"),
            listRole<&RecurringExpenseListRow::occurrenceCount>("occurrenceCount"),
            listRole<&RecurringExpenseListRow::confirmed>("confirmed"),
            listRole<&RecurringExpenseListRow::isConfirming>("isConfirming"),
            listRole<&RecurringExpenseListRow::actions>("actions")};
}
