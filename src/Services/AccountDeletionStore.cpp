/*
 * Keeps what the app shows of an account deletion and drives it through an AccountDeleting
 * service: deleting, deleting with a cash-out, cancelling, and polling a cancellation until it
 * ends. Pending deletions from all of these go through applyPending(), which starts the polling
 * when the status is cancelling. Two counters tell outdated answers apart: m_generation moves when
 * the polling is stopped and on sign-out, m_session on sign-out alone. A request is bound to the
 * value of one of them at its start, and its answer is applied only if that value still stands.
 */
#include "Services/AccountDeletionStore.h"

#include "Models/CancelDeletionOutcome.h"
#include "Models/DeletionOutcome.h"
#include "Platform/Async.h"
#include "Platform/SharedInstance.h"
#include "Services/AccountDeletionService.h"
#include "Shared/AppLanguage.h"

#include <QMetaObject>

#include <exception>
#include <utility>
#include <variant>

namespace {

// Set once at start-up, before the shared store is made.
std::function<void()> &sharedOnDeleted()
{
    static std::function<void()> onDeleted;
    return onDeleted;
}

SharedInstance<AccountDeletionStore> &sharedAccountDeletionStore()
{
    static SharedInstance<AccountDeletionStore> instance("AccountDeletionStore");
    return instance;
}

// A function rather than a constant, because runDeletionRequest() hands its address to
// LocalizedText.
QString deletionFailedText()
{
    return AppLanguage::localized(
            "We couldn't delete your account right now. Please try again later.");
}

} // namespace

AccountDeletionStore::Dependencies AccountDeletionStore::Dependencies::standard()
{
    // The handler is copied here, so one given to setSharedOnDeleted() later does not reach a
    // store that already has its dependencies.
    return {std::make_shared<AccountDeletionService>(), sharedOnDeleted(), &Async::sleep};
}

