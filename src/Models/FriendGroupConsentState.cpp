/*
 * Reads both flags and the nested disclosure; neither flag is checked against the other.
 */
#include "Models/FriendGroupConsentState.h"

#include "Platform/Decoder.h"

FriendGroupConsentState FriendGroupConsentState::decode(const Decoder &decoder)
{
    return {decoder.decode<bool>("granted"), decoder.decode<bool>("answered"),
            decoder.decode<CDRDisclosure>("disclosure")};
}
