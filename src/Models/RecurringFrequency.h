// How often a recurring expense comes back.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <optional>

class Decoder;

class RecurringFrequency
{
public:
    enum Value { weekly, fortnightly, monthly, quarterly, annual };

    constexpr RecurringFrequency(Value value)
        : m_value(value)
    { }

    // Exact, case-sensitive: "weekly", "fortnightly", "monthly", "quarterly" or "annual".
    static std::optional<RecurringFrequency> fromRawValue(QStringView rawValue);
    // A JSON string holding one of the five texts; any other text is dataCorrupted, so an expense
    // never shows a frequency the application cannot name.
    static RecurringFrequency decode(const Decoder &decoder);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    // "Weekly", "Fortnightly", ... in the language chosen at the time of the call.
    QString label() const;

    friend constexpr bool operator==(RecurringFrequency, RecurringFrequency) = default;
    friend size_t qHash(RecurringFrequency frequency, size_t seed = 0) noexcept
    {
        return qHash(int(frequency.m_value), seed);
    }

private:
    Value m_value;
};
