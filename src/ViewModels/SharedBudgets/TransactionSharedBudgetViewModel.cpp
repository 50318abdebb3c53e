/*
 * Keeps one transaction's shared-budget state and derives from it which budgets are offered,
 * whether unlinking is possible and whether the section shows. load fills the budget list; link
 * and unlink both go through change, which sends the request and writes the answer back through
 * the setters. Those setters emit only on a real difference, and the signals of the four inputs
 * funnel into derivedChanged, which rebuilds the offered rows. After a wait, the coroutines test
 * their cancellation token before touching a member, since the model may be gone by then.
 */
#include "ViewModels/SharedBudgets/TransactionSharedBudgetViewModel.h"

#include "Models/SharedBudgetMessage.h"
#include "Models/TransactionChanges.h"
#include "Services/SharedBudgetServicing.h"
#include "ViewModels/SharedBudgets/SharedBudgetsViewModel.h"

#include <utility>

using namespace Qt::StringLiterals;

// m_linkedBudgetID is declared before m_transaction, so it copies sharedBudgetId before the
// transaction is moved from; swapping the two declarations would read a moved-from object.
TransactionSharedBudgetViewModel::TransactionSharedBudgetViewModel(
        Transaction transaction, std::shared_ptr<SharedBudgetServicing> service,
        std::shared_ptr<TransactionChanges> changes, SharedBudgetWait wait,
        std::chrono::milliseconds pause, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_changes(std::move(changes))
    , m_wait(std::move(wait))
    , m_pause(pause)
    , m_linkedBudgetID(transaction.sharedBudgetId)
    , m_transaction(std::move(transaction))
{
    // The derived values are computed from these four inputs; a new input to isSpending,
    // offeredBudgets, canUnlink or showsSection needs its signal here too.
    for (const auto signal : {&TransactionSharedBudgetViewModel::linkedBudgetIDChanged,
                              &TransactionSharedBudgetViewModel::budgetsChanged,
                              &TransactionSharedBudgetViewModel::hasLoadedChanged,
                              &TransactionSharedBudgetViewModel::transactionChanged})
        connect(this, signal, this, &TransactionSharedBudgetViewModel::derivedChanged);
    // Connected in the constructor, ahead of outside listeners. Qt calls slots in connection
    // order, so m_offeredRows is already rebuilt when they hear derivedChanged.
    connect(this, &TransactionSharedBudgetViewModel::derivedChanged, this,
            &TransactionSharedBudgetViewModel::refreshOffered);
}

void TransactionSharedBudgetViewModel::showTransaction(const Transaction &copy)
{
    if (copy.id != m_transaction.id)
        return;
    // Each setter emits by itself, so a listener to the first signal still sees the old
    // transaction beside the new link.
    setLinkedBudgetID(copy.sharedBudgetId);
    setTransaction(copy);
}

std::optional<SharedBudgetSummary> TransactionSharedBudgetViewModel::linkedBudget() const
{
    if (!m_linkedBudgetID)
        return std::nullopt;
    for (const SharedBudgetSummary &budget : m_budgets) {
        if (budget.id == *m_linkedBudgetID)
            return budget;
    }
    return std::nullopt;
}

bool TransactionSharedBudgetViewModel::isSpending() const
{
    return m_transaction.transactionType == u"debit"_s && !m_transaction.isIncome;
}

QList<SharedBudgetSummary> TransactionSharedBudgetViewModel::offeredBudgets() const
{
    if (m_linkedBudgetID || !isSpending())
        return {};
    return budgetsForCategory(m_budgets, m_transaction.category);
}

bool TransactionSharedBudgetViewModel::canUnlink() const
{
    return isSpending() && linkedBudget().has_value();
}

bool TransactionSharedBudgetViewModel::showsSection() const
{
    // A linked transaction shows the section even when its budget is missing from m_budgets;
    // canUnlink is false then, as it needs the loaded summary.
    return m_hasLoaded && (m_linkedBudgetID || !offeredBudgets().isEmpty());
}

QCoro::Task<> TransactionSharedBudgetViewModel::load()
{
    const Async::CancellationToken token = m_work.token();
    // Numbers this load: if load 1 is still waiting when load 2 starts, m_generation is 2, so the
    // answer to 1 is dropped below even if it arrives last.
    const int generation = ++m_generation;
    std::optional<SharedBudgetList> list;
    try {
        auto listing = m_service->list(token);
        list = co_await listing;
    } catch (...) {
        // Silent: the section only has nothing to offer.
    }
    // The token is tested first: once the model is destroyed, short-circuiting keeps m_generation
    // from being read.
    if (token.isCancelled() || generation != m_generation)
        co_return;
    if (list && list->budgets != m_budgets) {
        m_budgets = list->budgets;
        Q_EMIT budgetsChanged();
    }
    // Reached after a failed load too; the budgets loaded earlier then stay.
    if (!m_hasLoaded) {
        m_hasLoaded = true;
        Q_EMIT hasLoadedChanged();
    }
}

QCoro::Task<> TransactionSharedBudgetViewModel::link(SharedBudgetSummary budget)
{
    auto changing = change(budget.id, true);
    co_await changing;
}

QCoro::Task<> TransactionSharedBudgetViewModel::unlink(QString budgetID)
{
    auto changing = change(std::move(budgetID), false);
    co_await changing;
}

QCoro::Task<> TransactionSharedBudgetViewModel::change(QString budgetID, bool linking)
{
    // Nothing suspends between this test and setWorking(true), so two changes cannot both pass it.
    if (m_isWorking)
        co_return;
    const Async::CancellationToken token = m_work.token();
    setWorking(true);
    setError(std::nullopt);
    setRefundsMoved(0);
    // With these local copies, send captures no pointer to the model and can run a second time
    // after the pause.
    const std::shared_ptr<SharedBudgetServicing> service = m_service;
    const QString transactionID = m_transaction.id;
    std::function<QCoro::Task<SharedBudgetLinkResult>()> send = [=] {
        return linking ? service->link(budgetID, transactionID, token)
                       : service->unlink(budgetID, transactionID, token);
    };
    std::optional<SharedBudgetLinkResult> result;
    std::exception_ptr failure;
    try {
        auto sending = sendRetryingWhenBusy(std::move(send), m_wait, m_pause, token);
        result = co_await sending;
    } catch (...) {
        failure = std::current_exception();
    }
    if (token.isCancelled())
        co_return;
    if (result) {
        setRefundsMoved(result->refundsLinked);
        // Only a link answered as linked keeps the id; a link answered otherwise, or an unlink,
        // gives none.
        const std::optional<QString> linkedID
                = linking && result->linked ? std::optional(budgetID) : std::nullopt;
        setLinkedBudgetID(linkedID);
        // Copied after the wait, so a newer copy taken in by showTransaction meanwhile keeps its
        // other fields.
        Transaction changed = m_transaction;
        changed.sharedBudgetId = linkedID;
        setTransaction(changed);
        m_changes->publishSharedBudgetChange(changed);
        // One step however many refunds moved: 3 refunds take a stale count of 4 to 5, and 0 leave
        // it at 4.
        if (m_refundsMoved > 0)
            m_changes->setListsStaleCount(m_changes->listsStaleCount() + 1);
    } else {
        // The lambda owns a copy of the exception pointer, so the sentence can still be made after
        // this coroutine has ended.
        setError(LocalizedText([failure] { return sharedBudgetMessage(failure); }));
    }
    // Comes last, so a listener to isWorkingChanged finds the outcome already in place.
    setWorking(false);
}

void TransactionSharedBudgetViewModel::refreshOffered()
{
    m_offeredRows.replace(SharedBudgetRow::from(offeredBudgets()));
}

void TransactionSharedBudgetViewModel::setLinkedBudgetID(const std::optional<QString> &id)
{
    if (m_linkedBudgetID == id)
        return;
    m_linkedBudgetID = id;
    Q_EMIT linkedBudgetIDChanged();
}

void TransactionSharedBudgetViewModel::setTransaction(const Transaction &transaction)
{
    if (m_transaction == transaction)
        return;
    m_transaction = transaction;
    Q_EMIT transactionChanged();
}

void TransactionSharedBudgetViewModel::setWorking(bool working)
{
    if (m_isWorking == working)
        return;
    m_isWorking = working;
    Q_EMIT isWorkingChanged();
}

void TransactionSharedBudgetViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void TransactionSharedBudgetViewModel::setRefundsMoved(qint64 refunds)
{
    if (m_refundsMoved == refunds)
        return;
    m_refundsMoved = refunds;
    Q_EMIT refundsMovedChanged();
}
