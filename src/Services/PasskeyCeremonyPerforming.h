// Creating a passkey and signing the service's challenge with one: what the passkey screens ask
// of the computer's passkey ceremony. Each passkey view model holds its own ceremony.
#pragma once

#include "Models/PasskeyAssertion.h"
#include "Models/PasskeyCreationOptions.h"
#include "Models/PasskeyRegistration.h"
#include "Models/PasskeyRequestOptions.h"

#include <QCoroTask>

// Every failure is a PasskeyCeremonyError. Options are taken by value, so an implementation may
// suspend before it reads them.
class PasskeyCeremonyPerforming
{
public:
    virtual ~PasskeyCeremonyPerforming() = default;

    virtual QCoro::Task<PasskeyRegistration> createPasskey(PasskeyCreationOptions options) = 0;
    virtual QCoro::Task<PasskeyAssertion> assertPasskey(PasskeyRequestOptions options) = 0;
};
