/*
 * Carries an owed passkey offer from request to display. settle() lets one run at a time go
 * through look(), which waits, gathers the user's id and passkeys, asks the policy and then
 * presents. Calls that come meanwhile only ask for another look. The state is checked again after
 * waits, because the screen, the debt or the session may have changed while the coroutine was
 * suspended.
 */
#include "Services/PasskeyPromptStore.h"

#include "Platform/Async.h"
#include "Platform/MainThread.h"
#include "Platform/SharedInstance.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

SharedInstance<PasskeyPromptStore> &sharedPasskeyPromptStore()
{
    static SharedInstance<PasskeyPromptStore> shared("PasskeyPromptStore");
    return shared;
}

bool hasSyncedPasskey(const PasskeyList &list)
{
    // A passkey that does not say whether it is backed up counts as not synced.
    return std::any_of(list.passkeys.cbegin(), list.passkeys.cend(),
                       [](const Passkey &passkey) { return passkey.backedUp.value_or(false); });
}

} // namespace

PasskeyPromptStore::PasskeyPromptStore(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{ }

std::shared_ptr<PasskeyPromptStore> PasskeyPromptStore::create(Dependencies dependencies)
{
    return std::shared_ptr<PasskeyPromptStore>(new PasskeyPromptStore(std::move(dependencies)));
}

std::shared_ptr<PasskeyPromptStore> PasskeyPromptStore::shared()
{
    return sharedPasskeyPromptStore().get();
}

void PasskeyPromptStore::setShared(std::shared_ptr<PasskeyPromptStore> store)
{
    sharedPasskeyPromptStore().set(std::move(store));
}

// Like the setters below, stores before it signals and stays silent when nothing changes.
void PasskeyPromptStore::setPresented(bool presented)
{
    if (m_isPresented == presented)
        return;
    m_isPresented = presented;
    Q_EMIT isPresentedChanged();
}

void PasskeyPromptStore::setOwed(bool owed)
{
    if (m_isOwed == owed)
        return;
    m_isOwed = owed;
    Q_EMIT isOwedChanged();
}

void PasskeyPromptStore::setSettling(bool settling)
{
    if (m_isSettling == settling)
        return;
    m_isSettling = settling;
    Q_EMIT isSettlingChanged();
}

void PasskeyPromptStore::setNeedsAnotherLook(bool needed)
{
    if (m_needsAnotherLook == needed)
        return;
    m_needsAnotherLook = needed;
    Q_EMIT needsAnotherLookChanged();
}

QCoro::Task<bool> PasskeyPromptStore::settle()
{
    // A run is under way, so this call leaves a request for it and reports that it presented
    // nothing itself.
    if (m_isSettling) {
        setNeedsAnotherLook(true);
        co_return false;
    }
    const auto self = shared_from_this();
    setSettling(true);
    setNeedsAnotherLook(false);
    bool presented = false;
    for (;;) {
        auto looking = look();
        presented = co_await looking;
        // Another look needs a request made during the last one and an offer still owed. If a call
        // comes during a look that ends false, the loop goes round once more.
        if (presented || !m_needsAnotherLook || !m_isOwed)
            break;
        // Cleared before looking, so that a request made during the next look is noticed.
        setNeedsAnotherLook(false);
    }
    setSettling(false);
    co_return presented;
}

QCoro::Task<bool> PasskeyPromptStore::look()
{
    if (!m_isOwed || m_isPresented)
        co_return false;
    auto settling = Async::sleep(m_dependencies.settleDelay);
    co_await settling;
    // Both may have changed during the delay; stopping here leaves an owed offer owed.
    if (!m_isOwed || !m_dependencies.canPresentNow())
        co_return false;

    // A sign-out while the answers are on their way ends the look, also when the next session
    // has made the offer owed again: the id and the list may be the previous user's.
    const qint64 signOutGeneration = m_signOutGeneration;
    auto asking = m_dependencies.signedInUserID();
    const std::optional<QString> userID = co_await asking;
    if (!userID)
        co_return false;
    PasskeyList list;
    try {
        auto fetching = m_dependencies.service->fetchPasskeys(Async::CancellationToken::never());
        list = co_await fetching;
    } catch (const std::exception &) {
        // Silent: the offer stays owed and the next change of the screen tries again.
        co_return false;
    }
    if (!m_isOwed || m_signOutGeneration != signOutGeneration)
        co_return false;

    // One instant serves both the decision and the record, so the next waiting period counts from
    // the time judged here.
    const QDateTime now = m_dependencies.now();
    const PasskeyPromptPolicy::Situation situation {m_dependencies.history.history(*userID),
                                                    hasSyncedPasskey(list),
                                                    list.enabled && isOffered()};
    // The policy's refusal ends the debt, whereas a busy screen, a missing user id or a failed
    // fetch leaves it for a later try.
    if (!m_dependencies.policy.shouldAsk(now, situation)) {
        setOwed(false);
        co_return false;
    }
    // The screen may have filled up during the requests. Checked before recordAsk(), so an offer
    // that was not shown does not use up one of the user's asks.
    if (!m_dependencies.canPresentNow())
        co_return false;
    m_dependencies.history.recordAsk(*userID, now);
    setOwed(false);
    setPresented(true);
    co_return true;
}

void PasskeyPromptStore::clearForSignOut()
{
    // None is installed without a client, and then there is nothing to clear.
    if (const auto store = sharedPasskeyPromptStore().ifInstalled())
        runOnMainThread([store] { store->resetForSignOut(); });
}

void PasskeyPromptStore::resetForSignOut()
{
    // Makes a look that is awaiting its answers drop them; clearing the debt also keeps settle()
    // from looking again unless a new session owes the offer.
    ++m_signOutGeneration;
    setOwed(false);
    setPresented(false);
}
