// One of the user's friend groups, as their list of groups shows it.
#pragma once

#include <QString>

#include <optional>

class Decoder;

// Identified by `id`; the record has no equality.
struct FriendGroupSummary
{
    QString id;
    QString name;
    qint64 memberCount = 0;
    bool isOwner = false;
    // None while the group has no ranking for the user.
    std::optional<qint64> myRank;
    qint64 myXp = 0;

    static FriendGroupSummary decode(const Decoder &decoder);
};
