/*
 * Reads the groups and their limit; the list's length is not checked against it.
 */
#include "Models/FriendGroupList.h"

#include "Platform/Decoder.h"

FriendGroupList FriendGroupList::decode(const Decoder &decoder)
{
    return {decoder.decode<QList<FriendGroupSummary>>("groups"),
            decoder.decode<qint64>("maxGroups")};
}
