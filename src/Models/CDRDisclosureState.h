// Where the user stands with the consumer-data-right disclosure for e-mails built from bank data,
// as the service records it.
#pragma once

#include "Models/CDRDisclosure.h"

class Decoder;

struct CDRDisclosureState
{
    // The disclosure concerns this user.
    bool applies = false;
    // The recorded choice: e-mails with bank data may be sent.
    bool granted = false;
    // The user has made a choice, either way.
    bool answered = false;
    // Sent even when the disclosure does not apply.
    CDRDisclosure disclosure;

    // Every key is required.
    static CDRDisclosureState decode(const Decoder &decoder);

    // Whether to put the disclosure before the user: it applies and they have not answered it.
    // The recorded choice plays no part; once answered, only the settings change it.
    bool isToBeOffered() const { return applies && !answered; }

    friend bool operator==(const CDRDisclosureState &, const CDRDisclosureState &) = default;
};
