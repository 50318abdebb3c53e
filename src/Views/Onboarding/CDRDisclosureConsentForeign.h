// Lets the disclosure consent sheet make its model.
#pragma once

#include "ViewModels/Onboarding/CDRDisclosureConsent.h"
#include "ViewModels/Onboarding/CDRDisclosureConsentModel.h"

#include <QtQml/qqml.h>

// The one of the two types here that QML can declare; the model below has to be obtained through
// it.
struct CDRDisclosureConsentForeign
{
    Q_GADGET
    QML_FOREIGN(CDRDisclosureConsent)
    QML_NAMED_ELEMENT(CDRDisclosureConsent)
};

// Named for QML's use as a type only, so each model stays tied to the consent object that made it.
struct CDRDisclosureConsentModelForeign
{
    Q_GADGET
    QML_FOREIGN(CDRDisclosureConsentModel)
    QML_NAMED_ELEMENT(CDRDisclosureConsentModel)
    QML_UNCREATABLE("Made by CDRDisclosureConsent.")
};
