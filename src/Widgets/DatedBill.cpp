/*
 * Dates bills against a reference day and words the result for display. upcoming() reduces both
 * moments to calendar dates in one zone, and the day counts it yields are what dueLabel() words.
 * billAmountAccessibilityLabel() formats through billAmountText() and swaps the mask for words, so
 * the amount is hidden from speech whenever it is hidden on screen.
 */
#include "Widgets/DatedBill.h"

#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 oldestOverdueDays = -3;

} // namespace

QList<DatedBill> DatedBill::upcoming(const QList<WidgetBill> &bills, const QDateTime &now,
                                     const QTimeZone &zone)
{
    const QDate today = now.toTimeZone(zone).date();
    QList<DatedBill> dated;
    for (const WidgetBill &bill : bills) {
        const auto dueDay = bill.dueDay(zone);
        if (!dueDay)
            continue;
        // With today the 10th, a bill due on the 7th gives -3 and stays, while one due on the 6th
        // gives -4 and is left out.
        const qint64 days = today.daysTo(dueDay->toTimeZone(zone).date());
        if (days >= oldestOverdueDays)
            dated.append({bill, days});
    }
    std::stable_sort(dated.begin(), dated.end(),
                     [](const DatedBill &a, const DatedBill &b) { return a.days < b.days; });
    return dated;
}

QString DatedBill::dueLabel(qint64 days)
{
    if (days < 0)
        return AppLanguage::localized("Overdue");
    if (days == 1)
        return AppLanguage::localized("Due tomorrow");
    if (days >= 2)
        return AppLanguage::localizedPlural("Due in %n days", days);
    return AppLanguage::localized("Due today");
}

QString billAmountText(const WidgetBill &bill, const QString &currency, bool showsAmounts)
{
    if (!showsAmounts)
        return widgetMask;
    const auto amount = bill.decimalAmount();
    if (!amount)
        return widgetMask;
    return CurrencyFormatting::formatDecimalCurrency(*amount, currency,
                                                     AppLanguage::currentLocale(), true);
}

QString billAmountAccessibilityLabel(const WidgetBill &bill, const QString &currency,
                                     bool showsAmounts)
{
    const QString text = billAmountText(bill, currency, showsAmounts);
    return text == widgetMask ? hiddenAmountLabel() : text;
}

QString hiddenBillNameLabel()
{
    return AppLanguage::localized("Bill name hidden");
}

QString hiddenAmountLabel()
{
    return AppLanguage::localized("Amount hidden");
}

QList<QDateTime> upcomingMidnights(const QDateTime &after, int count, const QTimeZone &zone)
{
    QList<QDateTime> midnights;
    QDateTime cursor = after.toTimeZone(zone);
    while (midnights.size() < count) {
        // Stepping by date instead of by 24 hours keeps each entry on the start of a day when a
        // clock change makes that day 23 or 25 hours long. A moment exactly at midnight is not
        // returned itself; the next day's start is.
        QDateTime next = cursor.date().addDays(1).startOfDay(zone);
        if (!next.isValid())
            break;
        midnights.append(next);
        cursor = next;
    }
    return midnights;
}
