// The e-mailed code step of a sign-in.
#pragma once

#include "Models/LoginResponse.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

class LoginCodeVerifying
{
public:
    virtual ~LoginCodeVerifying() = default;

    // Sends the code with this computer's name as the device label. A device token in the
    // answer is remembered for later sign-ins, whatever `rememberDevice` was.
    virtual QCoro::Task<LoginResponse> verifyLoginCode(const QString &challengeId,
                                                       const QString &code, bool rememberDevice,
                                                       Async::CancellationToken token)
            = 0;
    // A new code for the same challenge.
    virtual QCoro::Task<> resendLoginCode(const QString &challengeId,
                                          Async::CancellationToken token)
            = 0;
};
