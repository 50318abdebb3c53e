/*
 * Keeps the installed store and its profile; a new profile and a sign-out both pass through
 * setUser(), so observers learn of either from the one signal.
 */
#include "Services/UserStore.h"

#include "Platform/MainThread.h"
#include "Platform/SharedInstance.h"

namespace {

SharedInstance<UserStore> &sharedUserStore()
{
    static SharedInstance<UserStore> shared("UserStore");
    return shared;
}

} // namespace

UserStore::UserStore(QObject *parent)
    : QObject(parent)
{ }

std::shared_ptr<UserStore> UserStore::shared()
{
    return sharedUserStore().get();
}

void UserStore::setShared(std::shared_ptr<UserStore> store)
{
    sharedUserStore().set(std::move(store));
}

void UserStore::setUser(const std::optional<UserProfile> &user)
{
    m_user = user;
    Q_EMIT userChanged();
}

void UserStore::clearForSignOut()
{
    runOnMainThread([] { shared()->resetForSignOut(); });
}

void UserStore::resetForSignOut()
{
    // Moved before the signal goes out, so a slot run by userChanged already sees the new
    // generation.
    ++m_signOutGeneration;
    setUser(std::nullopt);
}
