/*
 * Decodes a savings goal and, separately, turns a status text into its label. Decoding keeps the
 * status as plain text, so an unfamiliar one does not fail the goal and is only resolved when
 * goalStatusLabel() is called.
 */
#include "Models/SavingsGoal.h"

#include "Models/UnknownStatusLabel.h"
#include "Platform/Decoder.h"
#include "Shared/AppLanguage.h"

SavingsGoal SavingsGoal::decode(const Decoder &decoder)
{
    // The values are positional and must stay in the order the struct declares its members:
    // swapping two texts, such as `targetAmount` and `currentAmount`, would still compile.
    return {decoder.decode<QString>("id"),
            decoder.decode<QString>("name"),
            decoder.decode<QString>("goalType"),
            decoder.decode<QString>("targetAmount"),
            decoder.decode<QString>("currentAmount"),
            decoder.decodeIfPresent<QString>("accountId"),
            decoder.decodeIfPresent<QString>("accountName"),
            decoder.decodeIfPresent<bool>("accountShared"),
            decoder.decodeIfPresent<QString>("deadline"),
            decoder.decodeIfPresent<bool>("suggestDate"),
            decoder.decode<QString>("status"),
            decoder.decode<qint64>("xpAwarded"),
            decoder.decodeIfPresent<QString>("currency"),
            decoder.decodeIfPresent<GoalProgressReport>("progress"),
            decoder.decodeIfPresent<GoalPlan>("plan")};
}

QString goalStatusLabel(QStringView status)
{
    if (status == u"active")
        return AppLanguage::localized("Active", "goal status");
    if (status == u"completed")
        return AppLanguage::localized("Completed", "goal status");
    if (status == u"cancelled")
        return AppLanguage::localized("Cancelled", "goal status");
    return unknownStatusLabel();
}
