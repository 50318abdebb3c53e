// Changes the signed-in user's profile at the service.
#pragma once

#include "Models/UserProfile.h"
#include "Networking/Requests/ProfileChanges.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>

class ProfileUpdating
{
public:
    virtual ~ProfileUpdating() = default;

    // Sends only the members the changes set and gives the profile as the service now holds it.
    virtual QCoro::Task<UserProfile> updateProfile(ProfileChanges changes,
                                                   Async::CancellationToken token)
            = 0;
};
