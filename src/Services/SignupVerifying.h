// The confirmation of a new account's e-mail address.
#pragma once

#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

struct StatusAndBody;

class SignupVerifying
{
public:
    virtual ~SignupVerifying() = default;

    // Gives the status and body as they came: the caller tells a fresh confirmation from an
    // address confirmed before, and both from a refusal.
    virtual QCoro::Task<StatusAndBody> verifyEmail(const QString &code,
                                                   Async::CancellationToken token)
            = 0;
};
