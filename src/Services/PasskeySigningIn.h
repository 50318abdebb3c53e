// Signing in with a passkey, before any session exists: sent on the public session, so never
// with a bearer token. Every call fails with the client's APIError when no answer came, with a
// PasskeyRefusal for any other status outside 200 to 299, and with the DecodingError of a 2xx
// answer that does not read.
#pragma once

#include "Models/LoginResponse.h"
#include "Models/PasskeyAssertion.h"
#include "Models/PasskeySignInOptions.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

// Arguments are taken by value, so an implementation may suspend before it reads them.
class PasskeySigningIn
{
public:
    virtual ~PasskeySigningIn() = default;

    // A new attempt: its session id and the challenge for the security key.
    virtual QCoro::Task<PasskeySignInOptions> fetchSignInOptions(Async::CancellationToken token)
            = 0;
    // Sends the assertion as its jsonObject() with the attempt's session id. A 401 that carries
    // the service's text fails as the refusal "passkey_sign_in_failed" without that text (the
    // service's words about an unknown passkey are not for the user); a 401 without one is the
    // client's APIError::unauthorized.
    virtual QCoro::Task<LoginResponse> signIn(QString sessionId, PasskeyAssertion credential,
                                              Async::CancellationToken token)
            = 0;
};
