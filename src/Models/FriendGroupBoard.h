// One friend group's board: its members ranked by the XP of the period under way.
#pragma once

#include "Models/FriendGroupEntry.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;

// Identified by `id`; the record has no equality.
struct FriendGroupBoard
{
    QString id;
    QString name;
    qint64 memberCount = 0;
    qint64 maxMembers = 0;
    bool isOwner = false;
    // The start of the period the board counts, as the service writes dates.
    QString periodStart;
    // In the order sent.
    QList<FriendGroupEntry> entries;
    // None while the group has no ranking for the user.
    std::optional<qint64> myRank;
    qint64 myXp = 0;

    // One row that does not decode fails the whole board.
    static FriendGroupBoard decode(const Decoder &decoder);
};
