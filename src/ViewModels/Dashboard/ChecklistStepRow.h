// One step of the home screen's setup checklist: a ready step is a button, a waiting one shows
// why it waits in place of its subtitle.
#pragma once

#include "Models/OnboardingStep.h"
#include "ViewModels/KeyedListModel.h"

#include <QString>

#include <array>

struct ChecklistStepRow
{
    QString id;
    QString title;
    // The subtitle of a ready step, the waiting reason of a waiting one.
    QString detail;
    bool ready = false;
    QString route;

    // The waiting reason is read in the language of the moment.
    static ChecklistStepRow from(const OnboardingStep &step);
    static std::array<ListRole<ChecklistStepRow>, 5> roles();
};
