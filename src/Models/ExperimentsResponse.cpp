/*
 * Reads the one assignment as optional text, without checking it against known arms.
 */
#include "Models/ExperimentsResponse.h"

#include "Platform/Decoder.h"

ExperimentsResponse ExperimentsResponse::decode(const Decoder &decoder)
{
    return {decoder.decodeIfPresent<QString>("onboardingArm")};
}
