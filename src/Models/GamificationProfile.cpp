/*
 * Reads the user's profile by position and tells whether its XP boost still runs and for how long.
 * The expiry is kept as text and parsed again on each call. The caller supplies the current time,
 * so passing one value to both checks gives answers that agree.
 */
#include "Models/GamificationProfile.h"

#include "Platform/Decoder.h"
#include "Platform/WireDate.h"
#include "Shared/AppLanguage.h"

GamificationProfile GamificationProfile::decode(const Decoder &decoder)
{
    return {decoder.decode<qint64>("score"),
            decoder.decode<qint64>("coins"),
            decoder.decode<qint64>("level"),
            decoder.decode<QString>("levelName"),
            decoder.decodeIfPresent<QString>("nextLevelName"),
            decoder.decode<qint64>("currentLevelMinScore"),
            decoder.decodeIfPresent<qint64>("nextLevelScore"),
            decoder.decode<bool>("levelChanged"),
            decoder.decode<qint64>("streakDays"),
            decoder.decode<qint64>("longestStreak"),
            decoder.decode<QList<Badge>>("badges"),
            decoder.decodeIfPresent<QString>("xpBoostExpiresAt"),
            decoder.decodeIfPresent<QStringList>("entitlements")};
}

std::optional<QDateTime> GamificationProfile::boostExpiryDate() const
{
    if (!xpBoostExpiresAt)
        return std::nullopt;
    return WireDate::parseDateTime(*xpBoostExpiresAt);
}

bool GamificationProfile::boostActive(const QDateTime &now) const
{
    const std::optional<QDateTime> expiry = boostExpiryDate();
    // Strictly later: a boost that expires exactly at `now` is no longer active.
    return expiry && *expiry > now;
}

// Gives none in the same cases where boostActive is false for the same `now`.
std::optional<QString> GamificationProfile::boostTimeRemaining(const QDateTime &now) const
{
    const std::optional<QDateTime> expiry = boostExpiryDate();
    if (!expiry || !(*expiry > now))
        return std::nullopt;
    // Whole seconds, cut toward zero, so the last fraction of a minute still reads as that minute.
    const qint64 secondsLeft = now.msecsTo(*expiry) / 1000;
    // The operators run left to right: 5400 seconds leave 1800 after the whole hour, which makes
    // 30 minutes.
    const qint64 minutes = secondsLeft % 3600 / 60;
    if (secondsLeft < 3600)
        return AppLanguage::localized("%1m left").arg(minutes);
    // Hours are not split into days; 5400 seconds read "1h 30m left" and 90000 read "25h 0m left".
    return AppLanguage::localized("%1h %2m left").arg(secondsLeft / 3600).arg(minutes);
}
