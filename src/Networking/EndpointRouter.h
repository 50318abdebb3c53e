// What every router shares: the session its type travels on and the request its case builds.
// A router derives from this and offers one static function per endpoint, each describing its
// request as an Endpoint.
#pragma once

#include "Networking/Endpoint.h"
#include "Networking/Routable.h"

#include <utility>

template<RouterSession Session> class EndpointRouter
{
public:
    static constexpr RouterSession session = Session;

    // The encoded path relative to the base URL, for diagnostics.
    QString path() const { return m_endpoint.path.encodedForDisplay(); }
    QString pathTemplate() const { return m_endpoint.path.pathTemplate(); }
    HTTPRequest buildRequest(const QUrl &baseURL) const { return m_endpoint.buildRequest(baseURL); }

protected:
    explicit EndpointRouter(Endpoint endpoint)
        : m_endpoint(std::move(endpoint))
    { }

    const Endpoint &endpoint() const { return m_endpoint; }

private:
    Endpoint m_endpoint;
};
