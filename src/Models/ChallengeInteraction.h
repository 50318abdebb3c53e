// What the user does to complete a challenge: nothing (the service sees it happen), claim it,
// answer the trivia, review or rate purchases, or look at a screen.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <optional>

class ChallengeInteraction
{
public:
    enum Value {
        automatic,
        claim,
        trivia,
        reviewTransactions,
        ratePurchase,
        viewSpending,
        viewInsight,
        viewGoals,
        unknown
    };

    constexpr ChallengeInteraction(Value value)
        : m_value(value)
    { }

    // Exact, case-sensitive: "automatic", "claim", "trivia", "review_transactions",
    // "rate_purchase", "view_spending", "view_insight", "view_goals" or "unknown".
    static std::optional<ChallengeInteraction> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;

    friend constexpr bool operator==(ChallengeInteraction, ChallengeInteraction) = default;
    friend size_t qHash(ChallengeInteraction interaction, size_t seed = 0) noexcept
    {
        return qHash(int(interaction.m_value), seed);
    }

private:
    Value m_value;
};
