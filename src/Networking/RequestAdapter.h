// Changes every request a session sends just before it goes out (and again before each retry),
// so what it adds (a language, a token) is read afresh each time.
#pragma once

class HTTPRequest;

class RequestAdapter
{
public:
    virtual ~RequestAdapter() = default;
    // Never fails: an adapter that has nothing to add leaves the request as it is.
    virtual void adapt(HTTPRequest &request) = 0;
};
