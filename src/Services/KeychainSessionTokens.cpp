/*
 * Forwards token reads and conditional changes to a shared TokenStore. A token read here may be
 * out of date by the time a change is asked for, so each change names the token it expects to
 * find.
 */
#include "Services/KeychainSessionTokens.h"

#include "Services/TokenStore.h"

#include <mutex>

KeychainSessionTokens::KeychainSessionTokens(std::shared_ptr<TokenStore> store)
    : m_store(std::move(store))
{ }

std::optional<QString> KeychainSessionTokens::accessToken() const
{
    return m_store->accessToken();
}

std::optional<QString> KeychainSessionTokens::refreshToken() const
{
    return m_store->refreshToken();
}

bool KeychainSessionTokens::replaceAccessToken(const QString &accessToken,
                                               const QString &ifRefreshTokenIs)
{
    // Held until the store has both compared and changed, so a sign-in cannot slip in between.
    const std::scoped_lock lock(m_store->lock());
    return m_store->replaceAccessToken(accessToken, ifRefreshTokenIs);
}

bool KeychainSessionTokens::clearTokens(const QString &ifAccessTokenIs)
{
    const std::scoped_lock lock(m_store->lock());
    return m_store->clearTokens(ifAccessTokenIs);
}
