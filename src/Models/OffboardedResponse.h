// The service's answer to whether the user's bank was disconnected for them.
#pragma once

#include "Models/OffboardedNotice.h"

#include <optional>

class Decoder;

struct OffboardedResponse
{
    std::optional<OffboardedNotice> offboarded;

    // "offboarded" absent or null is no notice, and so is a notice that does not decode (a reason
    // a newer service added, say): the answer only fails when it is not a JSON object.
    static OffboardedResponse decode(const Decoder &decoder);

    friend bool operator==(const OffboardedResponse &, const OffboardedResponse &) = default;
};
