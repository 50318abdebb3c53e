// One member's row on a friend group's board.
#pragma once

#include <QString>

#include <optional>

class Decoder;

// Identified by `id` (the membership); the record has no equality.
struct FriendGroupEntry
{
    QString id;
    qint64 rank = 0;
    QString displayName;
    qint64 xp = 0;
    bool isCurrentUser = false;
    // Places gained since the previous period (negative for places lost, 0 for none); none for a
    // member new to the group, which is not the same as 0.
    std::optional<qint64> rankDelta;
    // The user may remove this member.
    bool canRemove = false;

    static FriendGroupEntry decode(const Decoder &decoder);
};
