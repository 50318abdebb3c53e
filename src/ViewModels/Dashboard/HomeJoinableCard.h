// A challenge the home screen offers to join, and whether its join is under way.
#pragma once

#include "Models/ChallengeDefinition.h"
#include "ViewModels/Dashboard/HomeTone.h"
#include "ViewModels/KeyedListModel.h"

#include <QString>

#include <array>
#include <optional>

struct HomeJoinableCard
{
    QString id;
    QString name;
    // Only the card of the challenge being joined is busy.
    bool isEnrolling = false;
    // The kind's symbol and tint, by the exact challenge type.
    QString symbolName;
    HomeTone::Value tint = HomeTone::Indigo;
    qint64 durationDays = 0;
    qint64 xpReward = 0;
    qint64 coinReward = 0;

    // "spending", "streak", "sync" and "budget" have their own; any other text (another letter
    // case too) gets the bolt in indigo.
    static QString symbolFor(const QString &challengeType);
    static HomeTone::Value tintFor(const QString &challengeType);

    static HomeJoinableCard from(const ChallengeDefinition &challenge,
                                 const std::optional<QString> &enrollingSlug);
    static std::array<ListRole<HomeJoinableCard>, 8> roles();

    friend bool operator==(const HomeJoinableCard &, const HomeJoinableCard &) = default;
};
