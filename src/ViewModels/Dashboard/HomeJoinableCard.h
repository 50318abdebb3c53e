// A challenge the home screen offers to join, and whether its join is under way.
#pragma once

#include "Models/ChallengeDefinition.h"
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

    static HomeJoinableCard from(const ChallengeDefinition &challenge,
                                 const std::optional<QString> &enrollingSlug);
    static std::array<ListRole<HomeJoinableCard>, 3> roles();

    friend bool operator==(const HomeJoinableCard &, const HomeJoinableCard &) = default;
};
