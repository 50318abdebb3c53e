/*
 * Reads one summary in member order. Only myRank may be absent or null, and it then stays none
 * rather than becoming 0.
 */
#include "Models/FriendGroupSummary.h"

#include "Platform/Decoder.h"

FriendGroupSummary FriendGroupSummary::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"),
            decoder.decode<QString>("name"),
            decoder.decode<qint64>("memberCount"),
            decoder.decode<bool>("isOwner"),
            decoder.decodeIfPresent<qint64>("myRank"),
            decoder.decode<qint64>("myXp")};
}
