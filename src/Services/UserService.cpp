#include "Services/UserService.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/AuthRouter.h"
#include "Platform/ErrorReporter.h"
#include "Services/AnalyticsClient.h"
#include "Services/LanguageSync.h"
#include "Services/UserStore.h"

#include <exception>
#include <memory>
#include <utility>

// Nothing of the service is touched once a request is under way, so a caller may let the service
// go before the answer arrives.

namespace {

// Where a request's answer may be published: the store of the moment the request left, for as
// long as no sign-out has happened since.
class Publication
{
public:
    Publication()
        : m_store(UserStore::shared())
        , m_signOutGeneration(m_store->signOutGeneration())
    { }

    // None once a sign-out has happened.
    UserStore *store() const
    {
        return m_store->signOutGeneration() == m_signOutGeneration ? m_store.get() : nullptr;
    }

private:
    std::shared_ptr<UserStore> m_store;
    qint64 m_signOutGeneration;
};

struct FetchedProfile
{
    UserProfile profile;
    bool published = false;
};

QCoro::Task<FetchedProfile> fetchAndPublish(APIClient &client, Async::CancellationToken token)
{
    const Publication publication;
    auto fetching
            = client.request<AuthRouter, UserProfile>(AuthRouter::getUser(), std::move(token));
    UserProfile profile = co_await fetching;
    UserStore *store = publication.store();
    if (!store)
        co_return FetchedProfile {std::move(profile), false};

    ErrorReporter::shared()->setUser(profile.id);
    AnalyticsClient::shared()->identify(profile.id);
    store->setUser(profile);
    // Not awaited: the sync keeps itself alive and runs on by itself, and the caller has its
    // profile now.
    LanguageSync::shared()->resumePendingSync(profile);
    co_return FetchedProfile {std::move(profile), true};
}

} // namespace

UserService::UserService(APIClient &client)
    : m_client(client)
{ }

UserService::UserService()
    : UserService(*APIClient::shared())
{ }

QCoro::Task<UserProfile> UserService::fetchProfile(Async::CancellationToken token)
{
    auto fetching = fetchAndPublish(m_client, std::move(token));
    FetchedProfile fetched = co_await fetching;
    co_return std::move(fetched.profile);
}

QCoro::Task<UserProfile> UserService::updateProfile(ProfileChanges changes,
                                                    Async::CancellationToken token)
{
    const Publication publication;
    auto updating = m_client.request<AuthRouter, UserProfile>(AuthRouter::updateProfile(changes),
                                                              std::move(token));
    UserProfile profile = co_await updating;
    if (UserStore *store = publication.store())
        store->setUser(profile);
    co_return profile;
}

QCoro::Task<std::optional<QString>> UserService::currentUserID(Async::CancellationToken token)
{
    if (const auto &user = UserStore::shared()->user())
        co_return user->id;
    try {
        auto fetching = fetchAndPublish(m_client, std::move(token));
        const FetchedProfile fetched = co_await fetching;
        if (fetched.published)
            co_return fetched.profile.id;
    } catch (const std::exception &) {
        // Nobody signed in, or the service out of reach: either way there is no id to give.
    }
    co_return std::nullopt;
}
