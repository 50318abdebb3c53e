// One row of a leaderboard of all users.
#pragma once

#include <QString>

class Decoder;

// Identified by `rank`: two rows of the same rank are the same row. The record has no equality.
struct LeaderboardEntry
{
    qint64 rank = 0;
    QString displayName;
    qint64 xp = 0;
    bool isCurrentUser = false;

    // Every member is required.
    static LeaderboardEntry decode(const Decoder &decoder);
};
