// A faked goals service whose answers the test gives, for the goals page and its model.
#pragma once

#include "Services/OnboardingGoalsServicing.h"
#include "Services/PendingAnswers.h"

#include <QList>

class FakeOnboardingGoalsService : public OnboardingGoalsServicing
{
public:
    QCoro::Task<OnboardingGoals> fetchOnboardingGoals() override { return loads.next(); }
    QCoro::Task<OnboardingGoals> setOnboardingGoals(QStringList ids) override
    {
        sentIDs.append(ids);
        return saves.next();
    }

    TestSupport::PendingAnswers<OnboardingGoals> loads;
    TestSupport::PendingAnswers<OnboardingGoals> saves;
    // Each save's ids, in the order the saves were sent.
    QList<QStringList> sentIDs;
};
