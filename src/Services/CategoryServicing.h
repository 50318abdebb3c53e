// Asks the service for its category catalogue, labelled in the language the request carries.
#pragma once

#include "Models/CategoryCatalog.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>

class CategoryServicing
{
public:
    virtual ~CategoryServicing() = default;

    virtual QCoro::Task<CategoryCatalog> fetchCategories(Async::CancellationToken token) = 0;
};
