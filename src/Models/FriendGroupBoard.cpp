/*
 * Reads a board and its rows by position, in member order. The user's rank and XP and the member
 * count are taken as sent, not worked out from the entries.
 */
#include "Models/FriendGroupBoard.h"

#include "Platform/Decoder.h"

FriendGroupBoard FriendGroupBoard::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"),
            decoder.decode<QString>("name"),
            decoder.decode<qint64>("memberCount"),
            decoder.decode<qint64>("maxMembers"),
            decoder.decode<bool>("isOwner"),
            decoder.decode<QString>("periodStart"),
            decoder.decode<QList<FriendGroupEntry>>("entries"),
            decoder.decodeIfPresent<qint64>("myRank"),
            decoder.decode<qint64>("myXp")};
}
