/*
 * Decodes a challenge and derives its progress fraction, its caption and the label of its status.
 * Both progress functions prefer what the service sent and otherwise parse the decimal texts
 * `progress` and `targetValue`, again at each call. Text that cannot be used gives 0 for the
 * fraction and none for the caption, not an error.
 */
#include "Models/UserChallenge.h"

#include "Models/UnknownStatusLabel.h"
#include "Platform/Decoder.h"
#include "Platform/WireNumber.h"
#include "Shared/AppLanguage.h"

#include <algorithm>
#include <cmath>

namespace {

// The whole part of `value`, when it fits a signed 64-bit integer.
std::optional<qint64> truncatedToWhole(double value)
{
    // 2^63: the first double beyond the range, which itself is exactly representable.
    constexpr double limit = 9223372036854775808.0;
    // Converting a double outside the integer's range is undefined, hence the check before the
    // cast. The lower bound itself fits, the upper one does not. NaN would slip through both
    // comparisons, so callers pass only numbers that WireNumber::parseDouble has read.
    const double whole = std::trunc(value);
    if (whole < -limit || whole >= limit)
        return std::nullopt;
    return static_cast<qint64>(whole);
}

} // namespace

UserChallenge UserChallenge::decode(const Decoder &decoder)
{
    // The values are matched to the fields by position, and many neighbours share a type, so a new
    // member must be added at the same place here and in the struct.
    return {decoder.decode<QString>("id"),
            decoder.decode<QString>("challengeName"),
            decoder.decode<QString>("challengeDescription"),
            decoder.decode<QString>("challengeType"),
            decoder.decode<QString>("challengeSlug"),
            decoder.decode<QString>("progress"),
            decoder.decodeIfPresent<QString>("targetValue"),
            decoder.decode<QString>("status"),
            decoder.decode<QString>("enrolledAt"),
            decoder.decode<QString>("expiresAt"),
            decoder.decode<qint64>("xpReward"),
            decoder.decode<qint64>("coinReward"),
            decoder.decodeIfPresent<QString>("progressKind"),
            decoder.decodeIfPresent<double>("progressFraction"),
            decoder.decodeIfPresent<QString>("progressLabel"),
            decoder.decodeIfPresent<QString>("icon"),
            decoder.decodeIfPresent<QString>("actionLabel"),
            decoder.decodeIfPresent<QString>("interaction"),
            decoder.decodeIfPresent<QString>("destination"),
            decoder.decodeIfPresent<bool>("isDaily")};
}

double UserChallenge::progressFraction() const
{
    // NaN is caught first because std::clamp would hand it back unchanged. Otherwise 1.3 becomes 1
    // and -0.2 becomes 0.
    if (serverProgressFraction)
        return std::isnan(*serverProgressFraction) ? 0
                                                   : std::clamp(*serverProgressFraction, 0.0, 1.0);
    const std::optional<double> target
            = targetValue ? WireNumber::parseDouble(*targetValue) : std::nullopt;
    // This covers an absent, an unreadable and a non-positive target at once, and keeps the
    // division below from dividing by zero.
    if (!target || *target <= 0)
        return 0;
    const std::optional<double> made = WireNumber::parseDouble(progress);
    if (!made)
        return 0;
    // Progress "15" of "20" gives 0.75, and "25" of "20" is cut to 1.
    return std::min(*made / *target, 1.0);
}

std::optional<QString> UserChallenge::progressText() const
{
    if (progressLabel && !progressLabel->isEmpty())
        return progressLabel;
    // Only the presence of a progress kind counts, so even an empty one leaves the challenge
    // without a caption.
    if (progressKind || challengeType == u"spending" || !targetValue)
        return std::nullopt;
    const std::optional<double> made = WireNumber::parseDouble(progress);
    const std::optional<double> target = WireNumber::parseDouble(*targetValue);
    if (!made || !target || *target <= 0)
        return std::nullopt;
    const std::optional<qint64> wholeMade = truncatedToWhole(*made);
    const std::optional<qint64> wholeTarget = truncatedToWhole(*target);
    if (!wholeMade || !wholeTarget)
        return std::nullopt;
    // "12.7" and "20" give "12 of 20". The numbered places let a translation put the target first.
    return AppLanguage::localized("%1 of %2").arg(*wholeMade).arg(*wholeTarget);
}

QString challengeStatusLabel(QStringView status)
{
    // A status added here needs its branch before the final return, or it shows as unknown.
    if (status == u"active")
        return AppLanguage::localized("Active", "challenge status");
    if (status == u"completed")
        return AppLanguage::localized("Completed", "challenge status");
    if (status == u"failed")
        return AppLanguage::localized("Failed", "challenge status");
    if (status == u"expired")
        return AppLanguage::localized("Expired", "challenge status");
    return unknownStatusLabel();
}
