/*
 * Reads the result of a streak-saving attempt from JSON.
 */
#include "Models/StreakSaveResult.h"

#include "Platform/Decoder.h"

StreakSaveResult StreakSaveResult::decode(const Decoder &decoder)
{
    return {decoder.decode<qint64>("streakDays"), decoder.decode<bool>("saved")};
}
