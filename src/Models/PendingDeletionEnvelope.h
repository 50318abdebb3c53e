// The body that carries a pending deletion: {"deletion": {...}}.
#pragma once

#include "Models/PendingDeletion.h"

class Decoder;

struct PendingDeletionEnvelope
{
    PendingDeletion deletion;

    // "deletion" is required.
    static PendingDeletionEnvelope decode(const Decoder &decoder);

    friend bool operator==(const PendingDeletionEnvelope &, const PendingDeletionEnvelope &)
            = default;
};
