// The service's answer about safe-to-spend: a breakdown when it has a figure for the user.
#pragma once

#include "Models/SafeToSpendBreakdown.h"

#include <optional>

class Decoder;

struct SafeToSpendResponse
{
    // Present exactly when "available" is true.
    std::optional<SafeToSpendBreakdown> breakdown;

    // "available" is a required boolean. The breakdown's members stand beside it in the same
    // object, not in a nested one, and are read only when it is true: with false they may be
    // missing, null or of any type. With true, any fault in them fails the whole answer.
    static SafeToSpendResponse decode(const Decoder &decoder);
};
