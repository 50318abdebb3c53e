/*
 * Shows a single budget by picking it by id out of the list that a GamificationViewModel loads. No
 * copy is kept: found() searches the list on each read, and a new list or a new id emits
 * budgetChanged and works out the screen state again. appear() loads only if needed, while the
 * state's own callback forces a fresh load.
 */
#include "ViewModels/Insights/SafeToSpendBudgetDetail.h"

#include "Services/GamificationService.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/RetryHint.h"

#include <utility>

namespace {

QString loadFailedText()
{
    return AppLanguage::localized("Could not load this budget. %1").arg(retryHint());
}

} // namespace

SafeToSpendBudgetDetail::SafeToSpendBudgetDetail(QObject *parent)
    : SafeToSpendBudgetDetail(ScreenWiring<SafeToSpendBudgetDetail>::dependencies(), parent)
{ }

SafeToSpendBudgetDetail::SafeToSpendBudgetDetail(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_vm(std::make_unique<GamificationViewModel>(std::move(dependencies.service)))
    , m_state([this] { load(true); })
{
    keptByCpp(m_vm.get());
    connect(m_vm.get(), &GamificationViewModel::budgetsChanged, this, [this] {
        Q_EMIT budgetChanged();
        updateState();
    });
}

SafeToSpendBudgetDetail::~SafeToSpendBudgetDetail() = default;

void SafeToSpendBudgetDetail::setBudgetId(const QString &id)
{
    if (id == m_budgetId)
        return;
    m_budgetId = id;
    Q_EMIT budgetChanged();
    updateState();
}

const CategoryBudget *SafeToSpendBudgetDetail::found() const
{
    for (const CategoryBudget &budget : m_vm->budgets()) {
        if (budget.id == m_budgetId)
            return &budget;
    }
    return nullptr;
}

// Hands out a copy, or an invalid QVariant when no budget has the id.
QVariant SafeToSpendBudgetDetail::budget() const
{
    const CategoryBudget *budget = found();
    return budget ? QVariant::fromValue(*budget) : QVariant();
}

// The order of the tests decides. A budget that is found shows even while a reload runs or after
// one failed. One that was showing and has left the list turns to empty at once, not to loading.
// Only then do a running load and a failed one count.
void SafeToSpendBudgetDetail::updateState()
{
    if (found())
        m_state.setAnswered(false);
    else if (m_state.phase() == ScreenState::Phase::Ready)
        m_state.setAnswered(true);
    else if (m_isLoading)
        m_state.setAsking();
    else if (m_vm->budgetsState() == AnswerState::failed)
        m_state.setFailed(LocalizedText(&loadFailedText));
    else
        m_state.setAnswered(true);
}

void SafeToSpendBudgetDetail::appear()
{
    load(false);
}

QCoro::Task<> SafeToSpendBudgetDetail::load(bool again)
{
    const Async::CancellationToken token = m_work.token();
    // Set before updateState(), which would otherwise report the old failure or an empty answer
    // while the request runs.
    m_isLoading = true;
    updateState();
    auto loading = again ? m_vm->load() : m_vm->loadIfNeeded();
    co_await loading;
    // Must come before the members below are used, as the wait can outlast this object.
    if (token.isCancelled())
        co_return;
    m_isLoading = false;
    updateState();
}
