/*
 * Hands the shared-budget screens their services: the stored override when there is one, otherwise
 * new services around the shared change feed.
 */
#include "ViewModels/SharedBudgets/SharedBudgetScreenServices.h"

#include "Models/TransactionChanges.h"
#include "Services/BankingService.h"
#include "Services/SharedBudgetService.h"

namespace {

std::optional<SharedBudgetScreenServices> &overridden()
{
    static std::optional<SharedBudgetScreenServices> services;
    return services;
}

} // namespace

SharedBudgetScreenServices SharedBudgetScreenServices::make()
{
    if (overridden())
        return *overridden();
    return {.sharedBudgets = std::make_shared<SharedBudgetService>(),
            .ownTransactions = std::make_shared<BankingService>(),
            .changes = TransactionChanges::shared()};
}

// Passing std::nullopt removes the override, so the next make() builds services again.
void SharedBudgetScreenServices::override(std::optional<SharedBudgetScreenServices> services)
{
    overridden() = std::move(services);
}
