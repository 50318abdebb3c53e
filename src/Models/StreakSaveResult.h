// The outcome of spending coins to save a broken streak.
#pragma once

#include <QtGlobal>

class Decoder;

struct StreakSaveResult
{
    // The streak length after the attempt.
    qint64 streakDays = 0;
    bool saved = false;

    static StreakSaveResult decode(const Decoder &decoder);
};
