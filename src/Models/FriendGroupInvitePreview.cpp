/*
 * Reads the preview in member order; isFull is taken as sent, not worked out from the two counts.
 */
#include "Models/FriendGroupInvitePreview.h"

#include "Platform/Decoder.h"

FriendGroupInvitePreview FriendGroupInvitePreview::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("groupName"), decoder.decode<qint64>("memberCount"),
            decoder.decode<qint64>("maxMembers"), decoder.decode<bool>("isMember"),
            decoder.decode<bool>("isFull")};
}
