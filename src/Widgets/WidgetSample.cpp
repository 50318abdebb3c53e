/*
 * Puts together a made-up summary whose figures agree with one another. Amounts are given as text,
 * as in a real summary, and budget works out what remains and the fraction spent from them. Only
 * the bills' due dates follow the clock; the other dates are constants, so they don't move with
 * now.
 */
#include "Widgets/WidgetSample.h"

#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

namespace {

// Read as plain decimal text whatever the user's locale; text that is not a number counts as 0.
double plainNumber(const QString &text)
{
    // The C locale reads "." as the decimal point, which is how the sample amounts are written.
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? value : 0;
}

// Derives the remaining amount and the fraction from limit and spent. Neither is clamped: "230.00"
// spent of "200.00" gives "-30.00" remaining and a fraction of 1.15. The status is the caller's
// choice and isn't checked against the fraction.
WidgetBudget budget(const QString &id, const QString &category, const QString &limit,
                    const QString &spent, BudgetStatus status)
{
    const double limitValue = plainNumber(limit);
    const double spentValue = plainNumber(spent);
    WidgetBudget made;
    made.id = id;
    made.category = category;
    made.limit = limit;
    made.spent = spent;
    made.remaining = QLocale::c().toString(limitValue - spentValue, 'f', 2);
    // A limit of zero, or one that can't be read, gives 0 instead of a division by zero.
    made.fraction = limitValue > 0 ? spentValue / limitValue : 0;
    made.status = status;
    // These two go together with generatedAt in summary: the period ends 9 days after that day.
    made.periodEnd = u"2026-10-13"_s;
    made.daysLeft = 9;
    return made;
}

QString currencyOf(const QLocale &locale)
{
    const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
    return code.isEmpty() ? u"USD"_s : code;
}

} // namespace

namespace WidgetSample {

WidgetBill bill(const QString &id, const QString &merchantName, const QString &amount,
                qint64 dueInDays, const QTimeZone &zone, const QDateTime &now)
{
    // Today is taken in the zone before the days are added: 23:30 UTC on the 4th is already the
    // 5th at +10:00, so a bill due in 0 days is dated the 5th.
    QDate due = now.toTimeZone(zone).date().addDays(dueInDays);
    // A number of days that leads outside QDate's range gives an invalid date; the bill is then
    // due today.
    if (!due.isValid())
        due = now.toTimeZone(zone).date();
    return {id, merchantName, amount,
            QString::asprintf("%04d-%02d-%02d", due.year(), due.month(), due.day())};
}

WidgetSummary summary(const QLocale &systemLocale, const QTimeZone &zone, const QDateTime &now)
{
    WidgetSummary sample;
    sample.generatedAt = u"2026-10-04T09:00:00+10:00"_s;
    sample.dataAsOf = u"2026-10-04T08:30:00+10:00"_s;
    sample.currency = currencyOf(systemLocale);
    sample.hasBank = true;
    sample.refreshAfterSeconds = 1800;
    // Change these together: 10 days at 42.00 make 420.00, and the closing date is 10 days after
    // generatedAt.
    sample.safeToSpend
            = {true,           u"420.00"_s, u"42.00"_s, 10, AppLanguage::localized("until payday"),
               u"2026-10-14"_s};
    // Listed from the highest fraction to the lowest: 1.15, 0.85, 0.60, 0.25, 0.20 and 0.10, with
    // the statuses easing in step.
    sample.budgets = {
            budget(u"a1"_s, AppLanguage::localized("Dining Out"), u"200.00"_s, u"230.00"_s,
                   BudgetStatus::over),
            budget(u"a2"_s, AppLanguage::localized("Groceries"), u"600.00"_s, u"510.00"_s,
                   BudgetStatus::critical),
            budget(u"a3"_s, AppLanguage::localized("Transport"), u"150.00"_s, u"90.00"_s,
                   BudgetStatus::risk),
            budget(u"a4"_s, AppLanguage::localized("Entertainment"), u"120.00"_s, u"30.00"_s,
                   BudgetStatus::onTrack),
            budget(u"a5"_s, AppLanguage::localized("Shopping"), u"300.00"_s, u"60.00"_s,
                   BudgetStatus::onTrack),
            budget(u"a6"_s, AppLanguage::localized("Health"), u"100.00"_s, u"10.00"_s,
                   BudgetStatus::onTrack),
    };
    // In order of due date, the first due today.
    sample.bills = {
            bill(u"b1"_s, u"Netflix"_s, u"22.99"_s, 0, zone, now),
            bill(u"b2"_s, AppLanguage::localized("Rent"), u"1850.00"_s, 1, zone, now),
            bill(u"b3"_s, AppLanguage::localized("Electricity"), u"142.30"_s, 4, zone, now),
            bill(u"b4"_s, AppLanguage::localized("Gym"), u"18.50"_s, 9, zone, now),
            bill(u"b5"_s, AppLanguage::localized("Phone plan"), u"49.00"_s, 17, zone, now),
    };
    return sample;
}

} // namespace WidgetSample
