// Session tokens held in memory, for tests of the HTTP client and session recovery.
#pragma once

#include "Networking/SessionTokenStoring.h"

#include <mutex>

class MemorySessionTokens : public SessionTokenStoring
{
public:
    MemorySessionTokens(std::optional<QString> access, std::optional<QString> refresh)
        : m_access(std::move(access))
        , m_refresh(std::move(refresh))
    { }

    std::optional<QString> accessToken() const override
    {
        const std::scoped_lock lock(m_mutex);
        ++m_accessTokenReads;
        return m_access;
    }
    std::optional<QString> refreshToken() const override
    {
        const std::scoped_lock lock(m_mutex);
        return m_refresh;
    }
    bool replaceAccessToken(const QString &accessToken, const QString &ifRefreshTokenIs) override
    {
        const std::scoped_lock lock(m_mutex);
        if (m_refresh != ifRefreshTokenIs)
            return false;
        m_access = accessToken;
        return true;
    }
    bool clearTokens(const QString &ifAccessTokenIs) override
    {
        const std::scoped_lock lock(m_mutex);
        if (m_access != ifAccessTokenIs)
            return false;
        m_access.reset();
        m_refresh.reset();
        return true;
    }
    // The client reads the access token once to stamp a request, and recovery once more for
    // each refused request: how a test knows that the client has read an answer the fake sent.
    int accessTokenReads() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_accessTokenReads;
    }
    // A sign-in: both tokens at once.
    void signIn(const QString &access, const QString &refresh)
    {
        const std::scoped_lock lock(m_mutex);
        m_access = access;
        m_refresh = refresh;
    }

private:
    mutable std::mutex m_mutex;
    std::optional<QString> m_access;
    std::optional<QString> m_refresh;
    mutable int m_accessTokenReads = 0;
};
