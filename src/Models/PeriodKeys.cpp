/*
 * Names budget periods for the user and converts amounts between them. Conversion goes through
 * weeks: the amount is multiplied by the weeks of the target period and divided by those of the
 * source.
 */
#include "Models/PeriodKeys.h"

#include "Shared/AppLanguage.h"

namespace {

// A month as a count of weeks, with the same two roundings as the service so that a converted
// amount matches its own to the cent.
Decimal weeksPerMonth()
{
    // Computed on the first call and kept: 365 / 12 gives 30.4166666667, and a seventh of that
    // 4.3452380952.
    static const Decimal weeks = Decimal::fromInt(365)
                                         .divided(Decimal::fromInt(12), 10, RoundingMode::plain)
                                         .divided(Decimal::fromInt(7), 10, RoundingMode::plain);
    return weeks;
}

Decimal weeksPerPeriod(QStringView key)
{
    if (key == PeriodKeys::weekly)
        return Decimal::fromInt(1);
    if (key == PeriodKeys::fortnightly)
        return Decimal::fromInt(2);
    return weeksPerMonth();
}

} // namespace

QString periodTypeLabel(QStringView key)
{
    const auto is = [key](QStringView known) {
        return key.compare(known, Qt::CaseInsensitive) == 0;
    };
    if (is(PeriodKeys::weekly))
        return AppLanguage::localized("Weekly");
    if (is(PeriodKeys::fortnightly))
        return AppLanguage::localized("Fortnightly");
    if (is(PeriodKeys::monthly))
        return AppLanguage::localized("Monthly");
    if (is(u"quarterly"))
        return AppLanguage::localized("Quarterly");
    if (is(u"annual"))
        return AppLanguage::localized("Annual");
    return AppLanguage::localized("Other period");
}

Decimal convertPeriodAmount(Decimal amount, QStringView from, QStringView to)
{
    if (from == to)
        return amount;
    // Multiplying first leaves a single division, so the result is rounded to cents once: 100
    // monthly to fortnightly is 200 / 4.3452380952, which gives 46.03.
    return (amount * weeksPerPeriod(to)).divided(weeksPerPeriod(from), 2, RoundingMode::plain);
}
