#include "ViewModels/Insights/SafeToSpendBudgetDetail.h"

#include "Services/GamificationService.h"
#include "ViewModels/CppOwnership.h"

#include <utility>

SafeToSpendBudgetDetail::SafeToSpendBudgetDetail(QObject *parent)
    : SafeToSpendBudgetDetail(
            std::make_unique<GamificationViewModel>(std::make_shared<GamificationService>()),
            parent)
{ }

SafeToSpendBudgetDetail::SafeToSpendBudgetDetail(std::unique_ptr<GamificationViewModel> vm,
                                                 QObject *parent)
    : QObject(parent)
    , m_vm(std::move(vm))
{
    keptByCpp(m_vm.get());
    connect(m_vm.get(), &GamificationViewModel::budgetsChanged, this, [this] {
        Q_EMIT budgetChanged();
        Q_EMIT stateChanged();
    });
}

SafeToSpendBudgetDetail::~SafeToSpendBudgetDetail() = default;

SafeToSpendBudgetDetail::State SafeToSpendBudgetDetail::stateFor(bool found, bool isLoading)
{
    if (found)
        return State::Showing;
    return isLoading ? State::Loading : State::Unavailable;
}

void SafeToSpendBudgetDetail::setBudgetId(const QString &id)
{
    if (id == m_budgetId)
        return;
    m_budgetId = id;
    Q_EMIT budgetChanged();
    Q_EMIT stateChanged();
}

const CategoryBudget *SafeToSpendBudgetDetail::found() const
{
    for (const CategoryBudget &budget : m_vm->budgets()) {
        if (budget.id == m_budgetId)
            return &budget;
    }
    return nullptr;
}

QVariant SafeToSpendBudgetDetail::budget() const
{
    const CategoryBudget *budget = found();
    return budget ? QVariant::fromValue(*budget) : QVariant();
}

SafeToSpendBudgetDetail::State SafeToSpendBudgetDetail::state() const
{
    return stateFor(found() != nullptr, m_isLoading);
}

void SafeToSpendBudgetDetail::appear()
{
    load();
}

QCoro::Task<> SafeToSpendBudgetDetail::load()
{
    const Async::CancellationToken token = m_work.token();
    auto loading = m_vm->loadIfNeeded();
    co_await loading;
    if (token.isCancelled() || !m_isLoading)
        co_return;
    m_isLoading = false;
    Q_EMIT isLoadingChanged();
    Q_EMIT stateChanged();
}
