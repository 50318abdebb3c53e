/*
 * Works out how a savings goal's progress looks and reads. A single whole percent from GoalFigures
 * gives the fraction, the stage and the text, so these agree with one another. The goal's status
 * and plan can then put another label or tone in place of the fraction's.
 */
#include "ViewModels/Plan/GoalProgress.h"

#include "Models/GoalPlan.h"
#include "Shared/AppLanguage.h"
#include "Shared/PercentText.h"
#include "ViewModels/Goals/GoalFigures.h"

using namespace Qt::StringLiterals;

namespace {

// Tested from the highest bound down, each bound inclusive: 0.5 is Halfway, 0.74 still is, and
// anything below 0.25 is Just Started.
QString stageOf(double fraction)
{
    if (fraction >= 0.75)
        return AppLanguage::localized("Almost There", "goal stage");
    if (fraction >= 0.5)
        return AppLanguage::localized("Halfway", "goal stage");
    if (fraction >= 0.25)
        return AppLanguage::localized("On Track", "goal stage");
    return AppLanguage::localized("Just Started", "goal stage");
}

// The bounds match those of stageOf, so a change to one belongs in both.
GoalProgress::Tone toneOf(double fraction)
{
    if (fraction >= 0.75)
        return GoalProgress::Tone::blue;
    if (fraction >= 0.5)
        return GoalProgress::Tone::cyan;
    if (fraction >= 0.25)
        return GoalProgress::Tone::amber;
    return GoalProgress::Tone::faint;
}

GoalProgress::Tone planTone(QStringView status)
{
    if (status == u"realistic"_s || status == u"reached"_s)
        return GoalProgress::Tone::green;
    if (status == u"tight"_s)
        return GoalProgress::Tone::amber;
    if (status == u"not_realistic"_s)
        return GoalProgress::Tone::red;
    return GoalProgress::Tone::secondary;
}

} // namespace

GoalProgress GoalProgress::of(const SavingsGoal &goal)
{
    GoalProgress progress;
    progress.percent = GoalFigures::of(goal).percent;
    progress.fraction = double(progress.percent) / 100.0;
    progress.isCompleted = goal.status == u"completed"_s;
    // The first match wins: a completed goal reads Complete even with a plan, and the fraction's
    // stage is the last resort.
    if (progress.isCompleted)
        progress.stageLabel = AppLanguage::localized("Complete", "goal stage");
    else if (goal.status == u"cancelled"_s)
        progress.stageLabel = AppLanguage::localized("Cancelled", "goal status");
    else if (goal.plan)
        progress.stageLabel = goalPlanStatusLabel(goal.plan->status);
    else
        progress.stageLabel = stageOf(progress.fraction);
    // The plan does not touch this tone: at 30% with a realistic plan the stage is amber while the
    // label is green.
    progress.stageTone = progress.isCompleted ? Tone::blue : toneOf(progress.fraction);
    progress.tileBorderOpacity = progress.isCompleted || progress.fraction >= 0.5 ? 0.35 : 0.15;
    if (progress.isCompleted)
        progress.labelTone = Tone::blue;
    else if (goal.plan)
        progress.labelTone = planTone(goal.plan->status);
    progress.percentText = PercentText::format(double(progress.percent), 0);
    progress.spokenProgress = progress.stageLabel + u", "_s + progress.percentText;
    return progress;
}
