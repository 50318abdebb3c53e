// What completing a spending mission earns.
#pragma once

#include <QtGlobal>

class Decoder;

struct MissionReward
{
    qint64 xp = 0;
    qint64 coins = 0;

    static MissionReward decode(const Decoder &decoder);
};
