/*
 * Reads an invite by position; the four leading texts share a type, so a swap among them would
 * still compile.
 */
#include "Models/FriendGroupInvite.h"

#include "Platform/Decoder.h"

FriendGroupInvite FriendGroupInvite::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"), decoder.decode<QString>("code"),
            decoder.decode<QString>("url"), decoder.decode<QString>("expiresAt"),
            decoder.decode<qint64>("usesRemaining")};
}