AccountDeletionStore::AccountDeletionStore(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{ }

std::shared_ptr<AccountDeletionStore> AccountDeletionStore::shared()
{
    return sharedAccountDeletionStore().get();
}

void AccountDeletionStore::setShared(std::shared_ptr<AccountDeletionStore> store)
{
    sharedAccountDeletionStore().set(std::move(store));
}

void AccountDeletionStore::setSharedOnDeleted(std::function<void()> onDeleted)
{
    sharedOnDeleted() = std::move(onDeleted);
}

bool AccountDeletionStore::isCancelling() const
{
    return m_pending && m_pending->status == cancellingStatus;
}

QString AccountDeletionStore::blockedNotice() const
{
    return m_pending ? m_pending->blockedNotice().value_or(QString()) : QString();
}

QString AccountDeletionStore::cashOutRefusal() const
{
    return m_cashOutToConfirm ? m_cashOutToConfirm->error : QString();
}

void AccountDeletionStore::setScreenVisible(bool visible)
{
    if (m_isScreenVisible != visible) {
        m_isScreenVisible = visible;
        Q_EMIT isScreenVisibleChanged();
    }
    // Runs even when the visibility did not change, which is harmless: startCancelCheck() does
    // nothing while a check is running. It picks up a check that ended because the screen stayed
    // hidden.
    resumeCancelCheckIfNeeded();
}

QCoro::Task<> AccountDeletionStore::refresh()
{
    // The coroutine's own reference keeps the store alive across the await, so its members can be
    // used after it even if every other owner has let go.
    const auto self = shared_from_this();
    const qint64 generation = m_generation;
    std::optional<PendingDeletion> pending;
    try {
        auto fetching
                = m_dependencies.service->fetchPendingDeletion(Async::CancellationToken::never());
        pending = co_await fetching;
    } catch (const std::exception &) {
        // The screen keeps what it shows; the next refresh asks again.
        co_return;
    }
    if (m_generation == generation)
        applyPending(pending, false);
}

// The check is stopped first because that moves the generation, and runDeletionRequest() notes the
// generation as it starts. Stopped afterwards, it would make this very request outdated and its
// answer would be dropped.
QCoro::Task<> AccountDeletionStore::deleteAccount()
{
    stopCancelCheck();
    auto running = runDeletionRequest(
            [this] {
                return m_dependencies.service->requestDeletion(Async::CancellationToken::never());
            },
            [this](const LocalizedText &text) { setMessage(text); });
    co_await running;
}

QCoro::Task<> AccountDeletionStore::deleteWithCashOut()
{
    stopCancelCheck();
    m_cashOutError.clear();
    auto running = runDeletionRequest(
            [this] {
                return m_dependencies.service->requestDeletionWithCashOut(
                        Async::CancellationToken::never());
            },
            [this](const LocalizedText &text) {
                // The failure goes to the cash-out's own error, and is announced too, instead of
                // becoming the store's general message.
                m_cashOutError.set(text);
                announce(text.text());
            });
    co_await running;
}

// Runs either deletion request and applies its outcome. Both functions capture the bare store
// pointer, which stays valid because self is held in this coroutine until the end. Example: a
// request noted generation 4 and cancelDeletion() moves it to 5; the answer is then ignored and
// isWorking is left to the cancellation.
QCoro::Task<>
AccountDeletionStore::runDeletionRequest(std::function<QCoro::Task<DeletionOutcome>()> request,
                                         std::function<void(const LocalizedText &)> showMessage)
{
    const auto self = shared_from_this();
    const qint64 generation = m_generation;
    setWorking(true);
    std::optional<DeletionOutcome> outcome;
    try {
        auto requesting = request();
        outcome = co_await requesting;
    } catch (const std::exception &) {
        if (m_generation == generation)
            showMessage(LocalizedText(&deletionFailedText));
    }
    if (outcome && m_generation == generation) {
        if (const auto *refusal = std::get_if<DeletionRefusal>(&outcome->value)) {
            // This refusal is a question to the user, not a failure: it is kept for confirmation
            // and no message is shown. Other refusals show their text, and the refresh brings in
            // the deletion the service may already have.
            if (refusal->cashOutRequired) {
                setCashOutToConfirm(*refusal);
            } else {
                showMessage(LocalizedText::fixed(refusal->error));
                auto refreshing = refresh();
                co_await refreshing;
            }
        } else if (const auto *pending = std::get_if<PendingDeletion>(&outcome->value)) {
            setCashOutToConfirm(std::nullopt);
            applyPending(*pending, true);
        } else {
            setCashOutToConfirm(std::nullopt);
            if (m_dependencies.onDeleted)
                m_dependencies.onDeleted();
        }
    }
    // Whoever moved the generation owns isWorking now.
    if (m_generation == generation)
        setWorking(false);
}

// Brings the store in line with a deletion reported by the service, or with none. The steps depend
// on the change from the old state as much as on the new one, so the same answer can come from
// every poll without repeating an announcement.
void AccountDeletionStore::applyPending(const std::optional<PendingDeletion> &pending,
                                        bool announceStart)
{
    // Copied before setPending() overwrites it; the comparisons below need the previous state.
    const std::optional<PendingDeletion> old = m_pending;
    const bool wasCancelling = old && old->status == cancellingStatus;
    setPending(pending);
    if (!pending) {
        m_cancelNotice.clear();
        // A deletion that was being cancelled and is gone has been cancelled.
        if (wasCancelling)
            applyCancelled();
        return;
    }
    if (pending->status == cancellingStatus) {
        if (!wasCancelling)
            announce(AppLanguage::localized("Cancelling"));
        // Also reached from within the running check, when a poll still finds the deletion
        // cancelling; the existing handle then prevents a second check.
        startCancelCheck();
        return;
    }
    m_cancelNotice.clear();
    if (announceStart && !old)
        announce(AppLanguage::localized("Your account is being deleted"));
}

void AccountDeletionStore::applyCancelled()
{
    setPending(std::nullopt);
    m_cancelNotice.clear();
    const LocalizedText text(
            [] { return AppLanguage::localized("Deletion cancelled. Round-ups are back on."); });
    setMessage(text);
    announce(text.text());
}

// Bound to the session, not the generation: the answer is applied even if the generation moved
// meanwhile, and dropped only after a sign-out. The old check is stopped first, so that none of
// its polls can apply a state from before this request.
QCoro::Task<> AccountDeletionStore::cancelDeletion()
{
    const auto self = shared_from_this();
    stopCancelCheck();
    const qint64 session = m_session;
    setWorking(true);
    std::optional<CancelDeletionOutcome> outcome;
    try {
        auto cancelling = m_dependencies.service->cancelDeletion(Async::CancellationToken::never());
        outcome = co_await cancelling;
    } catch (const std::exception &) { }
    // After a sign-out the answer speaks of the previous user's account.
    if (m_session != session)
        co_return;
    if (!outcome) {
        setMessage(LocalizedText(
                [] { return AppLanguage::localized("Couldn't cancel the deletion. Try again."); }));
    } else if (const auto *pending = std::get_if<PendingDeletion>(&outcome->value)) {
        applyPending(*pending, false);
        // Asks for the current state at once; the check that applyPending() may have started waits
        // a full pollInterval before its first poll.
        auto refreshing = refresh();
        co_await refreshing;
    } else if (const auto *unavailable
               = std::get_if<CancelDeletionOutcome::Unavailable>(&outcome->value)) {
        setMessage(LocalizedText::fixed(unavailable->message));
    } else if (const auto *tooLate = std::get_if<CancelDeletionOutcome::TooLate>(&outcome->value)) {
        // The deletion goes ahead, so the refresh replaces the cancelling state that may still be
        // shown with what the service reports now.
        setMessage(LocalizedText::fixed(tooLate->message));
        auto refreshing = refresh();
        co_await refreshing;
    } else {
        applyCancelled();
    }
    if (m_session == session)
        setWorking(false);
}

void AccountDeletionStore::dismissCashOut()
{
    // While a request runs, its outcome decides whether the confirmation goes away.
    if (m_isWorking)
        return;
    setCashOutToConfirm(std::nullopt);
    m_cashOutError.clear();
}

void AccountDeletionStore::stopCancelCheck()
{
    // Moved even when no check is running, since it also outdates the answers that refresh() and
    // runDeletionRequest() are waiting for. It comes before cancel() because the check resumes
    // inside that call.
    ++m_generation;
    // Taken out first: the check resumes inside cancel() and must find no handle to clear.
    if (const auto check = std::move(m_cancelCheck))
        check->cancel();
}

void AccountDeletionStore::resumeCancelCheckIfNeeded()
{
    if (m_isScreenVisible && isCancelling())
        startCancelCheck();
}

// At most one check runs at a time, and m_cancelCheck is the sign of it. The handle is stored
// before the coroutine is called, because runCancelCheck() runs at once up to its first await and
// may already clear the handle there.
void AccountDeletionStore::startCancelCheck()
{
    if (m_cancelCheck)
        return;
    m_cancelCheck = std::make_unique<Async::CancellationScope>();
    runCancelCheck(weak_from_this(), m_cancelCheck->token(), m_generation);
}

QCoro::Task<> AccountDeletionStore::runCancelCheck(std::weak_ptr<AccountDeletionStore> weakStore,
                                                   Async::CancellationToken token,
                                                   qint64 generation)
{
    // The check never keeps the store alive: it holds it only between two awaits, and the
    // store going away cancels the check.
    std::shared_ptr<AccountDeleting> service;
    // Copied out of the store together with the service, so that the loop can wait and poll
    // without holding the store.
    Wait wait;
    {
        const auto store = weakStore.lock();
        if (!store || !store->cancelCheckGoesOn(token, generation, 0))
            co_return;
        service = store->m_dependencies.service;
        wait = store->m_dependencies.wait;
    }
    for (int polls = 1;; ++polls) {
        try {
            auto waiting = wait(pollInterval, token);
            co_await waiting;
        } catch (const Async::Cancelled &) {
            co_return;
        }
        // Outdated: whoever moved the generation also takes care of the handle.
        if (const auto store = weakStore.lock(); !store || store->m_generation != generation)
            co_return;
        // Two levels: the outer one is empty when the poll failed, the inner one when the service
        // answered that there is no deletion. Merged into one, a network failure would read as a
        // finished cancellation.
        std::optional<std::optional<PendingDeletion>> answer;
        try {
            auto polling = service->fetchPendingDeletion(token);
            answer = co_await polling;
        } catch (const std::exception &) {
            // A stopped check ends with its request; a failed poll changes nothing but still
            // counts.
            if (token.isCancelled())
                co_return;
        }
        const auto store = weakStore.lock();
        if (!store)
            co_return;
        if (answer && store->m_generation == generation)
            store->applyPending(*answer, false);
        // Tested after the answer was applied, so a cancellation that ends with this very poll
        // gives no notice. The equality makes it appear once per check, although the polling goes
        // on.
        if (polls == pollsBeforeNotice && store->isCancelling()) {
            const LocalizedText notice([] {
                return AppLanguage::localized(
                        "This can take a little longer. We'll update this when it's done.");
            });
            store->m_cancelNotice.set(notice);
            store->announce(notice.text());
        }
        if (!store->cancelCheckGoesOn(token, generation, polls))
            co_return;
    }
}

// Decides whether the check continues, and clears its handle when the check ends by itself, so
// that startCancelCheck() can start another. A hidden screen does not stop it at once: polling
// goes on until pollsBeforeNotice polls are done, and a check started later counts from the
// beginning.
bool AccountDeletionStore::cancelCheckGoesOn(const Async::CancellationToken &token,
                                             qint64 generation, int polls)
{
    // A cancelled check's handle was cleared by whoever cancelled it, and may already belong to
    // a newer check.
    if (token.isCancelled())
        return false;
    const bool hiddenLongEnough = polls >= pollsBeforeNotice && !m_isScreenVisible;
    if (m_generation != generation || !isCancelling() || hiddenLongEnough) {
        m_cancelCheck.reset();
        return false;
    }
    return true;
}

// The check is stopped before the state is cleared, which also outdates the requests bound to the
// generation. Their coroutines then leave isWorking alone, so it has to be set to false here.
void AccountDeletionStore::reset()
{
    stopCancelCheck();
    setPending(std::nullopt);
    setCashOutToConfirm(std::nullopt);
    m_cashOutError.clear();
    m_message.clear();
    m_cancelNotice.clear();
    setWorking(false);
}

void AccountDeletionStore::clearForSignOut()
{
    // None is installed without a client, and then there is nothing to clear.
    const auto store = sharedAccountDeletionStore().ifInstalled();
    if (!store)
        return;
    // Both counters move now, not in the queued reset, so that an answer arriving before the reset
    // runs is already refused.
    ++store->m_generation;
    ++store->m_session;
    // Queued even on the store's own thread: the change signals go out after the caller has
    // returned. The captured pointer keeps the store alive until then.
    QMetaObject::invokeMethod(
            store.get(), [store] { store->reset(); }, Qt::QueuedConnection);
}

void AccountDeletionStore::setPending(const std::optional<PendingDeletion> &pending)
{
    // Polls mostly bring back an equal deletion; without this test each one would signal a change.
    if (m_pending == pending)
        return;
    m_pending = pending;
    Q_EMIT pendingChanged();
}

void AccountDeletionStore::setWorking(bool working)
{
    if (m_isWorking == working)
        return;
    m_isWorking = working;
    Q_EMIT isWorkingChanged();
}

void AccountDeletionStore::setCashOutToConfirm(const std::optional<DeletionRefusal> &refusal)
{
    if (m_cashOutToConfirm == refusal)
        return;
    m_cashOutToConfirm = refusal;
    Q_EMIT cashOutToConfirmChanged();
}

void AccountDeletionStore::announce(const QString &text)
{
    Q_EMIT announcement(text);
}
