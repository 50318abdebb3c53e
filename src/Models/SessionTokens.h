// A new access and refresh token pair, as the service answers a password change: the old pair
// stops working, so the caller stores this one in its place.
#pragma once

#include <QString>

class Decoder;

struct SessionTokens
{
    QString access;
    QString refresh;

    // "access" and "refresh" are required texts.
    static SessionTokens decode(const Decoder &decoder);

    friend bool operator==(const SessionTokens &, const SessionTokens &) = default;
};
