// The feature-idea board: whether it is offered to this user, and a link that opens it.
#pragma once

#include "Models/IdeaBoardLink.h"

#include <QCoroTask>

class IdeaBoardProviding
{
public:
    virtual ~IdeaBoardProviding() = default;

    virtual QCoro::Task<bool> fetchAvailability() = 0;
    virtual QCoro::Task<IdeaBoardLink> fetchLink() = 0;
};
