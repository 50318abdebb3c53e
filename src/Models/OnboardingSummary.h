// The setting-up checklist the home screen shows until the service says it is complete.
#pragma once

#include "Models/OnboardingStep.h"

#include <QList>

class Decoder;

struct OnboardingSummary
{
    QList<OnboardingStep> steps;
    // The service's figures, never worked out again from the steps: the service may count
    // steps it does not list.
    int outstandingCount = 0;
    bool complete = false;

    // Every key is required; one step that does not decode fails the checklist.
    static OnboardingSummary decode(const Decoder &decoder);

    // The unfinished steps that can be done now, in the checklist's order.
    QList<OnboardingStep> readySteps() const;
    // The unfinished steps that have to wait, in the checklist's order.
    QList<OnboardingStep> waitingSteps() const;

    friend bool operator==(const OnboardingSummary &, const OnboardingSummary &) = default;
};
