// How a budget's current period stands, as the service reports it.
#pragma once

#include "Shared/Palette.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class Decoder;

class BudgetStatus
{
public:
    enum Value { onTrack, risk, critical, over };

    constexpr BudgetStatus(Value value)
        : m_value(value)
    { }

    // Every case, in declaration order.
    static QList<BudgetStatus> allCases();
    // Exact, case-sensitive: "on_track", "risk", "critical" or "over".
    static std::optional<BudgetStatus> fromRawValue(QStringView rawValue);
    // A JSON string. The service may add states before we know them, so any other text reads as
    // on track; a value that is not a string is still a type mismatch.
    static BudgetStatus decode(const Decoder &decoder);

    // "5 days left" in the application's language; the number is shown as it comes, 0 and
    // negative numbers too.
    static QString daysLeftText(qint64 daysLeft);

    constexpr Value value() const { return m_value; }
    // The service's text, also what a request body sends.
    QString rawValue() const;
    // "On track", "Risk", "Critical" or "Over budget" in the application's language.
    QString label() const;
    // The label followed by " · " and daysLeftText(), except over budget, which has no days to
    // count: "On track · 5 days left", "Over budget".
    QString label(qint64 daysLeft) const;
    // The colour of status lines and bars: brand green, amber at 80 % opacity, amber, red.
    QColor tint(Palette::ColorScheme scheme) const;

    friend constexpr bool operator==(BudgetStatus, BudgetStatus) = default;

private:
    Value m_value;
};
