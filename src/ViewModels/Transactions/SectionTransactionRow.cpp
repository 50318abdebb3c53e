#include "ViewModels/Transactions/SectionTransactionRow.h"

#include "Models/ServerDate.h"
#include "Platform/WireNumber.h"
#include "Shared/DateLabels.h"

#include <cmath>

using namespace Qt::StringLiterals;

SectionTransactionRow SectionTransactionRow::from(const Transaction &transaction, bool isIncome,
                                                  const QLocale &locale)
{
    SectionTransactionRow row;
    row.id = transaction.id;
    const auto name = transaction.merchantName ? transaction.merchantName : transaction.description;
    row.hasName = name.has_value();
    row.name = name.value_or(QString());
    if (const auto moment = parseServerDate(transaction.transactionDate))
        row.date = DateLabels::dayMonthLabel(DateLabels::localDay(*moment), locale);
    row.sign = isIncome ? u"+"_s : u"-"_s;
    row.magnitude = std::fabs(WireNumber::parseDouble(QStringView(transaction.amount)).value_or(0));
    row.transaction = QVariant::fromValue(transaction);
    return row;
}

std::array<ListRole<SectionTransactionRow>, 7> SectionTransactionRow::roles()
{
    return {listRole<&SectionTransactionRow::id>("id"),
            listRole<&SectionTransactionRow::name>("name"),
            listRole<&SectionTransactionRow::hasName>("hasName"),
            listRole<&SectionTransactionRow::date>("date"),
            listRole<&SectionTransactionRow::sign>("sign"),
            listRole<&SectionTransactionRow::magnitude>("magnitude"),
            listRole<&SectionTransactionRow::transaction>("transaction")};
}
