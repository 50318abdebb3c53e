// What a goal's row and tile show of its progress: the stage it has reached, the tones of its
// ring and stage text, and the ring's fill.
#pragma once

#include "Models/SavingsGoal.h"

#include <QString>

struct GoalProgress
{
    // The colours a goal is drawn in; the views map them to the palette.
    enum class Tone { blue, cyan, amber, faint, secondary, green, red };

    static GoalProgress of(const SavingsGoal &goal);

    // Neither rounded nor clamped: a percent above 100 gives more than 1.
    double fraction = 0;
    qint64 percent = 0;
    QString stageLabel;
    Tone stageTone = Tone::faint;
    Tone labelTone = Tone::secondary;
    bool isCompleted = false;
    // Of the stage colour on a tile's border: stronger from halfway on and once reached.
    double tileBorderOpacity = 0.15;
};
