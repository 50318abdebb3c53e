// Session recovery's view of the application's token store: plain reads, and the two
// compare-and-change steps taken under the store's lock, which sign-in and sign-out also take.
#pragma once

#include "Networking/SessionTokenStoring.h"

#include <memory>

class TokenStore;

class KeychainSessionTokens : public SessionTokenStoring
{
public:
    explicit KeychainSessionTokens(std::shared_ptr<TokenStore> store);

    std::optional<QString> accessToken() const override;
    std::optional<QString> refreshToken() const override;
    bool replaceAccessToken(const QString &accessToken, const QString &ifRefreshTokenIs) override;
    bool clearTokens(const QString &ifAccessTokenIs) override;

private:
    std::shared_ptr<TokenStore> m_store;
};
