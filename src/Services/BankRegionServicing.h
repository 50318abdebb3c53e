// Asks the service for the regions it connects banks in.
#pragma once

#include "Models/BankRegionList.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>

class BankRegionServicing
{
public:
    virtual ~BankRegionServicing() = default;

    virtual QCoro::Task<BankRegionList> fetchRegions(Async::CancellationToken token) = 0;
};
