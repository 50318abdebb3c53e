// A sign-in with e-mail and password.
#pragma once

#include "Models/LoginOutcome.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

class LoginSubmitting
{
public:
    virtual ~LoginSubmitting() = default;

    // Sends the e-mail and password exactly as given, with this computer's remembered-device
    // token when there is one. Gives a session, or the challenge of an e-mailed code; an answer
    // that is neither throws an APIError with a sentence for the user.
    virtual QCoro::Task<LoginOutcome> submitLogin(const QString &email, const QString &password,
                                                  Async::CancellationToken token)
            = 0;
};
