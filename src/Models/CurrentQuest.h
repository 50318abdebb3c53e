// The user's current quest: an amount to reach, perhaps by a deadline.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct CurrentQuest
{
    QString id;
    QString name;
    // Decimal texts, as the service sent them.
    QString currentAmount;
    QString targetAmount;
    // A date as the service writes it.
    std::optional<QString> deadline;
    std::optional<qint64> daysRemaining;
    qint64 xpReward = 0;
    // The savings goal the quest is a step towards, when the service names one.
    std::optional<QString> goalId;

    static CurrentQuest decode(const Decoder &decoder);

    // The share of the target reached, at most 1 and negative for a negative amount (see
    // amountShare).
    double progress() const;
};
