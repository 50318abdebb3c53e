/*
 * Gives the periods a tag can be viewed over their raw values, their translated phrases and their
 * date ranges in a given time zone.
 */
#include "Models/TagPeriod.h"

#include "Platform/RawValues.h"
#include "Shared/AppLanguage.h"

#include <array>

namespace {

// rawValue indexes this by the enum value, so the order must match the enumerators. Unlike the
// phrases, these texts are not translated.
constexpr std::array<QStringView, 3> tagPeriodRawValues {u"This month", u"Last month", u"90 days"};

// Today and the 89 days before it.
constexpr qint64 daysBeforeTodayInWindow = 89;

} // namespace

QList<TagPeriod> TagPeriod::allCases()
{
    return {thisMonth, lastMonth, last90Days};
}

std::optional<TagPeriod> TagPeriod::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(tagPeriodRawValues, rawValue);
}

QString TagPeriod::rawValue() const
{
    return tagPeriodRawValues[m_value].toString();
}

QString TagPeriod::phrase() const
{
    switch (m_value) {
    case thisMonth:
        return AppLanguage::localized("this month");
    case lastMonth:
        return AppLanguage::localized("last month");
    case last90Days:
        return AppLanguage::localized("in the last 90 days");
    }
    Q_UNREACHABLE();
}

TagPeriod::DateRange TagPeriod::dateRange(const QDateTime &now, const QTimeZone &timeZone) const
{
    // The zone decides the day: 23:30 UTC on 31 March is already 1 April at UTC+2, which also
    // changes the month.
    const QDate today = now.toTimeZone(timeZone).date();
    const QDate startOfMonth(today.year(), today.month(), 1);
    const auto range = [&timeZone](QDate first, QDate last) {
        // The end is the start of the last day, not of the day after, so a caller has to count
        // that whole day in.
        return DateRange {first.startOfDay(timeZone), last.startOfDay(timeZone)};
    };
    switch (m_value) {
    case thisMonth:
        return range(startOfMonth, today);
    case lastMonth:
        // On 15 March this gives 1 February to the last day of February, leap year or not.
        return range(startOfMonth.addMonths(-1), startOfMonth.addDays(-1));
    case last90Days:
        // On 31 March of a common year this starts on 1 January: 31 + 28 + 31 = 90 days.
        return range(today.addDays(-daysBeforeTodayInWindow), today);
    }
    Q_UNREACHABLE();
}
