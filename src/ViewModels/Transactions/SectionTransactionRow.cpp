/*
 * Turns a transaction into display values for a list row. Rows built together share one DayLabels,
 * which finds each transaction's day in the system time zone and keeps the formatted label for the
 * next row of that day.
 */
#include "ViewModels/Transactions/SectionTransactionRow.h"

#include "Shared/DateLabels.h"

#include <QTimeZone>

#include <optional>

using namespace Qt::StringLiterals;

SectionTransactionRow::DayLabels::DayLabels(const QLocale &locale)
    : m_locale(locale)
    , m_days(QTimeZone::systemTimeZone())
{ }

QString SectionTransactionRow::DayLabels::labelOf(const Transaction &transaction)
{
    // The same zone reads the date and picks its day, so the two cannot disagree.
    const std::optional<qint64> moment = transaction.msecsSinceEpoch(m_days.timeZone());
    if (!moment)
        return {};
    const qint64 day = m_days.julianDayOf(*moment);
    auto label = m_labels.constFind(day);
    // Only the first row of a day formats a label; insert() returns an iterator to the new entry,
    // so both paths end in the same return.
    if (label == m_labels.cend())
        label = m_labels.insert(day,
                                DateLabels::dayMonthLabel(QDate::fromJulianDay(day), m_locale));
    return *label;
}

SectionTransactionRow SectionTransactionRow::from(const Transaction &transaction, bool isIncome,
                                                  DayLabels &dates)
{
    SectionTransactionRow row;
    row.id = transaction.id;
    // Presence decides, not content: an empty merchant name is kept and does not fall back to the
    // description.
    const auto name = transaction.merchantName ? transaction.merchantName : transaction.description;
    row.hasName = name.has_value();
    row.name = name.value_or(QString());
    row.date = dates.labelOf(transaction);
    row.sign = isIncome ? u"+"_s : u"-"_s;
    // The sign comes from isIncome alone, so the amount's own sign is dropped: -20.00 gives 20.
    row.magnitude = transaction.amountCountingUnreadableAsZero().abs().toDouble();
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
