// Asks the service for the consent link that starts connecting a bank.
#pragma once

#include "Models/AuthLinkResponse.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class AuthLinkServicing
{
public:
    virtual ~AuthLinkServicing() = default;

    // Without a region the service picks one for the user.
    virtual QCoro::Task<AuthLinkResponse> fetchAuthLink(std::optional<QString> region,
                                                        Async::CancellationToken token)
            = 0;
};
