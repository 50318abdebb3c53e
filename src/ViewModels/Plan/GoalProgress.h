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
    // The percent as the ring shows it, "52%", and as a screen reader hears the ring, the stage
    // with it: "Halfway, 52%".
    QString percentText;
    QString spokenProgress;
    Tone stageTone = Tone::faint;
    Tone labelTone = Tone::secondary;
    bool isCompleted = false;
    // Of the stage colour on a tile's border: stronger from halfway on and once reached.
    double tileBorderOpacity = 0.15;
};
