// The service's experiment assignments for the signed-in user.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct ExperimentsResponse
{
    // The arm's raw text as sent; missing and null are both none.
    std::optional<QString> onboardingArm;

    static ExperimentsResponse decode(const Decoder &decoder);
};
