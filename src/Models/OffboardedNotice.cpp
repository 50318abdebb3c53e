/*
 * Reads the reason first, so an unknown one fails before the time is read.
 */
#include "Models/OffboardedNotice.h"

#include "Platform/Decoder.h"

OffboardedNotice OffboardedNotice::decode(const Decoder &decoder)
{
    return {decoder.decode<OffboardedReason>("reason"), decoder.decode<QString>("at")};
}
