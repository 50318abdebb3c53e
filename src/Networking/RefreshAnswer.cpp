/*
 * Builds the answer from one decoded key, read as text.
 */
#include "Networking/RefreshAnswer.h"

#include "Platform/Decoder.h"

RefreshAnswer RefreshAnswer::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("accessToken")};
}
