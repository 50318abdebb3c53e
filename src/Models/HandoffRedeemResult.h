// The service's answer to a redeemed handoff code: how many of the handed-over charges it added
// and how many the user already had.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct HandoffRedeemResult
{
    int imported = 0;
    int alreadyTracked = 0;
    // Where the handoff came from; carried, not shown.
    std::optional<QString> source;

    // "imported" and "alreadyTracked" are required whole numbers; "source" may be absent or null.
    static HandoffRedeemResult decode(const Decoder &decoder);

    friend bool operator==(const HandoffRedeemResult &, const HandoffRedeemResult &) = default;
};
