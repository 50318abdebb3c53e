// The profile capabilities answered by the test: every call waits until the test answers or
// fails it, and the changes sent are kept in order.
#pragma once

#include "Services/CurrencyProfileService.h"
#include "Services/PendingAnswers.h"

#include <QList>

#include <optional>

class FakeProfileService final : public CurrencyProfileService
{
public:
    QCoro::Task<UserProfile> fetchProfile(Async::CancellationToken token) override
    {
        return fetches.next(std::move(token));
    }
    QCoro::Task<UserProfile> updateProfile(ProfileChanges changes,
                                           Async::CancellationToken token) override
    {
        sentChanges.append(changes);
        return updates.next(std::move(token));
    }

    TestSupport::PendingAnswers<UserProfile> fetches;
    TestSupport::PendingAnswers<UserProfile> updates;
    QList<ProfileChanges> sentChanges;
};

// The profile the currency tests read: one user, with the display currency given.
inline UserProfile profileWithDisplayCurrency(const std::optional<QString> &currency)
{
    using namespace Qt::StringLiterals;
    return {.id = u"u-1"_s,
            .email = u"ana@example.com"_s,
            .firstName = u"Ana"_s,
            .lastName = u"Reyes"_s,
            .displayCurrency = currency};
}
