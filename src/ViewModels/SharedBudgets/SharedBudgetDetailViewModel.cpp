/*
 * Loads and changes both send through sendRetryingWhenBusy, but a load carries the token of m_work
 * and stops with the model, while a change cannot be cancelled and keeps the model alive itself. A
 * change is framed by beginChange, which takes the single working slot, and endChange, which frees
 * it, so past the first check the two must stay paired, in failure too. Details reach m_detail
 * through setDetail, from the newest load or from a change's answer. m_generation settles which
 * load may still write, and m_ownChangeCount how far the shared stale count is accounted for.
 */
#include "ViewModels/SharedBudgets/SharedBudgetDetailViewModel.h"

#include "Models/SharedBudgetMessage.h"
#include "Models/TransactionChanges.h"
#include "Networking/CodedRefusal.h"
#include "Platform/QuietPass.h"
#include "Services/SharedBudgetServicing.h"

#include <utility>

// The model must be owned by a shared pointer from the start, because the changes call
// shared_from_this, which throws on an object without such an owner.
std::shared_ptr<SharedBudgetDetailViewModel>
SharedBudgetDetailViewModel::create(QString budgetID,
                                    std::shared_ptr<SharedBudgetServicing> service,
                                    std::shared_ptr<TransactionChanges> changes,
                                    SharedBudgetWait wait, std::chrono::milliseconds pause)
{
    // Plain new instead of make_shared, which could not reach the private constructor.
    return std::shared_ptr<SharedBudgetDetailViewModel>(new SharedBudgetDetailViewModel(
            std::move(budgetID), std::move(service), std::move(changes), std::move(wait), pause));
}

SharedBudgetDetailViewModel::SharedBudgetDetailViewModel(
        QString budgetID, std::shared_ptr<SharedBudgetServicing> service,
        std::shared_ptr<TransactionChanges> changes, SharedBudgetWait wait,
        std::chrono::milliseconds pause)
    : m_budgetID(std::move(budgetID))
    , m_service(std::move(service))
    , m_changes(std::move(changes))
    , m_wait(std::move(wait))
    , m_pause(pause)
{ }

// False until a detail is held. With maxMembers 5, four active members still allow an invitation
// and five do not.
bool SharedBudgetDetailViewModel::canInvite() const
{
    return m_detail && m_detail->activeMembers().size() < m_detail->maxMembers;
}

// The send is a function and not a started task, because a retry has to call it again for a new
// request. The callers' lambdas therefore capture the service and the ids by value.
template<typename T>
QCoro::Task<T> SharedBudgetDetailViewModel::step(std::function<QCoro::Task<T>()> send)
{
    return sendRetryingWhenBusy(std::move(send), m_wait, m_pause,
                                Async::CancellationToken::never());
}

QCoro::Task<> SharedBudgetDetailViewModel::load()
{
    const Async::CancellationToken token = m_work.token();
    // The number this load must still find when its answer comes. If it took 1 and a second load
    // took 2 meanwhile, the first finds 1 against 2 and drops its answer.
    const qint64 generation = ++m_generation;
    Q_EMIT generationChanged();
    // With a detail already held, a reload leaves isLoading false and the old budget in place
    // until the answer lands.
    setLoading(!m_detail);
    // Local copies, so that the capture by value below takes them and not the model's own pointer.
    const std::shared_ptr<SharedBudgetServicing> service = m_service;
    const QString id = m_budgetID;
    std::function<QCoro::Task<SharedBudgetDetail>()> send = [=] {
        return service->detail(id, token);
    };
    try {
        auto loading = sendRetryingWhenBusy(std::move(send), m_wait, m_pause, token);
        const SharedBudgetDetail detail = co_await loading;
        // In a pass of its own: the budget's people and figures are made as it lands, and in the
        // pass of a frame or of the purchases' answer it held the main thread past a frame.
        auto settling = Async::quietPass(token);
        // A false answer ends the load with no member touched, not even isLoading.
        if (!co_await settling)
            co_return;
        if (generation == m_generation) {
            setDetail(detail);
            setError(std::nullopt);
        }
    } catch (...) {
        // The token is a local copy and can be asked even when the model is gone. A load holds no
        // shared pointer to its model, so this check has to come before any member is read.
        if (token.isCancelled())
            co_return;
        if (generation == m_generation) {
            // Rethrown to sort it by type: a refusal with status 404 marks the budget gone, and
            // the error is set as well.
            try {
                throw;
            } catch (const CodedRefusal &refusal) {
                if (refusal.statusCode() == 404)
                    markGone();
            } catch (...) {
                // Only a refusal can say the budget is gone; the cause is shown below either way.
            }
            setError(LocalizedText(
                    [failure = std::current_exception()] { return sharedBudgetMessage(failure); }));
        }
    }
    if (generation == m_generation)
        setLoading(false);
}

QCoro::Task<> SharedBudgetDetailViewModel::reloadIfChangedElsewhere()
{
    if (m_isGone || m_changes->sharedBudgetsStaleCount() == m_ownChangeCount)
        co_return;
    // Taken before the load, so that a change announced while it runs still counts as new. With 5
    // announced and 3 accounted for, this sets 5; if 6 is reached during the load, the next call
    // reloads again.
    setOwnChangeCount(m_changes->sharedBudgetsStaleCount());
    auto loading = load();
    co_await loading;
}

QCoro::Task<bool> SharedBudgetDetailViewModel::update(SharedBudgetChanges changes)
{
    if (!beginChange())
        co_return false;
    // Holds the model until this coroutine ends, even if the screen drops its own pointer during
    // the request. The other changes do the same.
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        auto updating = step<SharedBudgetDetail>([service = m_service, id = m_budgetID, changes] {
            return service->update(id, changes, Async::CancellationToken::never());
        });
        const SharedBudgetDetail changed = co_await updating;
        applyChangedDetail(changed);
    } catch (...) {
        // The failure is carried out of the handler, so success and failure both pass through the
        // one endChange below.
        failure = std::current_exception();
    }
    co_return endChange(failure, true);
}

