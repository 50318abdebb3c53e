// Whether the feature-idea board is open to this user. The service answers null instead when it
// has no board at all.
#pragma once

class Decoder;

struct IdeaBoardAvailability
{
    bool available = false;

    // "available" is required.
    static IdeaBoardAvailability decode(const Decoder &decoder);

    friend bool operator==(const IdeaBoardAvailability &, const IdeaBoardAvailability &) = default;
};
