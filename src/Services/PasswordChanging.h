// A change of the signed-in user's password.
#pragma once

#include "Models/SessionTokens.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

class PasswordChanging
{
public:
    virtual ~PasswordChanging() = default;

    // Both passwords are sent exactly as typed. Gives the token pair that replaces the current
    // one, which stops working.
    virtual QCoro::Task<SessionTokens> changePassword(const QString &currentPassword,
                                                      const QString &newPassword,
                                                      Async::CancellationToken token)
            = 0;
};
