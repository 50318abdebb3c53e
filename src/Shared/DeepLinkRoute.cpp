/*
 * Builds routes through named factories over a private constructor: a budget route carries its
 * identifier, even an empty one, and the other three hold none.
 */
#include "Shared/DeepLinkRoute.h"

#include <utility>

DeepLinkRoute::DeepLinkRoute(Kind kind, std::optional<QString> budgetId)
    : m_kind(kind)
    , m_budgetId(std::move(budgetId))
{ }

DeepLinkRoute DeepLinkRoute::safeToSpend()
{
    return DeepLinkRoute(Kind::safeToSpend);
}

DeepLinkRoute DeepLinkRoute::budget(const QString &id)
{
    return DeepLinkRoute(Kind::budget, id);
}

DeepLinkRoute DeepLinkRoute::budgets()
{
    return DeepLinkRoute(Kind::budgets);
}

DeepLinkRoute DeepLinkRoute::bills()
{
    return DeepLinkRoute(Kind::bills);
}
