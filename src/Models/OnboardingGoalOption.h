// One answer to the intro's question about what the user wants from their money.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class Decoder;

struct OnboardingGoalOption
{
    QString id;
    QString title;
    QString subtitle;

    // Every key is required.
    static OnboardingGoalOption decode(const Decoder &decoder);

    // The ids of the options that were chosen, in the order of the options: what the goal page
    // sends when the user goes on. Chosen ids that name no option are dropped.
    static QStringList chosenIDs(const QSet<QString> &chosen,
                                 const QList<OnboardingGoalOption> &options);

    friend bool operator==(const OnboardingGoalOption &, const OnboardingGoalOption &) = default;
};
