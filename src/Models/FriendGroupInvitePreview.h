// The friend group an invite code leads to, shown before joining it.
#pragma once

#include <QString>

class Decoder;

struct FriendGroupInvitePreview
{
    QString groupName;
    qint64 memberCount = 0;
    qint64 maxMembers = 0;
    // The user already belongs to the group.
    bool isMember = false;
    // The group has no free place.
    bool isFull = false;

    // Every member is required.
    static FriendGroupInvitePreview decode(const Decoder &decoder);
};
