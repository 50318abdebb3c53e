// The profile capabilities answered by the test: every call waits until the test answers or
// fails it, and the changes sent are kept in order.
#pragma once

#include "Services/CurrencyProfileService.h"
#include "Services/PendingAnswers.h"

#include <QList>

class FakeProfileService final : public CurrencyProfileService
{
public:
    QCoro::Task<UserProfile> fetchProfile() override { return fetches.next(); }
    QCoro::Task<UserProfile> updateProfile(ProfileChanges changes) override
    {
        sentChanges.append(changes);
        return updates.next();
    }

    TestSupport::PendingAnswers<UserProfile> fetches;
    TestSupport::PendingAnswers<UserProfile> updates;
    QList<ProfileChanges> sentChanges;
};
