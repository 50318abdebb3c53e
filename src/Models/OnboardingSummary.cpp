/*
 * Reads the checklist and sorts its unfinished steps by whether they are ready; finished steps
 * fall in neither list.
 */
#include "Models/OnboardingSummary.h"

#include "Platform/Decoder.h"

namespace {

// Copies the matching steps in their given order. Of three steps, one done, one ready and one
// neither, true yields the second and false the third.
QList<OnboardingStep> unfinishedSteps(const QList<OnboardingStep> &steps, bool ready)
{
    QList<OnboardingStep> chosen;
    for (const OnboardingStep &step : steps) {
        if (!step.done && step.ready == ready)
            chosen.append(step);
    }
    return chosen;
}

} // namespace

OnboardingSummary OnboardingSummary::decode(const Decoder &decoder)
{
    return {decoder.decode<QList<OnboardingStep>>("steps"), decoder.decode<int>("outstandingCount"),
            decoder.decode<bool>("complete")};
}

QList<OnboardingStep> OnboardingSummary::readySteps() const
{
    return unfinishedSteps(steps, true);
}

QList<OnboardingStep> OnboardingSummary::waitingSteps() const
{
    return unfinishedSteps(steps, false);
}
