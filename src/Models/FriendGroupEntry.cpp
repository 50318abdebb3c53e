/*
 * Reads one row in member order. An absent or null rankDelta stays none rather than becoming 0,
 * which would mean an unchanged rank.
 */
#include "Models/FriendGroupEntry.h"

#include "Platform/Decoder.h"

FriendGroupEntry FriendGroupEntry::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"),          decoder.decode<qint64>("rank"),
            decoder.decode<QString>("displayName"), decoder.decode<qint64>("xp"),
            decoder.decode<bool>("isCurrentUser"),  decoder.decodeIfPresent<qint64>("rankDelta"),
            decoder.decode<bool>("canRemove")};
}
