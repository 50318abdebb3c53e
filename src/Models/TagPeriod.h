// The periods tag totals are shown for: the month so far, the month before, the last 90 days.
#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTimeZone>

#include <optional>

class TagPeriod
{
public:
    enum Value { thisMonth, lastMonth, last90Days };

    // The first and the last day of a period, both included, each at the start of its day.
    struct DateRange
    {
        QDateTime first;
        QDateTime last;

        friend bool operator==(const DateRange &, const DateRange &) = default;
    };

    constexpr TagPeriod(Value value)
        : m_value(value)
    { }

    static QList<TagPeriod> allCases();
    // Exact, case-sensitive: "This month", "Last month" or "90 days".
    static std::optional<TagPeriod> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    // Also the period's English label.
    QString rawValue() const;
    // The lower-case words the tag screens put into their sentences ("in the last 90 days"), in
    // the language chosen at the moment of the call.
    QString phrase() const;

    // The days of the period that contains `now`, counted in `timeZone` alone: its day is today,
    // whatever the device's, and months and days are stepped on its calendar, so that a day
    // across a change of clocks still starts at its own midnight.
    DateRange dateRange(const QDateTime &now, const QTimeZone &timeZone) const;

    friend constexpr bool operator==(TagPeriod, TagPeriod) = default;
    friend size_t qHash(TagPeriod period, size_t seed = 0) noexcept
    {
        return qHash(int(period.m_value), seed);
    }

private:
    Value m_value;
};
