// The perks bought with coins that unlock a feature of the application. The wallet lists the
// perks the user holds by their raw values ("cashflow_forecast_7d").
#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class PerkID
{
public:
    enum Value { spendingInsights, cashflowForecast, budgetAISuggestions };

    constexpr PerkID(Value value)
        : m_value(value)
    { }

    static QList<PerkID> allCases();
    // Exact, case-sensitive.
    static std::optional<PerkID> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    // The perk's name in the application's language at the moment of the call.
    QString title() const;

    friend constexpr bool operator==(PerkID, PerkID) = default;
    friend size_t qHash(PerkID perk, size_t seed = 0) noexcept
    {
        return qHash(int(perk.m_value), seed);
    }

private:
    Value m_value;
};
