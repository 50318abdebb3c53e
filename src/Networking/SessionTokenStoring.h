// The session tokens as session recovery sees them: plain reads, and the two compare-and-change
// steps that must never interleave with a sign-in's writes or a sign-out's clearing.
#pragma once

#include <QString>

#include <optional>

class SessionTokenStoring
{
public:
    virtual ~SessionTokenStoring() = default;

    virtual std::optional<QString> accessToken() const = 0;
    virtual std::optional<QString> refreshToken() const = 0;
    // Writes the new access token only while the stored refresh token is the given one; tells
    // whether it wrote. The refresh token is left as stored.
    virtual bool replaceAccessToken(const QString &accessToken, const QString &ifRefreshTokenIs)
            = 0;
    // Removes the access token, then the refresh token, only while the stored access token is the
    // given one; tells whether it cleared.
    virtual bool clearTokens(const QString &ifAccessTokenIs) = 0;
};
