// The failure of a request whose expired session could not be renewed for a reason other than a
// refusal: the refresh got no answer, or an answer that gave no token. The session and its
// tokens stay, and the request's caller sees a connection problem, not an expired session.
#pragma once

#include "Networking/HTTPError.h"

#include <QByteArray>

#include <exception>

class SessionRefreshUnavailable : public std::exception
{
public:
    explicit SessionRefreshUnavailable(const HTTPError &underlying)
        : m_underlying(underlying)
        , m_what("Session refresh unavailable: " + underlying.description().toUtf8())
    { }

    // What made the refresh impossible, as the refresh request's own failure: no answer, an
    // answer that did not decode, or an unacceptable status for an answer that carried no token.
    const HTTPError &underlying() const { return m_underlying; }

    const char *what() const noexcept override { return m_what.constData(); }

private:
    HTTPError m_underlying;
    QByteArray m_what;
};
