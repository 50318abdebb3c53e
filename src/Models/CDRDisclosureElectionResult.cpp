/*
 * Reads the stored choice from the answer's single key, "granted".
 */
#include "Models/CDRDisclosureElectionResult.h"

#include "Platform/Decoder.h"

CDRDisclosureElectionResult CDRDisclosureElectionResult::decode(const Decoder &decoder)
{
    return {decoder.decode<bool>("granted")};
}
