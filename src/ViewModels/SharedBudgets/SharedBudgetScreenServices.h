// What the shared-budget screens make their models over: new services on the shared client and
// the application's change feed, unless a test put its own in place.
#pragma once

#include <memory>
#include <optional>

class FilteredTransactionsServicing;
class SharedBudgetServicing;
class TransactionChanges;

struct SharedBudgetScreenServices
{
    std::shared_ptr<SharedBudgetServicing> sharedBudgets;
    std::shared_ptr<FilteredTransactionsServicing> ownTransactions;
    std::shared_ptr<TransactionChanges> changes;

    // Fresh services each time, or the tests'.
    static SharedBudgetScreenServices make();
    // For the screens made from now on; none restores the real ones.
    static void override(std::optional<SharedBudgetScreenServices> services);
};
