/*
 * Turns a recurring bill into a row of plain values for the list. The due label is worded against
 * the day passed in and in the current locale, so rows go stale when the day or the language
 * changes and have to be made again.
 */
#include "ViewModels/Dashboard/HomeRecurringRow.h"

#include "Shared/AppLanguage.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Dashboard/RecurringDueLabel.h"

HomeRecurringRow HomeRecurringRow::from(const RecurringExpense &expense, QDate today)
{
    // The id becomes text without braces, so a lookup by it must use the same form. An amount that
    // cannot be read counts as zero, so the bill keeps its row.
    return {.id = expense.id.toString(QUuid::WithoutBraces),
            .merchantName = expense.merchantName,
            .amount = WireMoney::readCountingUnreadableAsZero(expense.averageAmount).toDouble(),
            .frequencyLabel = expense.frequency.label(),
            .dueLabel
            = RecurringDueLabel::text(expense.nextExpected, today, AppLanguage::currentLocale()),
            .confirmed = expense.confirmed};
}

std::array<ListRole<HomeRecurringRow>, 6> HomeRecurringRow::roles()
{
    return {listRole<&HomeRecurringRow::id>("id"),
            listRole<&HomeRecurringRow::merchantName>("merchantName"),
            listRole<&HomeRecurringRow::amount>("amount"),
            listRole<&HomeRecurringRow::frequencyLabel>("frequencyLabel"),
            listRole<&HomeRecurringRow::dueLabel>("dueLabel"),
            listRole<&HomeRecurringRow::confirmed>("confirmed")};
}
