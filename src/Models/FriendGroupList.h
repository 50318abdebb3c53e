// The user's friend groups, and how many they may have.
#pragma once

#include "Models/FriendGroupSummary.h"

#include <QList>

class Decoder;

struct FriendGroupList
{
    // In the order sent.
    QList<FriendGroupSummary> groups;
    qint64 maxGroups = 0;

    // Both members are required; one group that does not decode fails the whole list.
    static FriendGroupList decode(const Decoder &decoder);
};
