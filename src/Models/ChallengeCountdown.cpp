/*
 * Derives a challenge's countdown from its status and expiry text. daysLeft() does the date
 * arithmetic for both label() and isUrgent(), and label() settles the final statuses before it
 * looks at the date.
 */
#include "Models/ChallengeCountdown.h"

#include "Models/ServerDate.h"
#include "Shared/AppLanguage.h"
#include "Shared/DateLabels.h"

std::optional<qint64> ChallengeCountdown::daysLeft(const QDateTime &now) const
{
    const std::optional<QDateTime> expiry = parseServerDate(expiresAt);
    if (!expiry)
        return std::nullopt;
    // Both moments are cut to their local day first, so at 23:00 an expiry at 01:00 the next
    // morning is 1 day away, not 0.
    return DateLabels::localDay(now).daysTo(DateLabels::localDay(*expiry));
}

QString ChallengeCountdown::label(const QDateTime &now) const
{
    if (status == u"completed")
        return AppLanguage::localized("Finished", "challenge status");
    if (status == u"failed")
        return AppLanguage::localized("Not completed", "challenge status");
    const auto expired = [this] {
        return AppLanguage::localized("Expired %1").arg(formatServerDate(expiresAt));
    };
    if (status == u"expired")
        return expired();
    const std::optional<qint64> days = daysLeft(now);
    if (!days)
        return AppLanguage::localized("Ends %1").arg(formatServerDate(expiresAt));
    // The date overrides any other status here, so a challenge still "active" the day after its
    // expiry reads as expired.
    if (*days < 0)
        return expired();
    if (*days == 0)
        return AppLanguage::localized("Ends today");
    if (*days == 1)
        return AppLanguage::localized("Ends tomorrow");
    return AppLanguage::localizedPlural("%n days left", *days);
}

bool ChallengeCountdown::isUrgent(const QDateTime &now) const
{
    const auto days = daysLeft(now);
    return status == u"active" && days && *days < 2;
}
