// What the button on a daily mission card does: complete the mission at once, open one of the
// sheets that run it, or lead to the part of the window the mission is about.
#pragma once

#include "Models/ChallengeDestination.h"
#include "Models/UserChallenge.h"

#include <optional>

struct DailyMissionAction
{
    enum Kind { complete, openRateSheet, openReviewSheet, openDailySheet, openDestination };

    Kind kind;
    // Set for openDestination only.
    std::optional<ChallengeDestination> destination;
    // Opening the destination completes the mission.
    bool completes = false;

    // From the mission's card presentation: a claim and a spending check complete without a
    // sheet; trivia and a mission that is otherwise not tappable open the daily sheet.
    static DailyMissionAction of(const UserChallenge &mission);

    friend bool operator==(const DailyMissionAction &, const DailyMissionAction &) = default;
};
