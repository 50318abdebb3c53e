/*
 * Unwraps the pending deletion from the object that carries it.
 */
#include "Models/PendingDeletionEnvelope.h"

#include "Platform/Decoder.h"

PendingDeletionEnvelope PendingDeletionEnvelope::decode(const Decoder &decoder)
{
    return {decoder.decode<PendingDeletion>("deletion")};
}
