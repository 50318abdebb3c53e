#include "Models/MissionReward.h"

#include "Platform/Decoder.h"

MissionReward MissionReward::decode(const Decoder &decoder)
{
    // Filled by position: xp must stay before coins, as declared.
    return {decoder.decode<qint64>("xp"), decoder.decode<qint64>("coins")};
}