QCoro::Task<bool> SharedBudgetDetailViewModel::removeMember(SharedBudgetMember member)
{
    if (!beginChange())
        co_return false;
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        // The removal brings no detail back, so the budget is read again. The two are separate
        // steps with a retry of their own: a busy answer to the reading repeats the reading, not
        // the removal.
        auto removing = step<void>([service = m_service, id = m_budgetID, memberID = member.id] {
            return service->removeMember(id, memberID, Async::CancellationToken::never());
        });
        co_await removing;
        auto rereading = step<SharedBudgetDetail>([service = m_service, id = m_budgetID] {
            return service->detail(id, Async::CancellationToken::never());
        });
        const SharedBudgetDetail changed = co_await rereading;
        applyChangedDetail(changed);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return endChange(failure, true);
}

QCoro::Task<bool> SharedBudgetDetailViewModel::transferOwnership(SharedBudgetMember member)
{
    if (!beginChange())
        co_return false;
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        auto transferring = step<SharedBudgetDetail>([service = m_service, id = m_budgetID,
                                                      memberID = member.id] {
            return service->transferOwnership(id, memberID, Async::CancellationToken::never());
        });
        // The answer is the whole budget under its new owner, so no second reading is needed as
        // after a removal.
        const SharedBudgetDetail changed = co_await transferring;
        applyChangedDetail(changed);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return endChange(failure, true);
}

QCoro::Task<std::optional<SharedBudgetInvite>> SharedBudgetDetailViewModel::createInvite()
{
    if (!beginChange())
        co_return std::nullopt;
    const auto self = shared_from_this();
    std::optional<SharedBudgetInvite> invite;
    std::exception_ptr failure;
    try {
        auto inviting = step<SharedBudgetInvite>([service = m_service, id = m_budgetID] {
            return service->createInvite(id, Async::CancellationToken::never());
        });
        invite = co_await inviting;
    } catch (...) {
        failure = std::current_exception();
    }
    // False leaves the stale count as it was. The result can be ignored, since a failed request
    // leaves the invite empty.
    endChange(failure, false);
    co_return invite;
}

QCoro::Task<bool> SharedBudgetDetailViewModel::leave()
{
    if (!beginChange())
        co_return false;
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        auto leaving = step<void>([service = m_service, id = m_budgetID] {
            return service->leave(id, Async::CancellationToken::never());
        });
        co_await leaving;
        // Set before endChange raises the stale count, so that a reloadIfChangedElsewhere call
        // prompted by it stops at its first check.
        markGone();
    } catch (...) {
        failure = std::current_exception();
    }
    co_return endChange(failure, true);
}

// The trailing underscore is there because delete is a keyword. As in leave, the budget is marked
// gone before the announcement.
QCoro::Task<bool> SharedBudgetDetailViewModel::delete_()
{
    if (!beginChange())
        co_return false;
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        auto deleting = step<void>([service = m_service, id = m_budgetID] {
            return service->delete_(id, Async::CancellationToken::never());
        });
        co_await deleting;
        markGone();
    } catch (...) {
        failure = std::current_exception();
    }
    co_return endChange(failure, true);
}

// Nothing suspends between the check and the set, so two calls on the main thread cannot both get
// the slot. A refused call leaves the running change and the shown error untouched.
bool SharedBudgetDetailViewModel::beginChange()
{
    if (m_isWorking)
        return false;
    setWorking(true);
    setError(std::nullopt);
    return true;
}

bool SharedBudgetDetailViewModel::endChange(const std::exception_ptr &failure, bool announces)
{
    if (failure) {
        setError(LocalizedText([failure] { return sharedBudgetMessage(failure); }));
    } else if (announces) {
        // The own count follows the raised one: 4 becomes 5 in both, so the next
        // reloadIfChangedElsewhere finds them equal and sends nothing.
        m_changes->setSharedBudgetsStaleCount(m_changes->sharedBudgetsStaleCount() + 1);
        setOwnChangeCount(m_changes->sharedBudgetsStaleCount());
    }
    // Last, so that whoever reacts to isWorkingChanged already sees the error or the new counts.
    setWorking(false);
    return !failure;
}

void SharedBudgetDetailViewModel::applyChangedDetail(const SharedBudgetDetail &detail)
{
    // Makes loads under way outdated: one that started as 7 finds 8 and drops its answer.
    ++m_generation;
    Q_EMIT generationChanged();
    setDetail(detail);
    // The outdated load will no longer end isLoading, so it is ended here.
    setLoading(false);
}

void SharedBudgetDetailViewModel::setDetail(const std::optional<SharedBudgetDetail> &detail)
{
    // An equal detail emits nothing, so detailChanged is no sign that a load has ended.
    if (m_detail == detail)
        return;
    m_detail = detail;
    Q_EMIT detailChanged();
}

void SharedBudgetDetailViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void SharedBudgetDetailViewModel::setWorking(bool working)
{
    if (m_isWorking == working)
        return;
    m_isWorking = working;
    Q_EMIT isWorkingChanged();
}

void SharedBudgetDetailViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

// The held detail stays, so the last known budget can still be read afterwards.
void SharedBudgetDetailViewModel::markGone()
{
    if (m_isGone)
        return;
    m_isGone = true;
    Q_EMIT isGoneChanged();
}

void SharedBudgetDetailViewModel::setOwnChangeCount(qint64 count)
{
    if (m_ownChangeCount == count)
        return;
    m_ownChangeCount = count;
    Q_EMIT ownChangeCountChanged();
}
