// A faked goals service whose answers the test gives, for the goals page and its model.
#pragma once

#include "Services/OnboardingGoalsServicing.h"
#include "Services/PendingAnswers.h"

#include <QList>

class FakeOnboardingGoalsService : public OnboardingGoalsServicing
{
public:
    QCoro::Task<OnboardingGoals> fetchOnboardingGoals(Async::CancellationToken token) override
    {
        return loads.next(std::move(token));
    }
    QCoro::Task<OnboardingGoals> setOnboardingGoals(QStringList ids,
                                                    Async::CancellationToken token) override
    {
        sentIDs.append(ids);
        return saves.next(std::move(token));
    }

    TestSupport::PendingAnswers<OnboardingGoals> loads;
    TestSupport::PendingAnswers<OnboardingGoals> saves;
    // Each save's ids, in the order the saves were sent.
    QList<QStringList> sentIDs;
};
