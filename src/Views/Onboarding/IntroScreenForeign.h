// Lets the intro make its screen object, and read the two models it holds.
#pragma once

#include "ViewModels/Onboarding/IntroScreen.h"
#include "ViewModels/Onboarding/IntroViewModel.h"
#include "ViewModels/Onboarding/OnboardingGoalsModel.h"

#include <QtQml/qqml.h>

struct IntroScreenForeign
{
    Q_GADGET
    QML_FOREIGN(IntroScreen)
    QML_NAMED_ELEMENT(IntroScreen)
};

struct IntroViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(IntroViewModel)
    QML_NAMED_ELEMENT(IntroViewModel)
    QML_UNCREATABLE("Made by IntroScreen.")
};

struct OnboardingGoalsModelForeign
{
    Q_GADGET
    QML_FOREIGN(OnboardingGoalsModel)
    QML_NAMED_ELEMENT(OnboardingGoalsModel)
    QML_UNCREATABLE("Made by IntroScreen.")
};
