// A weekly or monthly leaderboard of all users by XP, with the user's own place on it.
#pragma once

#include "Models/LeaderboardEntry.h"

#include <QList>

class Decoder;

struct LeaderboardResponse
{
    // In the order sent. The user need not be among them: myRank says where they stand.
    QList<LeaderboardEntry> entries;
    qint64 myRank = 0;
    qint64 myXp = 0;

    // Every member is required; one row that does not decode fails the whole board.
    static LeaderboardResponse decode(const Decoder &decoder);
};
