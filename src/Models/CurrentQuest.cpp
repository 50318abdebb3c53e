/*
 * Reads a quest and works out its progress on demand from the two amount texts, so nothing derived
 * is stored that could fall out of step. The decoded values fill the members by position.
 */
#include "Models/CurrentQuest.h"

#include "Models/AmountShare.h"
#include "Platform/Decoder.h"

CurrentQuest CurrentQuest::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"),
            decoder.decode<QString>("name"),
            decoder.decode<QString>("currentAmount"),
            decoder.decode<QString>("targetAmount"),
            decoder.decodeIfPresent<QString>("deadline"),
            decoder.decodeIfPresent<qint64>("daysRemaining"),
            decoder.decode<qint64>("xpReward"),
            decoder.decodeIfPresent<QString>("goalId")};
}

double CurrentQuest::progress() const
{
    return amountShare(currentAmount, targetAmount);
}
