// What a tap on a challenge card does: open a sheet, or lead to a screen, which may complete the
// challenge by being opened.
#pragma once

#include "Models/ChallengeDestination.h"
#include "Models/ChallengeSheetKind.h"

#include <variant>

struct ChallengeTap
{
    struct Sheet
    {
        ChallengeSheetKind kind;

        friend bool operator==(const Sheet &, const Sheet &) = default;
    };
    struct Open
    {
        ChallengeDestination destination;
        // Opening the destination is what the challenge asks for.
        bool completes;

        friend bool operator==(const Open &, const Open &) = default;
    };

    static ChallengeTap sheet(ChallengeSheetKind kind) { return {Sheet {kind}}; }
    static ChallengeTap open(ChallengeDestination destination, bool completes)
    {
        return {Open {destination, completes}};
    }

    std::variant<Sheet, Open> action;

    friend bool operator==(const ChallengeTap &, const ChallengeTap &) = default;
};
