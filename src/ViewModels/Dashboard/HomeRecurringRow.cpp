#include "ViewModels/Dashboard/HomeRecurringRow.h"

#include "Platform/WireNumber.h"

HomeRecurringRow HomeRecurringRow::from(const RecurringExpense &expense)
{
    const auto amount = WireNumber::parseDouble(QStringView(expense.averageAmount));
    return {.id = expense.id.toString(QUuid::WithoutBraces),
            .merchantName = expense.merchantName,
            .amount = amount.value_or(0),
            .hasAmount = amount.has_value(),
            .nextExpected = expense.nextExpected.value_or(QString())};
}

std::array<ListRole<HomeRecurringRow>, 5> HomeRecurringRow::roles()
{
    return {listRole<&HomeRecurringRow::id>("id"),
            listRole<&HomeRecurringRow::merchantName>("merchantName"),
            listRole<&HomeRecurringRow::amount>("amount"),
            listRole<&HomeRecurringRow::hasAmount>("hasAmount"),
            listRole<&HomeRecurringRow::nextExpected>("nextExpected")};
}
