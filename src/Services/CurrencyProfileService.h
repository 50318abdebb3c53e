// What the display-currency store needs of the profile: to read it and to change it.
#pragma once

#include "Models/UserProfile.h"
#include "Platform/CancellationToken.h"
#include "Services/ProfileUpdating.h"

#include <QCoroTask>

class CurrencyProfileService : public ProfileUpdating
{
public:
    virtual QCoro::Task<UserProfile> fetchProfile(Async::CancellationToken token) = 0;
};
