// The signed-in user's game state: XP, coins, level, streaks, badges, the running XP boost and
// the perks owned.
#pragma once

#include "Models/Badge.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Decoder;

// Decoded only, never sent; the record has no equality.
struct GamificationProfile
{
    // The user's total XP.
    qint64 score = 0;
    qint64 coins = 0;
    qint64 level = 0;
    QString levelName;
    // Absent at the highest level.
    std::optional<QString> nextLevelName;
    qint64 currentLevelMinScore = 0;
    std::optional<qint64> nextLevelScore;
    // The service raises it once when the level moved, so the home screen can celebrate.
    bool levelChanged = false;
    qint64 streakDays = 0;
    qint64 longestStreak = 0;
    // Every badge, earned or not.
    QList<Badge> badges;
    // An ISO 8601 internet date-time, with or without fractional seconds.
    std::optional<QString> xpBoostExpiresAt;
    // Raw perk identifiers ("cashflow_forecast_7d"); readers treat an absent list as empty.
    std::optional<QStringList> entitlements;

    // Every field above is required except the optional ones, which also accept null.
    static GamificationProfile decode(const Decoder &decoder);

    // None when the expiry is absent or not an internet date-time (a bare date, a space for 'T').
    std::optional<QDateTime> boostExpiryDate() const;
    // Whether the boost ends strictly after `now`.
    bool boostActive(const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
    // "45m left", "23h 5m left" (hours uncapped, minutes unpadded) in the user's language; none
    // when no boost runs at `now`.
    std::optional<QString> boostTimeRemaining(const QDateTime &now
                                              = QDateTime::currentDateTimeUtc()) const;
};
