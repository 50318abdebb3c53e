// One step of the setting-up checklist on the home screen.
#pragma once

#include <QString>

class Decoder;

struct OnboardingStep
{
    QString id;
    QString title;
    QString subtitle;
    // The step is finished.
    bool done = false;
    // The step can be done now.
    bool ready = false;
    // Where choosing the step leads; the checklist card hands the step to its host.
    QString route;

    // Every key is required.
    static OnboardingStep decode(const Decoder &decoder);

    // Why a step that is not ready has to wait, in the application's language at the moment of
    // the call.
    QString waitingReason() const;

    friend bool operator==(const OnboardingStep &, const OnboardingStep &) = default;
};
