// What the shared-budget screens make their models over: services of their own and the change
// feed, from the one wiring the screens share, asked each time a screen makes a model.
#pragma once

#include <QObject>

#include <memory>

class FilteredTransactionsServicing;
class SharedBudgetServicing;
class TransactionChanges;

struct SharedBudgetScreenServices
{
    std::shared_ptr<SharedBudgetServicing> sharedBudgets;
    std::shared_ptr<FilteredTransactionsServicing> ownTransactions;
    std::shared_ptr<TransactionChanges> changes;
};

// The shared-budget screens (the section, a budget's detail, the join form, a transaction's
// budget, the bulk link), wired as one: ScreenWiring<SharedBudgetScreens>.
class SharedBudgetScreens
{
    Q_GADGET

public:
    using Dependencies = SharedBudgetScreenServices;
};
