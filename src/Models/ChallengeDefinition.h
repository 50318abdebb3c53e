// A challenge the user can join, as the list of available challenges offers it.
#pragma once

#include <QString>

#include <optional>

class Decoder;

// Identified by `id`; the record has no equality.
struct ChallengeDefinition
{
    QString id;
    QString name;
    QString description;
    QString challengeType;
    // A decimal text.
    std::optional<QString> targetValue;
    qint64 xpReward = 0;
    qint64 coinReward = 0;
    qint64 durationDays = 0;
    bool isEnrolled = false;
    std::optional<bool> isDaily;
    // The service's hints for showing it, as UserChallenge carries them.
    std::optional<QString> icon;
    std::optional<QString> actionLabel;
    std::optional<QString> interaction;
    std::optional<QString> destination;

    // The target must be a JSON string; an optional member of the wrong JSON type still fails.
    static ChallengeDefinition decode(const Decoder &decoder);
};
