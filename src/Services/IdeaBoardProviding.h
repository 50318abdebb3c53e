// The feature-idea board: whether it is offered to this user, and a link that opens it.
#pragma once

#include "Models/IdeaBoardLink.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>

class IdeaBoardProviding
{
public:
    virtual ~IdeaBoardProviding() = default;

    virtual QCoro::Task<bool> fetchAvailability(Async::CancellationToken token) = 0;
    virtual QCoro::Task<IdeaBoardLink> fetchLink(Async::CancellationToken token) = 0;
};
