// The user's consent to share data with their friend groups, and the disclosure to show when
// asking for it.
#pragma once

#include "Models/CDRDisclosure.h"

class Decoder;

struct FriendGroupConsentState
{
    bool granted = false;
    // The user has answered at all, either way.
    bool answered = false;
    CDRDisclosure disclosure;

    // Every member is required, the disclosure whole, even when consent was already given.
    static FriendGroupConsentState decode(const Decoder &decoder);

    friend bool operator==(const FriendGroupConsentState &, const FriendGroupConsentState &)
            = default;
};
