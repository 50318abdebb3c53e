/*
 * Applies answers about the game profile and the coin balance to one shared wallet. A caller takes
 * a ticket before its request leaves and hands it back with the answer; applyFenced() moves the
 * change to the main thread and checks the sign-out generation there, then takesTurn() compares
 * departures. Profile and balance record their departures separately, so a newer balance does not
 * keep out a profile that left earlier. The setters store first and signal afterwards, so slots
 * read the new values.
 */
#include "Services/CoinStore.h"

#include "Platform/MainThread.h"
#include "Platform/SharedInstance.h"
#include "Services/GamificationService.h"

#include <exception>
#include <optional>
#include <utility>

namespace {

SharedInstance<CoinStore> &sharedCoinStore()
{
    static SharedInstance<CoinStore> instance("CoinStore");
    return instance;
}

} // namespace

CoinStore::CoinStore(std::shared_ptr<BudgetSuggesting> service)
    : m_service(std::move(service))
{ }

std::shared_ptr<CoinStore> CoinStore::shared()
{
    return sharedCoinStore().get();
}

void CoinStore::setShared(std::shared_ptr<CoinStore> store)
{
    sharedCoinStore().set(std::move(store));
}

CoinStore::Ticket CoinStore::ticket()
{
    // Incremented before use, so the first ticket has departure 1, above the 0 both records start
    // from.
    return {.signOutGeneration = m_signOutGeneration, .departure = ++m_departures};
}

void CoinStore::applyProfile(const GamificationProfile &profile, Ticket ticket)
{
    // The profile is captured by value, since the caller's reference may be gone when the change
    // runs.
    applyFenced(ticket, [profile, ticket](CoinStore &store) {
        if (takesTurn(store.m_profileDeparture, ticket)) {
            store.setProfile(profile);
            store.setEntitlements(profile.entitlements.value_or(QStringList()));
        }
        // If a balance with ticket 4 was applied first, a profile with ticket 3 still sets the
        // profile and the perks, but its coins are skipped because 3 is below 4.
        if (takesTurn(store.m_coinsDeparture, ticket))
            store.setCoins(profile.coins);
        // Stands outside both turn checks and passes m_profile, which for a late answer is the
        // newer profile already applied.
        if (profile.levelChanged)
            store.setLevelUp(store.m_profile);
    });
}

void CoinStore::applyBalance(qint64 coins, Ticket ticket)
{
    applyFenced(ticket, [coins, ticket](CoinStore &store) {
        if (takesTurn(store.m_coinsDeparture, ticket))
            store.setCoins(coins);
    });
}

bool CoinStore::takesTurn(qint64 &applied, Ticket ticket)
{
    // With 5 applied, ticket 4 is refused while 5 and 6 are taken; an equal departure passes, so
    // one ticket may be applied twice.
    if (ticket.departure < applied)
        return false;
    applied = ticket.departure;
    return true;
}

void CoinStore::applyFenced(Ticket ticket, std::function<void(CoinStore &)> change)
{
    // Compared when the change runs, on the main thread: a sign-out may come between the answer
    // and that moment.
    runOnMainThread([self = shared_from_this(), ticket, change = std::move(change)] {
        if (self->m_signOutGeneration == ticket.signOutGeneration)
            change(*self);
    });
}

QCoro::Task<> CoinStore::refresh()
{
    const auto self = shared_from_this();
    // Taken before the request: a ticket taken after the wait would rank this answer above those
    // of requests that left meanwhile.
    const Ticket asked = ticket();
    std::optional<GamificationProfile> profile;
    try {
        auto fetching = m_service->fetchProfile(Async::CancellationToken::never());
        profile = co_await fetching;
    } catch (const std::exception &) {
        // The standing stays as it is shown; the next refresh tries again.
    }
    if (profile)
        applyProfile(*profile, asked);
}

void CoinStore::clearForSignOut()
{
    // None is installed without a client, and then there is nothing to clear.
    const auto store = sharedCoinStore().ifInstalled();
    if (!store)
        return;
    // Raised on the calling thread, ahead of the clearing: a change already queued with generation
    // 0 then finds 1 and does nothing.
    ++store->m_signOutGeneration;
    runOnMainThread([store] {
        store->setProfile(std::nullopt);
        store->setCoins(std::nullopt);
        store->setEntitlements({});
        store->setLevelUp(std::nullopt);
    });
}

void CoinStore::setProfile(std::optional<GamificationProfile> profile)
{
    // Only going from none to none is silent; a profile equal to the one held still signals.
    if (!m_profile && !profile)
        return;
    m_profile = std::move(profile);
    Q_EMIT profileChanged();
}

void CoinStore::setCoins(std::optional<qint64> coins)
{
    if (m_coins == coins)
        return;
    // Both are worked out before m_coins changes. From unknown to 0 only knowsBalanceChanged
    // fires, from unknown to 50 both fire, and from 50 to 80 only coinsChanged.
    const bool countChanges = m_coins.value_or(0) != coins.value_or(0);
    const bool knowingChanges = m_coins.has_value() != coins.has_value();
    m_coins = coins;
    if (countChanges)
        Q_EMIT coinsChanged();
    if (knowingChanges)
        Q_EMIT knowsBalanceChanged();
}

void CoinStore::levelUpCelebrated()
{
    setLevelUp(std::nullopt);
}

void CoinStore::mirrorLevelUp(
        QObject &model, std::function<void(const std::optional<GamificationProfile> &)> levelUp)
{
    if (m_levelUp)
        levelUp(m_levelUp);
    // The model is the connection's context object, so Qt drops the connection when the model is
    // destroyed and the callback cannot outlive it.
    connect(this, &CoinStore::levelUpWaitingChanged, &model,
            [this, levelUp = std::move(levelUp)] { levelUp(m_levelUp); });
}

void CoinStore::setLevelUp(std::optional<GamificationProfile> profile)
{
    // A second new level replaces the one waiting and signals again, although levelUpWaiting()
    // stays true.
    if (!m_levelUp && !profile)
        return;
    m_levelUp = std::move(profile);
    Q_EMIT levelUpWaitingChanged();
}

void CoinStore::setEntitlements(const QStringList &entitlements)
{
    if (m_entitlements == entitlements)
        return;
    m_entitlements = entitlements;
    Q_EMIT entitlementsChanged();
}
