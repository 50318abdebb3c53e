// What push registration needs of a platform push service: the entitlement, the user's
// permission, and registering for a device token, which the platform later hands to
// PushRegistration::didReceiveDeviceToken. This system has no such service, so the application
// runs without one; tests give a fake.
#pragma once

#include <QCoroTask>

class PushRegistrationPlatform
{
public:
    enum class Authorization { notDetermined, denied, authorized, provisional };

    virtual ~PushRegistrationPlatform() = default;

    // Whether this build may receive remote notifications at all; false when that cannot be
    // learnt.
    virtual bool hasPushEntitlement() const = 0;
    // Asks the user to allow alerts, badges and sounds. False on a refusal or an error.
    virtual QCoro::Task<bool> requestAuthorization() = 0;
    virtual QCoro::Task<Authorization> authorization() = 0;
    // Main thread only.
    virtual void registerForRemoteNotifications() = 0;
};
