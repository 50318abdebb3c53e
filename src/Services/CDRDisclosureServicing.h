// Reads the user's e-mail disclosure state and records their choice.
#pragma once

#include "Models/CDRDisclosureState.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>

class CDRDisclosureServicing
{
public:
    virtual ~CDRDisclosureServicing() = default;

    virtual QCoro::Task<CDRDisclosureState> fetchState(Async::CancellationToken token) = 0;
    // Gives the choice as the service stored it.
    virtual QCoro::Task<bool> setGranted(bool granted, Async::CancellationToken token) = 0;
};
