// Reads and changes the signed-in user's profile at the service, and tells the rest of the
// application who is signed in. It keeps nothing but the client: every holder makes its own,
// and all of them publish to the one UserStore.
//
// Main thread only. Every profile received is published only while no sign-out happened since
// its request left (UserStore::signOutGeneration): a late answer never brings the old user back,
// nor names them to the crash reporter or analytics in the next session.
#pragma once

#include "Services/CurrencyProfileService.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class APIClient;

class UserService final : public CurrencyProfileService
{
public:
    // The client must outlive the service.
    explicit UserService(APIClient &client);
    // Over the shared client.
    UserService();

    // Reads the profile, then publishes it: the crash reporter's user id, the analytics identity
    // (when analytics runs), UserStore::shared(), and last the language sync, which finishes a
    // language choice still on its way to the account in a task of its own. Throws the client's
    // APIError, publishing nothing. A late answer is given to the caller but published nowhere.
    QCoro::Task<UserProfile> fetchProfile(Async::CancellationToken token) override;
    // Sends only what the changes set and publishes the answer to UserStore::shared() alone.
    // Throws the client's APIError, and the store keeps its user.
    QCoro::Task<UserProfile> updateProfile(ProfileChanges changes,
                                           Async::CancellationToken token) override;

    // The stored user's id without any request, else the id of a profile fetched and published
    // for it. None when the fetch fails or its answer came after a sign-out. Never throws.
    QCoro::Task<std::optional<QString>> currentUserID(Async::CancellationToken token);

private:
    APIClient &m_client;
};
